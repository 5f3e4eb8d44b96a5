// What the end-to-end tests need of the X server that xdotool does not give, fast enough to
// poll for: a pixel of a window, a checksum of a block of it, and closing it the way a window
// manager's close box does (Xvfb runs no window manager).
//
//   x11_window pixel WINDOW X Y        the pixel as RRGGBB
//   x11_window sum WINDOW X Y W H      a checksum of the W x H block at (X, Y); equal sums,
//                                      equal pixels
//   x11_window close WINDOW            a WM_DELETE_WINDOW client message
//   x11_window titled TITLE            the shown top-level windows of that title, one a line,
//                                      also those that give it only in UTF-8 (SDL's message
//                                      box does, and xdotool cannot read it there)
//
// Exits with status 1 when the window cannot be read (it is gone, or the block is not on it).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// An unreadable window is an answer here, not a reason for Xlib to end the program.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

uint32_t Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  return static_cast<uint32_t>(((pixel & mask) >> shift) * 255 / (mask >> shift));
}

uint32_t Rgb(const XImage* image, unsigned long pixel) {
  return Channel(pixel, image->red_mask) << 16 | Channel(pixel, image->green_mask) << 8 |
         Channel(pixel, image->blue_mask);
}

XImage* Grab(Display* display, Window window, int x, int y, unsigned w, unsigned h) {
  XImage* image = XGetImage(display, window, x, y, w, h, AllPlanes, ZPixmap);
  XSync(display, False);
  return image;
}

int Close(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
  return 0;
}

int Titled(Display* display, const char* title) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return 1;
  const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
  for (unsigned k = 0; k < count; ++k) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, children[k], &attributes) == 0 || attributes.map_state != IsViewable) continue;
    Atom type = 0;
    int format = 0;
    unsigned long length = 0, left = 0;
    unsigned char* value = nullptr;
    const bool named = XGetWindowProperty(display, children[k], name, 0, 256, False, AnyPropertyType, &type, &format,
                                          &length, &left, &value) == Success &&
                       value != nullptr && std::strcmp(reinterpret_cast<const char*>(value), title) == 0;
    if (value != nullptr) XFree(value);
    if (named) std::printf("%lu\n", children[k]);
  }
  if (children != nullptr) XFree(children);
  return 0;
}

int Pixel(Display* display, Window window, int x, int y) {
  XImage* image = Grab(display, window, x, y, 1, 1);
  if (image == nullptr) return 1;
  std::printf("%06X\n", Rgb(image, XGetPixel(image, 0, 0)));
  XDestroyImage(image);
  return 0;
}

// FNV-1a over the pixels' colours, row by row; nothing when the block cannot be read.
std::optional<uint64_t> BlockSum(Display* display, Window window, int x, int y, unsigned w, unsigned h) {
  XImage* image = Grab(display, window, x, y, w, h);
  if (image == nullptr) return std::nullopt;
  uint64_t sum = 14695981039346656037ull;
  for (unsigned row = 0; row < h; ++row) {
    for (unsigned column = 0; column < w; ++column) {
      sum = (sum ^ Rgb(image, XGetPixel(image, static_cast<int>(column), static_cast<int>(row)))) * 1099511628211ull;
    }
  }
  XDestroyImage(image);
  return sum;
}

int Sum(Display* display, Window window, int x, int y, unsigned w, unsigned h) {
  const std::optional<uint64_t> sum = BlockSum(display, window, x, y, w, h);
  if (!sum) return 1;
  std::printf("%016llX\n", static_cast<unsigned long long>(*sum));
  return 0;
}

int Usage(const char* program) {
  std::fprintf(stderr, "usage: %s pixel WINDOW X Y | sum WINDOW X Y W H | close WINDOW | titled TITLE\n", program);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage(argv[0]);
  const char* command = argv[1];
  const auto arg = [argv](int k) { return std::strtol(argv[k], nullptr, 0); };
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreError);
  const Window window = std::strtoul(argv[2], nullptr, 0);
  int status = 2;
  if (std::strcmp(command, "titled") == 0 && argc == 3) {
    status = Titled(display, argv[2]);
  } else if (std::strcmp(command, "close") == 0 && argc == 3) {
    status = Close(display, window);
  } else if (std::strcmp(command, "pixel") == 0 && argc == 5) {
    status = Pixel(display, window, static_cast<int>(arg(3)), static_cast<int>(arg(4)));
  } else if (std::strcmp(command, "sum") == 0 && argc == 7) {
    status = Sum(display, window, static_cast<int>(arg(3)), static_cast<int>(arg(4)), static_cast<unsigned>(arg(5)),
                 static_cast<unsigned>(arg(6)));
  } else {
    status = Usage(argv[0]);
  }
  XCloseDisplay(display);
  return status;
}
