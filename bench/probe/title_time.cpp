// Times a start of the game to its title drawn in the window: starts the command, then polls the
// X display until a window of the game's caption shows the given colours at the given pixels,
// and prints the milliseconds that took. The game is ended afterwards.
//   title_time X Y RRGGBB [X Y RRGGBB ...] -- COMMAND [ARGS...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* CAPTION = "ZANDoPLEX";
constexpr auto POLL = std::chrono::milliseconds(1);
constexpr auto GIVE_UP = std::chrono::seconds(20);

struct Probe {
  int x;
  int y;
  unsigned long rgb;
};

// A window that goes away between two requests is no error here: the next poll looks again.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

Window FindWindow(Display* display) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && found == 0; ++i) {
    char* name = nullptr;
    if (XFetchName(display, children[i], &name) != 0 && name != nullptr) {
      if (std::strcmp(name, CAPTION) == 0) found = children[i];
      XFree(name);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

bool Shows(Display* display, Window window, const Probe& probe) {
  XImage* image = XGetImage(display, window, probe.x, probe.y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
  XDestroyImage(image);
  return pixel == probe.rgb;
}

// An unmapped window has no pixels to get, so this waits for the window's first picture too.
bool TitleDrawn(Display* display, Window window, const std::vector<Probe>& probes) {
  for (const Probe& probe : probes) {
    if (!Shows(display, window, probe)) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Probe> probes;
  int arg = 1;
  while (arg + 2 < argc && std::strcmp(argv[arg], "--") != 0) {
    probes.push_back({std::atoi(argv[arg]), std::atoi(argv[arg + 1]), std::strtoul(argv[arg + 2], nullptr, 16)});
    arg += 3;
  }
  if (probes.empty() || arg + 1 >= argc || std::strcmp(argv[arg], "--") != 0) {
    std::fprintf(stderr, "usage: %s X Y RRGGBB [X Y RRGGBB ...] -- COMMAND [ARGS...]\n", argv[0]);
    return 2;
  }
  // A display busy with other clients may turn a connection away for a moment.
  Display* display = XOpenDisplay(nullptr);
  for (int attempt = 0; display == nullptr && attempt < 100; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    display = XOpenDisplay(nullptr);
  }
  if (display == nullptr) {
    std::fprintf(stderr, "no display %s\n", XDisplayName(nullptr));
    return 1;
  }
  XSetErrorHandler(IgnoreErrors);
  // A game's window outlives it a moment while the display server tidies up; a new start must
  // not find the old title.
  for (int attempt = 0; FindWindow(display) != 0 && attempt < 1000; ++attempt) {
    std::this_thread::sleep_for(POLL);
  }

  const auto start = std::chrono::steady_clock::now();
  const pid_t game = fork();
  if (game == 0) {
    // The game's console lines are not the figure.
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDOUT_FILENO);
    execvp(argv[arg + 1], argv + arg + 1);
    std::_Exit(127);
  }
  // Few requests a poll, so that watching takes little from the game and the display server.
  Window window = 0;
  bool drawn = false;
  while (!drawn && std::chrono::steady_clock::now() - start < GIVE_UP && waitpid(game, nullptr, WNOHANG) == 0) {
    if (window == 0) window = FindWindow(display);
    drawn = window != 0 && TitleDrawn(display, window, probes);
    if (!drawn) std::this_thread::sleep_for(POLL);
  }
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  kill(game, SIGTERM);
  waitpid(game, nullptr, 0);
  XCloseDisplay(display);
  if (!drawn) {
    std::fprintf(stderr, "the title was not drawn\n");
    return 1;
  }
  std::printf("%.0f\n", took.count());
  return 0;
}
