#include "SdlScreen.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "DisplayFile.h"

namespace Dovorud {
namespace {

// Scaled pixels go to the window's format through a buffer this large, not one the window's size.
constexpr size_t STRIP_PIXELS = 64 * 1024;

// The usable part of the screen the window opens on; nothing when SDL cannot tell.
std::optional<SDL_Rect> UsableBounds(SDL_Window* window) {
  SDL_Rect usable{};
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return std::nullopt;
  return usable;
}

// The size a first start gets on that screen.
Size FirstStart(SDL_Window* window, Size picture) {
  const std::optional<SDL_Rect> usable = UsableBounds(window);
  if (!usable) return picture;
  Size points;
  Size pixels;
  SDL_GetWindowSize(window, &points.width, &points.height);
  SDL_GetWindowSizeInPixels(window, &pixels.width, &pixels.height);
  const double ratio = points.width > 0 ? static_cast<double>(pixels.width) / points.width : 1.0;
  return FirstStartSize(picture, {usable->w, usable->h}, ratio);
}

// Sizes the window, no larger than the usable screen nor `maximum`, and centres it there.
// Answers the size it asked for.
Size Place(SDL_Window* window, Size size, Size maximum) {
  size = {std::min(size.width, maximum.width), std::min(size.height, maximum.height)};
  const std::optional<SDL_Rect> usable = UsableBounds(window);
  if (usable) size = {std::min(size.width, usable->w), std::min(size.height, usable->h)};
  SDL_SetWindowSize(window, size.width, size.height);
  if (usable) {
    SDL_SetWindowPosition(window, usable->x + (usable->w - size.width) / 2, usable->y + (usable->h - size.height) / 2);
  }
  return size;
}

// The widest and the tallest of the displays; nothing known, 0 x 0.
Size LargestDisplay() {
  Size largest;
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(display, &bounds) != 0) continue;
    largest = {std::max(largest.width, bounds.w), std::max(largest.height, bounds.h)};
  }
  return largest;
}

// The size the window system gave the window, in points. SDL takes the size it asked for as
// given: without a window manager fullscreen leaves the window as it was, while SDL reports,
// and makes the window's surface, the size of the desktop.
Size GrantedSize(SDL_Window* window) {
  Size size;
  SDL_GetWindowSize(window, &size.width, &size.height);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0) {
      size = {attributes.width, attributes.height};
    }
  }
  return size;
}

void ToPictureInPlace(const Fit& fit, Sint32& x, Sint32& y) {
  const Point at = ToPicture(fit, {x, y});
  x = at.x;
  y = at.y;
}

}  // namespace

bool TogglesFullscreen(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN) return false;
  const SDL_Keysym& key = event.key.keysym;
  if (key.sym == SDLK_F11) return true;
  return (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT) != 0;
}

Screen::Screen(Size pictureSize, std::filesystem::path file)
    : displayFile(std::move(file)),
      picture(static_cast<size_t>(pictureSize.width) * static_cast<size_t>(pictureSize.height), 0),
      fit(FitPicture(pictureSize, pictureSize, pictureSize)),
      scaler(fit),
      windowed(pictureSize) {}

Screen::~Screen() { Close(); }

bool Screen::Open(const std::string& title) {
  const Size minimum = MinimumSize(fit.picture);
  std::optional<DisplayState> remembered;
  if (!displayFile.empty()) remembered = ReadDisplayFile(displayFile, minimum);
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, fit.picture.width,
                            fit.picture.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) return false;
  SDL_SetWindowMinimumSize(window, minimum.width, minimum.height);
  LimitSize();
  // Kept from here on: a start in fullscreen has no other size to go back to.
  windowed = Place(window, remembered ? remembered->window : FirstStart(window, fit.picture), maximum);
  SDL_ShowWindow(window);
  if (remembered && remembered->fullscreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  Refit();
  return SDL_GetWindowSurface(window) != nullptr;
}

void Screen::Close() {
  if (window == nullptr) return;
  if (!displayFile.empty() && !WriteDisplayFile(displayFile, {windowed, Fullscreen()})) {
    std::fprintf(stderr, "ZANDoPLEX: cannot keep the window's size in \"%s\"\n", displayFile.c_str());
  }
  SDL_DestroyWindow(window);
  window = nullptr;
}

bool Screen::AskedFullscreen() const {
  return window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool Screen::Fullscreen() const {
  if (!AskedFullscreen()) return false;
  SDL_Rect bounds{};
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) return false;
  return GrantedSize(window) == Size{bounds.w, bounds.h};
}

void Screen::LimitSize() {
  maximum = MaximumSize(fit.picture, LargestDisplay());
  SDL_SetWindowMaximumSize(window, maximum.width, maximum.height);
}

void Screen::Refit() {
  Size points;
  SDL_GetWindowSize(window, &points.width, &points.height);
  if (points.width > maximum.width || points.height > maximum.height) {
    // Without a window manager nothing holds the window to its maximum, and SDL would make a
    // surface of any size for it.
    SDL_SetWindowSize(window, std::min(points.width, maximum.width), std::min(points.height, maximum.height));
    SDL_GetWindowSize(window, &points.width, &points.height);
  }
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) return;
  if (!AskedFullscreen()) windowed = points;
  fittedPoints = points;
  surfaceSize = {surface->w, surface->h};
  const Size shown = ShownPoints();
  const Size pixels{static_cast<int32_t>(int64_t{surface->w} * shown.width / std::max(points.width, 1)),
                    static_cast<int32_t>(int64_t{surface->h} * shown.height / std::max(points.height, 1))};
  const Fit placed = FitPicture(fit.picture, pixels, shown);
  if (placed.drawable != fit.drawable || placed.shown != fit.shown || placed.window != fit.window) {
    fit = placed;
    scaler = Scaler(fit);
  }
  ShowWhole();
}

Size Screen::ShownPoints() const {
  Size points;
  SDL_GetWindowSize(window, &points.width, &points.height);
  const Size granted = GrantedSize(window);
  return {std::min(points.width, granted.width), std::min(points.height, granted.height)};
}

void Screen::ToggleFullscreen() {
  const bool leaving = AskedFullscreen();
  const Size before = windowed;
  if (SDL_SetWindowFullscreen(window, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return;
  // Without a window manager nothing tells SDL the size the window had before.
  if (leaving) SDL_SetWindowSize(window, before.width, before.height);
  Refit();
}

void Screen::Convert(const Layer::Box& shown, void* pixels, int pitch, uint32_t format) {
  const auto width = static_cast<size_t>(shown.x1 - shown.x0 + 1);
  const int32_t rowsPerStrip = static_cast<int32_t>(std::max<size_t>(1, STRIP_PIXELS / width));
  strip.resize(width * static_cast<size_t>(rowsPerStrip));
  auto* target = static_cast<uint8_t*>(pixels);
  for (int32_t y = shown.y0; y <= shown.y1; y += rowsPerStrip) {
    const Layer::Box part{shown.x0, y, shown.x1, std::min(y + rowsPerStrip - 1, shown.y1)};
    const int rows = part.y1 - part.y0 + 1;
    scaler.Scale(picture.data(), part, strip.data(), width);
    SDL_ConvertPixels(static_cast<int>(width), rows, SDL_PIXELFORMAT_XBGR8888, strip.data(),
                      static_cast<int>(width * 4), format, target, pitch);
    target += static_cast<ptrdiff_t>(rows) * pitch;
  }
}

bool Screen::Paint(const FrameBox& box, Layer::Box& drawn) {
  // A new size not yet handled: the refit that comes with it paints everything. Its surface is
  // not asked for before then, as the size may be beyond the largest.
  Size points;
  SDL_GetWindowSize(window, &points.width, &points.height);
  if (points != fittedPoints) return false;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr || surface->w != surfaceSize.width || surface->h != surfaceSize.height) return false;
  const Layer::Box shown = scaler.ShownBoxOf(box);
  if (shown.Empty()) return false;
  drawn = {fit.left + shown.x0, fit.top + shown.y0, fit.left + shown.x1, fit.top + shown.y1};
  auto* target = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(drawn.y0) * surface->pitch +
                 static_cast<ptrdiff_t>(drawn.x0) * surface->format->BytesPerPixel;
  if (fit.shown == fit.picture) {
    // Nothing to scale: straight from the picture.
    const size_t first =
        static_cast<size_t>(shown.y0) * static_cast<size_t>(fit.picture.width) + static_cast<size_t>(shown.x0);
    SDL_ConvertPixels(shown.x1 - shown.x0 + 1, shown.y1 - shown.y0 + 1, SDL_PIXELFORMAT_XBGR8888,
                      picture.data() + first, fit.picture.width * 4, surface->format->format, target, surface->pitch);
  } else {
    Convert(shown, target, surface->pitch, surface->format->format);
  }
  return true;
}

void Screen::Show(const FrameBox* boxes, size_t count) {
  std::array<SDL_Rect, FrameChanges::MAX_BOXES> rects{};
  int shown = 0;
  for (size_t i = 0; i < count && i < rects.size(); ++i) {
    Layer::Box drawn;
    if (!Paint(boxes[i], drawn)) continue;
    rects[static_cast<size_t>(shown++)] = {drawn.x0, drawn.y0, drawn.x1 - drawn.x0 + 1, drawn.y1 - drawn.y0 + 1};
  }
  if (shown > 0) SDL_UpdateWindowSurfaceRects(window, rects.data(), shown);
}

void Screen::ShowWhole() {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) return;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  const FrameBox whole{0, 0, static_cast<uint32_t>(fit.picture.width) - 1,
                       static_cast<uint32_t>(fit.picture.height) - 1};
  Layer::Box drawn;
  Paint(whole, drawn);
  SDL_UpdateWindowSurface(window);
}

bool Screen::Handle(SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      if (!TogglesFullscreen(event)) return true;
      if (event.key.repeat == 0) ToggleFullscreen();
      return false;
    case SDL_MOUSEMOTION:
      ToPictureInPlace(fit, event.motion.x, event.motion.y);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      ToPictureInPlace(fit, event.button.x, event.button.y);
      return true;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Refit();
      // A window manager's resize that SDL had taken for done ahead of it shows only here.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        if (ShownPoints() != fit.window) Refit();
        SDL_UpdateWindowSurface(window);
      }
      return true;
    case SDL_DISPLAYEVENT:
      if (event.display.event == SDL_DISPLAYEVENT_CONNECTED) LimitSize();
      return true;
    default:
      return true;
  }
}

}  // namespace Dovorud
