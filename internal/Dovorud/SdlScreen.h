// The game's window on the window thread: the fixed picture scaled into a window of any size,
// fullscreen on the desktop's own resolution at F11 or Alt+Enter, and the window's size kept
// in the display file from one start to the next. Free of SDL's headers: SDL is only named.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Dovorud/Platform.h"
#include "Fit.h"
#include "Scaler.h"

struct SDL_Window;
union SDL_Event;

namespace Dovorud {

// F11, or Enter with Alt held: pressed (or repeating) they toggle fullscreen and are nothing
// to the game.
bool TogglesFullscreen(const SDL_Event& event);

class Screen {
 public:
  // An empty displayFile: the window's size is neither restored nor kept.
  Screen(Size picture, std::filesystem::path displayFile);
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // Opens the window as it was left, or on a first start at the size FirstStartSize gives for
  // the screen it opens on; shows it black.
  bool Open(const std::string& title);
  // Keeps the window's size and fullscreen state in the display file and takes the window down.
  void Close();

  SDL_Window* Window() const { return window; }
  // The last frame taken, picture-sized.
  uint32_t* Picture() { return picture.data(); }
  const Fit& Placement() const { return fit; }
  // Whether the window covers its display as fullscreen, not only whether SDL was asked for it.
  bool Fullscreen() const;

  // Scales changed boxes of the picture onto the window and sends only them to the display.
  void Show(const FrameBox* boxes, size_t count);
  // The whole window: the picture and its black bars.
  void ShowWhole();

  // Takes what concerns the window rather than the game: a new size refits the picture, the
  // fullscreen keys toggle it, and pointer positions become picture points. Answers false for
  // an event that must not reach the game.
  bool Handle(SDL_Event& event);

 private:
  // Fits the picture to the part of the surface that the window shows.
  void Refit();
  // The part of the window's surface, in points, that the window shows.
  Size ShownPoints() const;
  bool AskedFullscreen() const;
  void ToggleFullscreen();
  // Holds the window to the largest size that any display calls for.
  void LimitSize();
  // Puts one changed box of the picture on the window's surface; answers where, if anywhere.
  bool Paint(const FrameBox& box, Layer::Box& drawn);
  // Writes the scaled pixels of a shown box, in strips through a small buffer of our format.
  void Convert(const Layer::Box& shown, void* pixels, int pitch, uint32_t format);

  std::filesystem::path displayFile;
  SDL_Window* window = nullptr;
  std::vector<uint32_t> picture;
  Fit fit;
  Scaler scaler;
  Size windowed;  // the size to keep: the last one outside fullscreen
  Size maximum;
  // The window's size as SDL has it, and its surface's, when the picture was last fitted.
  Size fittedPoints;
  Size surfaceSize;
  std::vector<uint32_t> strip;
};

}  // namespace Dovorud
