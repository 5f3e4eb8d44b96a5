/*
 * Runs the tutorial screen. It draws the key help, then plays six lessons, each a caption box plus
 * a cube rolling through a fixed compass pattern on a cleared board, and then shows a page on the
 * game modes. TutFase repeats one lesson's demonstration until RIGHT moves on, with NextStep
 * choosing between next, replay and leaving. RollPattern drives each roll through AnimateCube and
 * CheckClrAndLines. The game mode is switched to TUTORIAL while the screen runs and restored
 * afterwards, and ESC sets one exit flag that every loop checks.
 */
#include "RozoRuzavaZed/screens/Tutorial.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "Dovorud/Dovorud.h"
#include "RozoRuzavaZed/rules/Colours.h"
#include "RozoRuzavaZed/rules/Lines.h"
#include "RozoRuzavaZed/rules/Rolling.h"
#include "RozoRuzavaZed/view/BoardDraw.h"
#include "RozoRuzavaZed/view/Geometry.h"
#include "RozoRuzavaZed/view/Projection.h"
#include "RozoRuzavaZed/view/RollAnimation.h"
#include "RozoRuzavaZed/view/StatusDisplay.h"

namespace RozoRuzavaZed {

namespace {

using ColourQueue = Arr<uint32_t, 1, 7>;
using Pattern = std::span<const CardinalDirectionType>;

// Cyan, yellow and red on the cube, blue next to come.
constexpr ColourQueue kLessonQueue{{kGreen, kPurple, kOrange, kBlue, kCyan, kYellow, kRed}};
// Every slot is red, so whichever slots MakeCube reads, the first lesson's cube is red on all six
// faces.
constexpr ColourQueue kAllRed{{kRed, kRed, kRed, kRed, kRed, kRed, kRed}};

// How long a freshly placed cube stays still before its first roll.
constexpr uint32_t kCubeShownMs = 600;
constexpr uint32_t kKeyPollMs = 100;
// The pause after RIGHT or ESC is taken, before the caller goes on and reads keys again.
constexpr uint32_t kKeyTakenMs = 120;

// Only used at compile time, where a letter that is no direction stops the build.
constexpr CardinalDirectionType DirectionOf(char letter) {
  switch (letter) {
    case 'W':
      return WEST;
    case 'N':
      return NORTH;
    case 'E':
      return EAST;
    case 'S':
      return SOUTH;
    default:
      throw "a roll pattern holds only W, N, E and S";
  }
}

// A roll pattern written as its compass letters.
template <std::size_t N>
constexpr std::array<CardinalDirectionType, N - 1> Rolls(const char (&letters)[N]) {
  // N counts the string's closing null, so there is one direction per letter: "NESW" is a char[5]
  // and gives 4 rolls. The loop stops before the null.
  std::array<CardinalDirectionType, N - 1> rolls{};
  for (std::size_t k = 0; k + 1 < N; ++k) rolls[k] = DirectionOf(letters[k]);
  return rolls;
}

// One pattern per lesson, played one roll per letter from the square where TutFase places the
// cube.
constexpr auto kRolls1 = Rolls("NENE");
constexpr auto kRolls2 = Rolls("ENWENWENWE");
constexpr auto kRolls3 = Rolls("ENWENWENWENESESWSWN");
constexpr auto kRolls4 = Rolls("ENWENWENWESWWSESS");
constexpr auto kRolls5 = Rolls("NESNESNESNENESSSWNESWNSWWWWWWENWNESENWE");
constexpr auto kRolls6 = Rolls("NESW");
static_assert(kRolls1.size() == 4 && kRolls2.size() == 10 && kRolls3.size() == 19 && kRolls4.size() == 17 &&
              kRolls5.size() == 39 && kRolls6.size() == 4);

// One lesson: two caption lines, the colour queue the cube is built from, its rolls, and the wait
// after each roll. The wait is passed to Dovorud::Wait like the Ms constants. queue refers to one
// of the namespace-scope queues above.
struct Lesson {
  std::string_view line1;
  std::string_view line2;
  const ColourQueue& queue;
  Pattern pattern;
  uint32_t delay;
};

const std::array<Lesson, 6> kLessons{{
    {"ROLL YOUR CUBE TO MAKE SHAPES", "IN THE MATCHING COLOUR", kAllRed, kRolls1, 130},
    {"YOUR CUBE WILL HAVE THREE COLOURS", "OPPOSING SIDES HAVE THE SAME COLOUR", kLessonQueue, kRolls2, 120},
    {"A NEW COLOUR WILL REPLACE THE ONE", "OF THE BLOCK YOU JUST MADE", kLessonQueue, kRolls3, 100},
    {"ROLLING OVER A COMLETED BLOCK", "WILL NOT CHANGE IT", kLessonQueue, kRolls4, 100},
    {"COMPLETE LINES TO SCORE POINTS", "THEY CAN BE VERTICAL OR HORIZONTAL", kLessonQueue, kRolls5, 90},
    {"TIP: IF YOU WANT THE CUBE IN THE SAME", "SPOT WITH A DIFFERENT ORIENTATION", kLessonQueue, kRolls6, 160},
}};

// y is where the title is drawn; the three lines follow 23 pixels apart and 10 pixels further
// right.
struct GameModeText {
  std::string_view title, line1, line2, line3;
  int32_t y;
};

// The blocks stand 102 pixels apart, so each 69-pixel block ends before the next title.
constexpr std::array<GameModeText, 4> kGameModeTexts{{
    {"MARATHON:", "SCORE AS MUCH POINTS AS YOU CAN", "TWO MINUTES BEGIN TIME", "TIME ADDED PER LINE", 310},
    {"THREE MIN RUSH:", "SCORE AS MUCH POINTS AS YOU CAN", "THREE MINUTES BEGIN TIME", "NO TIME ADDED PER LINE", 412},
    {"SPRINT:", "MAKE LINES AS FAST AS YOU CAN", "TIMER COUNTS UP", "GAME FINISHED AT TWENTY LINES", 514},
    {"PRACTICE:", "NO TIME OR POINTS", "JUST TO GET A HANG OF THE GAME", "WITHOUT ANY PRESSURE", 616},
}};

// Two caption lines, 23 pixels apart, inside a sunken box above the game panel, which starts at y
// 240.
void DrawTextBox(std::string_view str1, std::string_view str2) {
  DrawShadowRect(20, 170, 680, 224);
  DrawString(str1, 30, 177);
  DrawString(str2, 30, 200);
}

void DrawGameModeText(const GameModeText& text, int32_t x) {
  DrawString(text.title, x, text.y);
  DrawString(text.line1, x + 10, text.y + 23);
  DrawString(text.line2, x + 10, text.y + 46);
  DrawString(text.line3, x + 10, text.y + 69);
}

void DrawKeyHelp() {
  Dovorud::DrawBitmap(gBMP_background, 1, 1);
  DrawShapesPanel();
  DrawKeyHelpPanel();
  constexpr std::array<std::string_view, 6> kHelp{
      "ESC:", "  BACK TO MENU", "RIGHT ARROW:", "  NEXT", "LEFT ARROW:", "  REPLAY"};
  // Lines stand 22 pixels apart from y 21, so the sixth is drawn at y 131, inside the panel, which
  // ends at 154.
  for (std::size_t k = 0; k < kHelp.size(); ++k) {
    DrawString(kHelp[k], 430, 21 + 22 * static_cast<int32_t>(k));
  }
}

void DrawGameModesPage() {
  DrawGamePanel();
  DrawTextBox("DIFFERENT GAME MODES", "");
  DrawString("THERE ARE FOUR DIFFERENT GAME MODES:", 40, 260);
  for (const GameModeText& text : kGameModeTexts) DrawGameModeText(text, 60);
  Dovorud::UpdateWindow();
}

// Waits for RIGHT (next), LEFT (again) or ESC (leave), in that order of precedence.
void NextStep(bool& next, bool& exit) {
  for (;;) {
    if (Dovorud::KeyDown(Dovorud::VK_RIGHT)) {
      next = true;
      Dovorud::Wait(kKeyTakenMs);
      return;
    }
    // LEFT sets neither flag, and the caller reads that as "replay". Unlike the other two keys, it
    // returns without a pause.
    if (Dovorud::KeyDown(Dovorud::VK_LEFT)) return;
    if (Dovorud::KeyDown(Dovorud::VK_ESCAPE)) {
      exit = true;
      Dovorud::Wait(kKeyTakenMs);
      return;
    }
    Dovorud::Wait(kKeyPollMs);
  }
}

// AnimateCube moves the cube one square. CheckClrAndLines then applies the colour and line rules
// where it landed, before the frame is shown and the lesson's delay runs.
void RollAndCheck(CubeRC& cube, CardinalDirectionType dir, uint32_t delay) {
  AnimateCube(cube, dir);
  CheckClrAndLines(cube);
  Dovorud::UpdateWindow();
  Dovorud::Wait(delay);
}

// ESC stops the demonstration after the roll in progress.
void RollPattern(Pattern arr, CubeRC& cube, uint32_t delay, bool& exit) {
  // ESC is only looked at between rolls, so a roll in progress always finishes.
  for (const CardinalDirectionType direction : arr) {
    RollAndCheck(cube, direction, delay);
    if (Dovorud::KeyDown(Dovorud::VK_ESCAPE)) {
      exit = true;
      return;
    }
  }
}

// cube is a copy, and MakeCube rebuilds it on every run, so the rolls never change the caller's
// cube.
void TutFase(Pattern pattern, bool& exit, CubeRC cube, const ColourQueue& clrhist, uint32_t delay) {
  // Every run starts one square west of the game's starting square, on a clean board.
  const auto MakeAndDrawCube = [&] {
    MakeCube(cube, MakePoint(gStart.x - kSquareSize, gStart.y, gStart.z), clrhist);
    DrawGamePanel();
    DrawGrid();
    TransferColour(cube);
    DrawCubeFaces(cube, kEdgeColour);
    Dovorud::UpdateWindow();
    Dovorud::Wait(kCubeShownMs);
  };
  bool next = false;
  while (!next) {
    // Checked first, so ESC from the rolls or from NextStep ends the lesson. If exit is already
    // set on entry, the lesson is skipped at once.
    if (exit) return;
    MakeAndDrawCube();
    RollPattern(pattern, cube, delay, exit);
    // Blocks made during the demonstration are wiped, so a replay or the next lesson starts on an
    // empty board.
    ClearGameFldAll();
    NextStep(next, exit);
  }
}

}  // namespace

void LoopTutorial(CubeRC cube) {
  DrawKeyHelp();
  gTime_start = Dovorud::Now();
  gTime_now = gTime_start;
  gTimer = 0;
  const int32_t temp = gGameMode;
  gGameMode = TUTORIAL;
  bool exit = false;
  ClearGameFldAll();
  // After the modes page, RIGHT starts again from lesson one; only ESC leaves this loop.
  while (!exit) {
    // After ESC, the remaining lessons still draw their caption, but each TutFase returns
    // immediately.
    for (const Lesson& lesson : kLessons) {
      DrawTextBox(lesson.line1, lesson.line2);
      TutFase(lesson.pattern, exit, cube, lesson.queue, lesson.delay);
    }
    if (!exit) DrawGameModesPage();
    bool next = false;
    while (!next && !exit) {
      NextStep(next, exit);
      // LEFT does nothing here, and NextStep answers it at once: pause before asking again.
      if (!next && !exit) Dovorud::Wait(kKeyPollMs);
    }
  }
  // Restores the mode saved on entry before the title screen is drawn.
  gGameMode = temp;
  Dovorud::DrawBitmap(gBMP_titlescreen, 1, 1);
}

}  // namespace RozoRuzavaZed
