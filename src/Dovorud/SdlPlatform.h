// The real platform: the local clock, real sleeps, and the window on a thread of its own,
// shown with SDL. Free of SDL's headers, so main can hold one without seeing SDL.
#pragma once

#include <filesystem>
#include <memory>

#include "Dovorud/Platform.h"

namespace Dovorud {

class SdlPlatform : public Platform {
 public:
  // Microseconds of a steady clock.
  using SteadyClock = uint64_t (*)();

  // The window's size and fullscreen state are kept in displayFile from one start to the next;
  // with none, every window opens as on a first start. The window thread paces frames by
  // `clock`, by default the system's.
  explicit SdlPlatform(std::filesystem::path displayFile = {}, SteadyClock clock = nullptr);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  DateTime Now() override;
  void Wait(uint32_t ms) override;
  bool OpenWindow(const char* title, uint32_t& width, uint32_t& height) override;
  void CloseWindow() override;
  void Present() override;
  // SDL's own box, which needs neither a window nor SDL started.
  void ShowMessage(const std::string& words) override;

  // Since the platform was made: frames the window thread took from the game, and those of them
  // that differed from the frame before and went to the display.
  uint64_t FramesTaken() const;
  uint64_t FramesSent() const;

 private:
  struct WindowThread;
  std::unique_ptr<WindowThread> window;
};

}  // namespace Dovorud
