// A platform for tests: a clock that moves only through waits, a window that is only a
// buffer, and scripted input at chosen virtual times. Whole games run in-process, at once,
// and the same way every run.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Dovorud/Platform.h"

// Thrown out of Wait when virtual time runs past the limit, so a game that never ends fails
// its test (nothing in the game catches it) instead of hanging the suite.
class VirtualTimeLimitExceeded : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class VirtualPlatform : public Dovorud::Platform {
 public:
  // Starts the virtual clock at 2026-12-12 10:00:00.00 unless told otherwise, and installs itself.
  explicit VirtualPlatform(Dovorud::DateTime start = DefaultStart());
  // Closes any window it opened and forgets all pictures and input, so the next test starts clean.
  ~VirtualPlatform() override;
  VirtualPlatform(const VirtualPlatform&) = delete;
  VirtualPlatform& operator=(const VirtualPlatform&) = delete;

  static Dovorud::DateTime DefaultStart();

  // start + elapsed virtual time (hundredths from ms / 10).
  Dovorud::DateTime Now() override;
  // Advances virtual time by ms, firing due actions in time order, each at its own time.
  void Wait(uint32_t ms) override;
  // Succeeds at the size asked, with no thread.
  bool OpenWindow(const char* title, uint32_t& width, uint32_t& height) override;
  void CloseWindow() override;
  // Counts frames.
  void Present() override;
  // Notes the file.
  void FileSaved(const char* file) override;

  // Scripting, at virtual times in ms since construction. Actions due at the same time run in
  // the order they were given.
  void At(uint64_t ms, std::function<void()> action);
  // Runs after each Wait's time step.
  void OnEveryWait(std::function<void()> action);
  // A key that stands for its virtual key, whatever keys the player chose.
  void Hold(uint32_t vk);
  void Release(uint32_t vk);
  // A key of the keyboard at its position, with what the layout makes of it.
  void Hold(Dovorud::KeyboardKey key);
  void Release(Dovorud::KeyboardKey key);
  // A key pressed at ms and let go 50 ms later: one press in the queue, held for a few passes.
  void Tap(uint64_t ms, uint32_t vk);
  void Tap(uint64_t ms, Dovorud::KeyboardKey key);
  // The window loses the input focus.
  void LoseFocus();
  // Client coordinates; negatives wrap to 16 bits as the window system's do.
  void MoveMouse(int32_t x, int32_t y);
  void Left(bool down);

  // Virtual ms since construction.
  uint64_t Elapsed() const;
  // Present calls.
  uint64_t Frames() const;
  // Caption of the opened window.
  std::string Title() const;
  // The files the game told of saving, in order.
  const std::vector<std::string>& Saved() const;
  // Wait throws VirtualTimeLimitExceeded once virtual time passes this many ms (default: 3 hours).
  void SetTimeLimit(uint64_t ms);
  // Writes the off-screen buffer to a BMP file; false without a window.
  bool SaveBufferBmp(const std::string& path) const;

 private:
  Dovorud::DateTime start;
  uint64_t elapsed = 0;
  uint64_t frames = 0;
  uint64_t timeLimit;
  std::string title;
  std::vector<std::string> saved;
  std::multimap<uint64_t, std::function<void()>> actions;
  std::vector<std::function<void()>> everyWait;
};
