// The drawing layer: hand-over to the window, the primitives, pictures, and the CPU an idle
// screen loop takes in a real window (run under a display, e.g. Xvfb :99 with DISPLAY=:99).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "Dovorud/Dovorud.h"
#include "Dovorud/Platform.h"
#include "Dovorud/SdlPlatform.h"
#include "RozoRuzavaZed/Picture.h"
#include "support/TempFolder.h"
#include "support/VirtualPlatform.h"

namespace {

constexpr int32_t WIDTH = RozoRuzavaZed::PICTURE_WIDTH;
constexpr int32_t HEIGHT = RozoRuzavaZed::PICTURE_HEIGHT;

// A game-sized window in virtual time with buffering on, as the game keeps it.
struct GameWindow {
  // The platform member is constructed before this body runs, so Window and SetBuffering are
  // called with it already in place.
  GameWindow() {
    Dovorud::Window("ZANDoPLEX", WIDTH, HEIGHT);
    Dovorud::SetBuffering(true);
  }
  VirtualPlatform platform;
};

void BM_UpdateWindowAfterSmallChange(benchmark::State& state) {
  GameWindow window;
  uint32_t color = 0;
  for (auto _ : state) {
    // Corners are inclusive, so this box is 81 by 31 pixels. The colour steps every pass, kept
    // within 24 bits by the mask, so each update always has a changed region to hand over.
    Dovorud::Rectangle(300, 20, 380, 50, ++color & 0xFFFFFF, true);
    Dovorud::UpdateWindow();
  }
}
BENCHMARK(BM_UpdateWindowAfterSmallChange);

void BM_UpdateWindowAfterFullChange(benchmark::State& state) {
  GameWindow window;
  uint32_t color = 0;
  for (auto _ : state) {
    Dovorud::Rectangle(0, 0, WIDTH - 1, HEIGHT - 1, ++color & 0xFFFFFF, true);
    Dovorud::UpdateWindow();
  }
}
BENCHMARK(BM_UpdateWindowAfterFullChange);

void BM_UpdateWindowWithNothingNew(benchmark::State& state) {
  GameWindow window;
  // Nothing is drawn between updates, so this measures an update with no new pixels.
  for (auto _ : state) Dovorud::UpdateWindow();
}
BENCHMARK(BM_UpdateWindowWithNothingNew);

void BM_Line(benchmark::State& state) {
  GameWindow window;
  int32_t shift = 0;
  for (auto _ : state) {
    // shift cycles through 0 to 99, so the ends move every pass: shift 1 draws from (501,100) to
    // (979,580).
    shift = (shift + 1) % 100;
    Dovorud::Line(500 + shift, 100, 980 - shift, 580, 0x444444);
  }
}
BENCHMARK(BM_Line);

void BM_RectangleFilled(benchmark::State& state) {
  GameWindow window;
  const auto side = static_cast<int32_t>(state.range(0));
  // One is subtracted because the corners are inclusive: with 60 the square spans 10 to 69, which
  // is 60 pixels on a side.
  for (auto _ : state) Dovorud::Rectangle(10, 10, 10 + side - 1, 10 + side - 1, 0x2D2D2D, true);
}
BENCHMARK(BM_RectangleFilled)->Arg(60)->Arg(700);

void BM_RectangleFrame(benchmark::State& state) {
  GameWindow window;
  for (auto _ : state) Dovorud::Rectangle(10, 10, 600, 700, 0x444444, false);
}
BENCHMARK(BM_RectangleFrame);

// A board square in perspective, filled and outlined.
void BM_PolygonSquare(benchmark::State& state) {
  GameWindow window;
  const uint32_t x[] = {210, 268, 262, 200};
  const uint32_t y[] = {400, 400, 440, 440};
  // The argument is passed as the fill flag: 0 draws only the outline and 1 fills the polygon.
  for (auto _ : state) Dovorud::Polygon(4, x, y, 0x3366CC, state.range(0) != 0);
}
BENCHMARK(BM_PolygonSquare)->Arg(0)->Arg(1);

// A file of the full window's size, written from a drawn buffer.
class FullPicture {
 public:
  // folder is declared before path, so it is built first and its Path() is ready when path is
  // initialised.
  FullPicture() : path((folder.Path() / "full.bmp").string()) {
    // Draws stripes 13 rows tall every 25 rows, each a shade higher by y (y=25 gives 0x2D2D46).
    // They go into whatever window is open, so a GameWindow must exist first.
    for (int32_t y = 0; y < HEIGHT; y += 25)
      Dovorud::Rectangle(0, y, WIDTH - 1, y + 12, 0x2D2D2D + static_cast<uint32_t>(y), true);
    Dovorud::SaveBuffer(path.c_str());
  }
  // Returns the handle from LoadBitmap, asking for the given size.
  uint32_t Load(uint32_t width, uint32_t height) const { return Dovorud::LoadBitmap(path.c_str(), width, height); }

 private:
  TempFolder folder;
  std::string path;
};

void BM_DrawBitmapFullWindow(benchmark::State& state) {
  GameWindow window;
  const FullPicture file;
  const uint32_t picture = file.Load(WIDTH, HEIGHT);
  for (auto _ : state) Dovorud::DrawBitmap(picture, 1, 1);
  if (picture == 0) state.SkipWithError("picture did not load");
}
BENCHMARK(BM_DrawBitmapFullWindow);

void BM_DrawMaskBitmap(benchmark::State& state) {
  GameWindow window;
  const FullPicture file;
  const uint32_t picture = file.Load(120, 60);
  // The same file is loaded twice, once as the picture and once as its mask.
  const uint32_t mask = file.Load(120, 60);
  for (auto _ : state) Dovorud::DrawMaskBitmap(picture, mask, 290, 300);
  if (picture == 0 || mask == 0) state.SkipWithError("picture did not load");
}
BENCHMARK(BM_DrawMaskBitmap);

void BM_LoadBitmapStretched(benchmark::State& state) {
  GameWindow window;
  const FullPicture file;
  for (auto _ : state) {
    benchmark::DoNotOptimize(file.Load(350, 375));
    // Resetting and reopening happen untimed, so only the load is measured and each pass starts
    // from a fresh layer and window.
    state.PauseTiming();
    Dovorud::ResetLayer();
    Dovorud::Window("ZANDoPLEX", WIDTH, HEIGHT);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadBitmapStretched);

// Adds user and system time for the whole process, all threads included, from getrusage; e.g. 1 s
// and 500000 µs give 1.5.
double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The title screen's loop in a real window for 2 s: wait 10 ms, hand the buffer over. With
// range 1 a small box changes every pass, as a ticking clock would. Reports the share of one
// core the whole process used, window thread included.
void BM_IdleScreenLoop(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("needs a display: run Xvfb :99 and set DISPLAY=:99");
    return;
  }
  Dovorud::SdlPlatform platform;
  Dovorud::InstallPlatform(platform);
  uint32_t width = WIDTH;
  uint32_t height = HEIGHT;
  // The window is opened and closed straight away only to learn whether one can be opened. The
  // game's own window then comes through Window.
  if (!platform.OpenWindow("ZANDoPLEX", width, height)) {
    state.SkipWithError("no window could be opened");
    return;
  }
  platform.CloseWindow();
  Dovorud::Window("ZANDoPLEX", WIDTH, HEIGHT);
  Dovorud::SetBuffering(true);
  // The whole screen is filled and handed over once, so the timed loop starts from a drawn window.
  Dovorud::Rectangle(0, 0, WIDTH - 1, HEIGHT - 1, 0x2D2D2D, true);
  Dovorud::UpdateWindow();
  const bool ticking = state.range(0) != 0;
  double share = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    uint32_t pass = 0;
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(2)) {
      // Odd passes draw white and even passes draw the background colour, so the box changes on
      // every pass.
      if (ticking) Dovorud::Rectangle(600, 20, 680, 50, (++pass & 1) != 0 ? 0x00FFFFFF : 0x2D2D2D, true);
      Dovorud::UpdateWindow();
      Dovorud::Wait(10);
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    // CPU seconds over wall seconds: 0.1 s over 2.0 s gives 0.05, a twentieth of a core. It can
    // exceed 1 when several threads work at once.
    share = (ProcessCpuSeconds() - cpuStart) / wall.count();
  }
  state.counters["cpu_share"] = share;
  Dovorud::UninstallPlatform(platform);
}
// One iteration per argument, each a single 2-second loop, timed by the wall clock.
BENCHMARK(BM_IdleScreenLoop)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
