/*
 * Draws one mode's page from the statistics file, loaded again on each call. It draws the mode's
 * picture and a shaded box. With no games it shows only the welcome text. Otherwise it shows four
 * rows: games and time played, best and average, blocks by colour and clearances by lines at once.
 * It then passes the last results to the chart, oldest first, saying whether lower is better.
 */
#include "RozoRuzavaZed/screens/StatisticsPage.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "Dovorud/Dovorud.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/rules/Clock.h"
#include "RozoRuzavaZed/rules/Colours.h"
#include "RozoRuzavaZed/screens/Statistics.h"
#include "RozoRuzavaZed/view/BoardDraw.h"
#include "RozoRuzavaZed/view/Chart.h"
#include "RozoRuzavaZed/view/StatusDisplay.h"

namespace RozoRuzavaZed {

namespace {

constexpr int32_t kLeftX = 75, kRightX = 370;
constexpr int32_t kLineY = 312, kLineStep = 26;
constexpr int32_t kSwatch = 14;  // the side of a colour's square before its blocks

// Rows are counted from 1: row 1 is at y 312 and row 2 at 338.
constexpr int32_t LineY(int32_t line) { return kLineY + kLineStep * (line - 1); }

// "H:MM:SS" of hundredths.
std::string Duration(uint64_t hundredths) {
  // Hours are not wrapped into days: 36000 hundredths are 360 seconds, drawn as "0:06:00".
  const uint64_t seconds = hundredths / kHundredthsPerSecond;
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%llu:%02llu:%02llu", static_cast<unsigned long long>(seconds / 3600),
                static_cast<unsigned long long>(seconds / 60 % 60), static_cast<unsigned long long>(seconds % 60));
  return text.data();
}

// A score, or a sprint's "M:SS.HH".
std::string ResultText(int32_t mode, uint32_t result) {
  if (mode != SPRINT) return std::to_string(result);
  std::array<char, 32> text{};
  // A sprint of 5000 hundredths is drawn as "0:50.00".
  std::snprintf(text.data(), text.size(), "%u:%02u.%02u", result / kHundredthsPerMinute,
                result / kHundredthsPerSecond % 60, result % kHundredthsPerSecond);
  return text.data();
}

void DrawBlocks(const ModeStatistics& m, int32_t y) {
  // Each item starts at the x that DrawString answers after the previous one, plus a gap, so a
  // long count pushes everything after it to the right.
  int32_t x = DrawString("BLOCKS", kLeftX, y) + 14;
  for (std::size_t c = 0; c < m.blocks.size(); ++c) {
    const uint32_t colour = CARDtoCLR(static_cast<uint32_t>(c));
    // A filled square in the colour of the block's table index, set 4 pixels below the text's y,
    // with the count drawn after it.
    Dovorud::Rectangle(x, y + 4, x + kSwatch - 1, y + 4 + kSwatch - 1, colour, true);
    x = DrawString(std::to_string(m.blocks[c]), x + kSwatch + 4, y) + 12;
  }
}

void DrawLinesAtOnce(const ModeStatistics& m, int32_t y) {
  int32_t x = DrawString("LINES", kLeftX, y) + 14;
  for (std::size_t n = 0; n < m.linesAtOnce.size(); ++n) {
    // Each clearance size is shown with its count, e.g. "1X 2" for two single-line clearances.
    x = DrawString(std::to_string(n + 1) + "X " + std::to_string(m.linesAtOnce[n]), x, y) + 18;
  }
}

void DrawNoGamesYet(int32_t mode) {
  DrawString("NO GAMES YET", 240, 400);
  // The sprint line is longer, so it starts further left.
  DrawString(mode == SPRINT ? "RUN A SPRINT TO THE END" : "PLAY ONE TO THE END", mode == SPRINT ? 160 : 200, 440);
  DrawString("TO SEE YOUR PROGRESS HERE", 140, 466);
}

}  // namespace

void DrawStatisticsPage(int32_t mode) {
  const Statistics statistics = LoadStatistics();
  // The mode must be marathon, rush or sprint; it indexes Statistics directly.
  const ModeStatistics& m = statistics[StatisticsIndex(mode)];
  Dovorud::DrawBitmap(gBMP_game_mode[mode], 235, 223);
  DrawShadowRect(50, 300, 650, 620);
  if (m.games == 0) {
    DrawNoGamesYet(mode);
    return;
  }
  DrawString("GAMES " + std::to_string(m.games), kLeftX, LineY(1));
  DrawString("PLAYED " + Duration(m.hundredthsPlayed), kRightX, LineY(1));
  DrawString("BEST " + ResultText(mode, m.best), kLeftX, LineY(2));
  DrawString("AVERAGE " + ResultText(mode, AverageResult(m)), kRightX, LineY(2));
  DrawBlocks(m, LineY(3));
  DrawLinesAtOnce(m, LineY(4));
  std::vector<uint32_t> results;
  for (const GameResult& r : m.last) results.push_back(r.result);
  // The chart gets the results oldest first, the order in which last holds them.
  DrawResultsChart(results, LowerIsBetter(mode));
}

}  // namespace RozoRuzavaZed
