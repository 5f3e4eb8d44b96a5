// The tutorial in virtual time: the lessons' texts and order, lesson 1's all-red cube, the
// keys that step, replay and leave, and the game mode put back afterwards.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "Pixels.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/Tutorial.h"
#include "support/GameWorld.h"

using namespace RozoRuzavaZed;

namespace {

constexpr Rect kTextBox{20, 170, 660, 54};

struct Page {
  std::string_view line1, line2;
};

// The six lessons, then the game modes page.
constexpr std::array<Page, 7> kPages{{
    {"ROLL YOUR CUBE TO MAKE SHAPES", "IN THE MATCHING COLOUR"},
    {"YOUR CUBE WILL HAVE THREE COLOURS", "OPPOSING SIDES HAVE THE SAME COLOUR"},
    {"A NEW COLOUR WILL REPLACE THE ONE", "OF THE BLOCK YOU JUST MADE"},
    {"ROLLING OVER A COMLETED BLOCK", "WILL NOT CHANGE IT"},
    {"COMPLETE LINES TO SCORE POINTS", "THEY CAN BE VERTICAL OR HORIZONTAL"},
    {"TIP: IF YOU WANT THE CUBE IN THE SAME", "SPOT WITH A DIFFERENT ORIENTATION"},
    {"DIFFERENT GAME MODES", ""},
}};
constexpr int kModesPage = 7;

// Which page the text box shows, sampled every 100 ms of virtual time: the pages in the order
// they came, 1..7, and 0 for anything else.
class PageWatcher {
 public:
  explicit PageWatcher(VirtualPlatform& platform) {
    for (const Page& page : kPages) {
      looks.push_back(PanelText(kTextBox, {{page.line1, 30, 177}, {page.line2, 30, 200}}));
    }
    platform.OnEveryWait([this, &platform] {
      if (platform.Elapsed() < lastSample + 100) return;
      lastSample = platform.Elapsed();
      const int page = Current();
      if (seen.empty() || seen.back() != page) seen.push_back(page);
      for (const auto& react : reactions) react(page);
    });
  }
  int Current() const {
    const std::vector<uint32_t> now = Region(kTextBox);
    for (std::size_t k = 0; k < looks.size(); ++k) {
      if (now == looks[k]) return static_cast<int>(k) + 1;
    }
    return 0;
  }
  // Runs on every sample with the page shown.
  void OnPage(std::function<void(int)> react) { reactions.push_back(std::move(react)); }

  std::vector<int> seen;

 private:
  std::vector<std::vector<uint32_t>> looks;
  std::vector<std::function<void(int)>> reactions;
  uint64_t lastSample = 0;
};

CubeRC AnyCube() {
  CubeRC cube;
  cube.clrhistory[1] = 0x00FF00;
  return cube;
}

TEST(Tutorial, LessonOneRollsAnAllRedCubeFromWestOfTheStart) {
  GameWorld world;
  PageWatcher pages(world.platform);
  std::set<std::pair<int, int>> squares;
  std::set<uint32_t> colours;
  world.platform.OnEveryWait([&] {
    for (int row = 1; row <= 8; ++row) {
      for (int col = 1; col <= 8; ++col) {
        const uint32_t clr = gGamefld[row][col].clr;
        if (clr == kEmptyColour) continue;
        squares.insert({row, col});
        colours.insert(clr);
      }
    }
  });
  // ESC once lesson 1 waits for a key: its four rolls are over by then.
  world.platform.At(2500, [&] { world.platform.Hold(Dovorud::VK_ESCAPE); });
  world.platform.SetTimeLimit(5000);
  LoopTutorial(AnyCube());
  EXPECT_EQ(pages.seen, (std::vector<int>{1}));
  EXPECT_EQ(colours, (std::set<uint32_t>{0x0000FF}));
  const std::set<std::pair<int, int>> path{{4, 3}, {5, 3}, {5, 4}, {6, 4}, {6, 5}};  // N E N E
  EXPECT_EQ(squares, path);
}

// Black pixels, red's ink, in the block.
int RedInk(Rect r) {
  int ink = 0;
  for (const uint32_t pixel : Region(r)) ink += pixel == 0x000000 ? 1 : 0;
  return ink;
}

TEST(Tutorial, WithSymbolsOnTheLessonsShowTheMarks) {
  GameWorld world({.symbols = true});
  std::vector<int> squares, cube, legend;
  world.platform.At(2400, [&] {
    for (const auto& [row, col] : std::vector<std::pair<int, int>>{{4, 3}, {5, 3}, {5, 4}, {6, 4}}) {
      const Arr<Point2DCard, 1, 5>& top = gGamefld[row][col].polarr[5];
      const auto x = static_cast<int32_t>(top[4].x), y = static_cast<int32_t>(top[4].y);
      squares.push_back(RedInk({x, y, static_cast<int32_t>(top[2].x) - x, static_cast<int32_t>(top[2].y) - y}));
    }
    cube.push_back(RedInk({288, 356, 20, 12}));   // the middle of its top on (6, 5)
    legend.push_back(RedInk({223, 97, 72, 48}));  // red's tiles
  });
  world.platform.At(2500, [&] { world.platform.Hold(Dovorud::VK_ESCAPE); });
  world.platform.SetTimeLimit(5000);
  LoopTutorial(AnyCube());
  for (const int ink : squares) EXPECT_GE(ink, 30);
  EXPECT_GE(cube.at(0), 40);
  EXPECT_GE(legend.at(0), 4 * 30);
}

TEST(Tutorial, RightArrowStepsThroughAllLessonsTheModesPageAndBackToLessonOne) {
  GameWorld world({.mode = RUSH});
  PageWatcher pages(world.platform);
  bool tutorialMode = true;
  world.platform.OnEveryWait([&] { tutorialMode = tutorialMode && gGameMode == TUTORIAL; });
  world.platform.Hold(Dovorud::VK_RIGHT);
  int modesShown = 0;
  pages.OnPage([&](int page) {
    if (page == kModesPage) ++modesShown;
    if (modesShown > 0 && page == 1) world.platform.Hold(Dovorud::VK_ESCAPE);
  });
  world.platform.SetTimeLimit(120000);
  LoopTutorial(AnyCube());
  EXPECT_EQ(pages.seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1}));
  EXPECT_TRUE(tutorialMode);
  EXPECT_EQ(gGameMode, RUSH);
}

bool BoardHasColour() {
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      if (gGamefld[row][col].clr != kEmptyColour) return true;
    }
  }
  return false;
}

TEST(Tutorial, LeftArrowReplaysALessonButDoesNothingOnTheModesPage) {
  GameWorld world;
  PageWatcher pages(world.platform);
  // Lesson 1 runs about 1.8 s; LEFT held over its end starts it again on a fresh board.
  world.platform.At(1500, [&] { world.platform.Hold(Dovorud::VK_LEFT); });
  world.platform.At(1900, [&] { world.platform.Release(Dovorud::VK_LEFT); });
  bool replaying = false;
  world.platform.At(2600, [&] { replaying = pages.Current() == 1 && BoardHasColour(); });
  world.platform.At(3000, [&] { world.platform.Hold(Dovorud::VK_RIGHT); });
  uint64_t lessonSixFrom = 0;
  bool steppedOn = false;
  uint64_t modesFrom = 0;
  int waitsOnModes = 0;
  world.platform.OnEveryWait([&] { waitsOnModes += modesFrom != 0; });
  pages.OnPage([&](int page) {
    const uint64_t now = world.platform.Elapsed();
    if (page == 6 && lessonSixFrom == 0) {
      lessonSixFrom = now;
      world.platform.Release(Dovorud::VK_RIGHT);
    } else if (page == 6 && !BoardHasColour() && !steppedOn) {
      steppedOn = true;
      // Lesson 6 is over and waits for a key: one short RIGHT, gone before the modes page asks.
      world.platform.Hold(Dovorud::VK_RIGHT);
      world.platform.At(now + 60, [&] { world.platform.Release(Dovorud::VK_RIGHT); });
    }
    if (page == kModesPage && modesFrom == 0) {
      modesFrom = now;
      world.platform.Hold(Dovorud::VK_LEFT);
      world.platform.At(now + 1000, [&] {
        world.platform.Release(Dovorud::VK_LEFT);  // LEFT is asked before ESC
        world.platform.Hold(Dovorud::VK_ESCAPE);
      });
    }
  });
  world.platform.SetTimeLimit(120000);
  LoopTutorial(AnyCube());
  EXPECT_TRUE(replaying);
  EXPECT_EQ(pages.seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  // Held LEFT on the modes page neither leaves it nor keeps the game busy without pause.
  ASSERT_NE(modesFrom, 0u);
  EXPECT_GE(world.platform.Elapsed(), modesFrom + 1000);
  EXPECT_LE(waitsOnModes, 15);
}

TEST(Tutorial, EscapeDuringLessonTwoSkipsTheRestAndRestoresTheGameMode) {
  GameWorld world({.mode = SPRINT});
  PageWatcher pages(world.platform);
  uint64_t escAt = 0;
  pages.OnPage([&](int page) {
    if (page == 2 && escAt == 0) {
      world.platform.Release(Dovorud::VK_RIGHT);
      escAt = world.platform.Elapsed() + 1000;  // in lesson 2's rolls
      world.platform.At(escAt, [&] { world.platform.Hold(Dovorud::VK_ESCAPE); });
    }
  });
  world.platform.At(2500, [&] { world.platform.Hold(Dovorud::VK_RIGHT); });
  world.platform.SetTimeLimit(60000);
  LoopTutorial(AnyCube());
  // The roll under way ends (its animation and pause), then the key is taken: no more rolls.
  EXPECT_LE(world.platform.Elapsed(), escAt + 150 + 120 + 120 + 20);
  EXPECT_EQ(pages.seen, (std::vector<int>{1, 2}));
  EXPECT_EQ(gGameMode, SPRINT);
  constexpr Rect kCorner{1, 1, 200, 100};
  const std::vector<uint32_t> shown = Region(kCorner);
  EXPECT_EQ(shown, LookOf(gBMP_titlescreen, 0, kCorner)) << "back on the title picture";
}

}  // namespace
