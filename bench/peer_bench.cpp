// Our drawing layer against SDL's own software renderer (SDL_CreateSoftwareRenderer on a
// surface of the game's size and pixel format): the same primitives in the same order, drawn by
// both in turn in every iteration, in one run. Reports each one's time per iteration and the
// ratio ours/SDL.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "Dovorud/Dovorud.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/Picture.h"
#include "RozoRuzavaZed/rules/Modes.h"
#include "RozoRuzavaZed/view/BoardDraw.h"
#include "RozoRuzavaZed/view/Projection.h"
#include "RozoRuzavaZed/view/StatusDisplay.h"
#include "support/GameWorld.h"

namespace {

using namespace RozoRuzavaZed;

constexpr int32_t WIDTH = RozoRuzavaZed::PICTURE_WIDTH;
constexpr int32_t HEIGHT = RozoRuzavaZed::PICTURE_HEIGHT;

// One drawing call, as both layers take it.
struct Op {
  enum Kind { RECT, LINE, POLYGON, PICTURE } kind;
  std::vector<int32_t> x;  // RECT and LINE: the two corners or ends; POLYGON: the outline;
  std::vector<int32_t> y;  // PICTURE: the top-left corner
  uint32_t colour = 0;
  bool fill = false;
  uint32_t picture = 0;
  uint32_t mask = 0;
};

using Scene = std::vector<Op>;

void Rect(Scene& scene, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t colour) {
  scene.push_back({Op::RECT, {x0, x1}, {y0, y1}, colour, true});
}

void Segment(Scene& scene, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t colour) {
  scene.push_back({Op::LINE, {x0, x1}, {y0, y1}, colour});
}

void Outline(Scene& scene, const Arr<Point2DCard, 1, 5>& points, uint32_t colour, bool fill) {
  Op op{Op::POLYGON, {}, {}, colour, fill};
  for (const Point2DCard& p : points) {
    op.x.push_back(static_cast<int32_t>(p.x));
    op.y.push_back(static_cast<int32_t>(p.y));
  }
  scene.push_back(op);
}

void Picture(Scene& scene, uint32_t picture, int32_t x, int32_t y, uint32_t mask = 0) {
  scene.push_back({Op::PICTURE, {x}, {y}, 0, false, picture, mask});
}

void DrawOurs(const Scene& scene) {
  std::vector<uint32_t> xs;
  std::vector<uint32_t> ys;
  for (const Op& op : scene) {
    switch (op.kind) {
      case Op::RECT:
        Dovorud::Rectangle(op.x[0], op.y[0], op.x[1], op.y[1], op.colour, op.fill);
        break;
      case Op::LINE:
        Dovorud::Line(op.x[0], op.y[0], op.x[1], op.y[1], op.colour);
        break;
      case Op::POLYGON:
        xs.assign(op.x.begin(), op.x.end());
        ys.assign(op.y.begin(), op.y.end());
        Dovorud::Polygon(static_cast<uint32_t>(xs.size()), xs.data(), ys.data(), op.colour, op.fill);
        break;
      case Op::PICTURE:
        if (op.mask != 0) {
          Dovorud::DrawMaskBitmap(op.picture, op.mask, op.x[0], op.y[0]);
        } else {
          Dovorud::DrawBitmap(op.picture, op.x[0], op.y[0]);
        }
        break;
    }
  }
}

// SDL's software renderer drawing into a surface in our pixel format. Our pictures become SDL
// surfaces; a masked one gets a colour key where its mask is black.
class SdlCanvas {
 public:
  SdlCanvas()
      : surface(SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_XBGR8888)),
        renderer(SDL_CreateSoftwareRenderer(surface)) {}
  ~SdlCanvas() {
    for (auto& [key, picture] : pictures) SDL_FreeSurface(picture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  bool Ready() const { return renderer != nullptr; }

  // Takes every picture of the scene over from our layer, read back from our buffer.
  void TakePictures(const Scene& scene) {
    for (const Op& op : scene) {
      if (op.kind == Op::PICTURE && pictures.count({op.picture, op.mask}) == 0) {
        pictures[{op.picture, op.mask}] = SurfaceOf(op.picture, op.mask);
      }
    }
  }

  void Draw(const Scene& scene) {
    for (const Op& op : scene) {
      switch (op.kind) {
        case Op::RECT: {
          Colour(op.colour);
          const SDL_Rect rect{op.x[0], op.y[0], op.x[1] - op.x[0] + 1, op.y[1] - op.y[0] + 1};
          SDL_RenderFillRect(renderer, &rect);
          break;
        }
        case Op::LINE:
          Colour(op.colour);
          SDL_RenderDrawLine(renderer, op.x[0], op.y[0], op.x[1], op.y[1]);
          break;
        case Op::POLYGON:
          Polygon(op);
          break;
        case Op::PICTURE: {
          SDL_Surface* picture = pictures.at({op.picture, op.mask});
          SDL_Rect at{op.x[0], op.y[0], picture->w, picture->h};
          SDL_BlitSurface(picture, nullptr, surface, &at);
          break;
        }
      }
    }
    SDL_RenderFlush(renderer);
  }

 private:
  static constexpr uint32_t KEY = 0x00FF00FE;

  void Colour(uint32_t c) {
    SDL_SetRenderDrawColor(renderer, static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8),
                           static_cast<uint8_t>(c >> 16), 255);
  }

  // Filled as a fan of triangles, then outlined, as our polygons are.
  void Polygon(const Op& op) {
    std::vector<SDL_Point> outline;
    for (size_t i = 0; i < op.x.size(); ++i) outline.push_back({op.x[i], op.y[i]});
    outline.push_back(outline.front());
    if (op.fill) {
      const SDL_Color colour{static_cast<uint8_t>(op.colour), static_cast<uint8_t>(op.colour >> 8),
                             static_cast<uint8_t>(op.colour >> 16), 255};
      std::vector<SDL_Vertex> vertices;
      for (const SDL_Point& p : outline) {
        vertices.push_back({{static_cast<float>(p.x), static_cast<float>(p.y)}, colour, {0, 0}});
      }
      std::vector<int> indices;
      for (int i = 1; i + 1 < static_cast<int>(op.x.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
      SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                         static_cast<int>(indices.size()));
    }
    Colour(op.colour);
    SDL_RenderDrawLines(renderer, outline.data(), static_cast<int>(outline.size()));
  }

  static SDL_Surface* SurfaceOf(uint32_t picture, uint32_t mask) {
    int32_t w = 0;
    int32_t h = 0;
    // The picture's size: how far it reaches when drawn alone at the corner.
    Dovorud::Rectangle(0, 0, WIDTH - 1, HEIGHT - 1, KEY, true);
    Dovorud::DrawBitmap(picture, 0, 0);
    while (w < WIDTH && Dovorud::ReadPixel(w, 0) != KEY) ++w;
    while (h < HEIGHT && Dovorud::ReadPixel(0, h) != KEY) ++h;
    const std::vector<uint32_t> pixels = ReadBlock(0, 0, w, h);
    const std::vector<uint32_t> shape = mask != 0 ? PictureAlone(mask, 0, 0, w, h) : std::vector<uint32_t>{};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_XBGR8888);
    auto* to = static_cast<uint32_t*>(surface->pixels);
    for (int32_t row = 0; row < h; ++row) {
      for (int32_t col = 0; col < w; ++col) {
        const size_t i = static_cast<size_t>(row * w + col);
        to[static_cast<size_t>(row) * static_cast<size_t>(surface->pitch / 4) + static_cast<size_t>(col)] =
            mask != 0 && shape[i] != 0x00FFFFFF ? KEY : pixels[i];
      }
    }
    if (mask != 0) SDL_SetColorKey(surface, SDL_TRUE, KEY);
    return surface;
  }

  SDL_Surface* surface;
  SDL_Renderer* renderer;
  std::map<std::pair<uint32_t, uint32_t>, SDL_Surface*> pictures;
};

// --- The scenes

// The sunken panel: fill, the shadow's corner, its top and left edges, and the light lines.
void ShadowRect(Scene& scene, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  constexpr int32_t kCorner = 14;
  Rect(scene, x1, y1, x2, y2, kEmptyColour);
  Picture(scene, gBMP_cnrshadowtl, x1, y1);
  for (int32_t x = x1; x <= x2; ++x) {
    if (x >= x1 + kCorner) Picture(scene, gBMP_bdrshadowtop, x, y1);
    Picture(scene, gBMP_line, x, y2);
  }
  for (int32_t y = y1; y <= y2 - 1; ++y) {
    if (y >= y1 + kCorner) Picture(scene, gBMP_bdrshadowleft, x1, y);
    Picture(scene, gBMP_line, x2, y);
  }
}

void BoxedNumber(Scene& scene, int32_t value, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t tab) {
  ShadowRect(scene, x1, y1, x2, y2);
  for (int32_t i = 1; i <= FindMagn(value); ++i) {
    Picture(scene, gBMP_nr[1][FindNrOnPos(value, i)], x2 - 5 - 23 * i, y1 + 9);
  }
  Picture(scene, tab, x2 - 62, 162);
}

void Squares(Scene& scene, bool fill) {
  for (const auto& row : gGamefld) {
    for (const GameSqrRC& square : row) Outline(scene, square.polarr[1], fill ? kEmptyColour : kGridColour, fill);
  }
}

// What the play screen draws at the start of a marathon: background, panels, board, cube and
// status boxes, with the calls the game makes for them.
Scene PlayScreen(const CubeRC& start) {
  Scene scene;
  Picture(scene, gBMP_background, 1, 1);
  ShadowRect(scene, 20, 14, 400, 154);
  Picture(scene, gBMP_bmp1, 20, 14, gBMP_bmp1mask);
  ShadowRect(scene, 420, 14, 680, 154);
  ShadowRect(scene, 20, 240, 680, 730);
  for (const auto& row : gGamefld) {
    for (const GameSqrRC& square : row) {
      Outline(scene, square.polarr[1], kEmptyColour, true);
      Outline(scene, square.polarr[5], square.clr, true);
      Outline(scene, square.polarr[1], kGridColour, false);
    }
  }
  // The grid: nine lines each way, the outermost three pixels wide.
  for (const bool across : {false, true}) {
    for (int32_t i = 0; i <= 8; ++i) {
      const float at = (across ? 100.0f : 500.0f) + 60.0f * static_cast<float>(i);
      const Point2DCard a = Point3DTo2D(across ? MakePoint(500, at, 0) : MakePoint(at, 100, 0));
      const Point2DCard b = Point3DTo2D(across ? MakePoint(980, at, 0) : MakePoint(at, 580, 0));
      const int32_t dx = across ? 0 : 1;
      const int32_t dy = across ? 1 : 0;
      for (const int32_t side : {0, -1, 1}) {
        if (side != 0 && i != 0 && i != 8) continue;
        Segment(scene, static_cast<int32_t>(a.x) + side * dx, static_cast<int32_t>(a.y) + side * dy,
                static_cast<int32_t>(b.x) + side * dx, static_cast<int32_t>(b.y) + side * dy, kGridColour);
      }
    }
  }
  // The cube on its start square, seen from above and to the left: the three faces at its top
  // front-left corner, each by its corners.
  constexpr std::array<std::pair<int, std::array<int, 4>>, 3> kSeen = {
      {{2, {1, 2, 6, 5}}, {3, {1, 3, 7, 5}}, {6, {5, 6, 8, 7}}}};
  for (const auto& [f, corners] : kSeen) {
    Arr<Point2DCard, 1, 5> face;
    for (int n = 1; n <= 4; ++n) face[n] = Point3DTo2D(start.pt3D[corners[static_cast<size_t>(n - 1)]]);
    face[5] = face[1];
    Outline(scene, face, start.clr[f], true);
    Outline(scene, face, kEdgeColour, false);
  }
  // Status boxes: the timer at two minutes (hundredths, seconds, minutes, each with its colon),
  // score, lines and level.
  ShadowRect(scene, 20, 180, 210, 232);
  Picture(scene, gBMP_tabtimer, 148, 162);
  for (const auto& [x, digit] : std::vector<std::pair<int32_t, int32_t>>{
           {182, 0}, {159, 0}, {118, 0}, {95, 0}, {146, -1}, {54, 2}, {31, 0}, {82, -1}}) {
    Picture(scene, digit < 0 ? gBMP_doubledot : gBMP_nr[1][digit], x, 189);
  }
  BoxedNumber(scene, 0, 225, 180, 400, 232, gBMP_tabscore);
  BoxedNumber(scene, 0, 480, 180, 585, 232, gBMP_tablines);
  BoxedNumber(scene, 1, 600, 180, 680, 232, gBMP_tablevel);
  return scene;
}

// 200 lines of every slope across the window.
Scene Lines() {
  Scene scene;
  std::mt19937 random(7);
  std::uniform_int_distribution<int32_t> x(0, WIDTH - 1);
  std::uniform_int_distribution<int32_t> y(0, HEIGHT - 1);
  for (int i = 0; i < 200; ++i) Segment(scene, x(random), y(random), x(random), y(random), kGridColour);
  return scene;
}

// 100 rectangles from a few pixels to a third of the window.
Scene Rectangles() {
  Scene scene;
  std::mt19937 random(8);
  std::uniform_int_distribution<int32_t> corner(0, 460);
  std::uniform_int_distribution<int32_t> side(2, 240);
  for (int i = 0; i < 100; ++i) {
    const int32_t x = corner(random);
    const int32_t y = corner(random);
    Rect(scene, x, y, x + side(random), y + side(random), 0x3366CC + static_cast<uint32_t>(i));
  }
  return scene;
}

// 200 digits over the window, as the status boxes and tables draw them.
Scene SmallPictures() {
  Scene scene;
  for (int32_t i = 0; i < 200; ++i) Picture(scene, gBMP_nr[i % 2][i % 10], 23 * (i % 28), 40 * (i / 28) + 100);
  return scene;
}

Scene MaskedPictures() {
  Scene scene;
  Picture(scene, gBMP_bmp1, 20, 14, gBMP_bmp1mask);
  Picture(scene, gBMP_sound, 60, 200, gBMP_soundmask);
  Picture(scene, gBMP_music, 60, 300, gBMP_musicmask);
  Picture(scene, gBMP_mode, 60, 400, gBMP_modemask);
  for (int32_t i = 0; i < 8; ++i) Picture(scene, gBMP_arrow[1 + i % 2][0], 300 + 40 * i, 500, gBMP_arrow[1 + i % 2][1]);
  return scene;
}

// --- Running them

using Clock = std::chrono::steady_clock;

// The play screen as the game draws it, for the scene to be checked against.
std::vector<uint32_t> GamePlayScreen(const CubeRC& cube) {
  Dovorud::DrawBitmap(gBMP_background, 1, 1);
  DrawShadowRect(20, 14, 400, 154);
  Dovorud::DrawMaskBitmap(gBMP_bmp1, gBMP_bmp1mask, 20, 14);
  DrawShadowRect(420, 14, 680, 154);
  DrawShadowRect(20, 240, 680, 730);
  DrawGameFld();
  DrawCubeFaces(cube, kEdgeColour);
  DrawStatusBoxes();
  return ReadBlock(0, 0, WIDTH, HEIGHT);
}

// A game world for our layer, the same pictures for SDL's, and the scene of this case.
void Peer(benchmark::State& state, const std::function<Scene()>& makeScene) {
  GameWorld world;
  ResetGlobals();
  ResetTimes();
  CubeRC cube;
  ResetCube(cube);
  const Scene scene = makeScene ? makeScene() : PlayScreen(cube);
  if (!makeScene) {
    ClearBuffer();
    DrawOurs(scene);
    const std::vector<uint32_t> drawn = ReadBlock(0, 0, WIDTH, HEIGHT);
    ClearBuffer();
    if (drawn != GamePlayScreen(cube)) {
      state.SkipWithError("the scene is not what the game draws");
      return;
    }
  }
  SdlCanvas sdl;
  if (!sdl.Ready()) {
    state.SkipWithError("SDL's software renderer is not available");
    return;
  }
  sdl.TakePictures(scene);
  std::chrono::duration<double> ours{0};
  std::chrono::duration<double> theirs{0};
  // Each goes first every other time, so that neither always finds the caches as the other
  // left them; and the ratio is the median of the iterations' own, so that a moment when
  // another process has the core spoils one iteration and not the figure.
  std::vector<double> ratios;
  bool oursFirst = true;
  for (auto _ : state) {
    std::chrono::duration<double> oursNow{0};
    std::chrono::duration<double> theirsNow{0};
    for (int turn = 0; turn < 2; ++turn) {
      const auto start = Clock::now();
      if ((turn == 0) == oursFirst) {
        DrawOurs(scene);
        oursNow = Clock::now() - start;
      } else {
        sdl.Draw(scene);
        theirsNow = Clock::now() - start;
      }
    }
    ours += oursNow;
    theirs += theirsNow;
    ratios.push_back(oursNow / theirsNow);
    oursFirst = !oursFirst;
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["ours_us"] = ours.count() * 1e6 / iterations;
  state.counters["sdl_us"] = theirs.count() * 1e6 / iterations;
  std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
  state.counters["ratio"] = ratios[ratios.size() / 2];
}

BENCHMARK_CAPTURE(Peer, play_screen, nullptr);
BENCHMARK_CAPTURE(Peer, board_squares, [] {
  Scene scene;
  Squares(scene, true);
  return scene;
});
BENCHMARK_CAPTURE(Peer, square_outlines, [] {
  Scene scene;
  Squares(scene, false);
  return scene;
});
BENCHMARK_CAPTURE(Peer, filled_rectangles, Rectangles);
BENCHMARK_CAPTURE(Peer, full_window_picture, [] {
  Scene scene;
  Picture(scene, gBMP_titlescreen, 1, 1);
  return scene;
});
BENCHMARK_CAPTURE(Peer, small_pictures, SmallPictures);
BENCHMARK_CAPTURE(Peer, masked_pictures, MaskedPictures);
BENCHMARK_CAPTURE(Peer, lines, Lines);

}  // namespace
