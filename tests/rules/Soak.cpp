/*
 * Runs many seeded games of random rolls and checks the cube and the board after each roll. For
 * every seed, Soak resets the globals for a marathon game and puts the cube back. Each roll then
 * draws a direction that keeps the cube on the 8 by 8 board, rolls the cube in whole, waits a
 * random virtual pause, and snapshots the board, score and lines. It then applies CheckClrAndLines
 * and asks CubeFault and BoardFault in turn. The first non-empty answer, with its seed and roll,
 * ends the run.
 */
#include "Soak.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

#include "RozoRuzavaZed/rules/Colours.h"
#include "RulesFixtures.h"

namespace RozoRuzavaZed {
namespace {

// True only when c equals CARDtoCLR(h) for one of h = 0..6.
bool IsBaseColour(uint32_t c) {
  for (uint32_t h = 0; h < 7; ++h) {
    if (CARDtoCLR(h) == c) {
      return true;
    }
  }
  return false;
}

// Squares are numbered 1..8: index1 is the row (SOUTH lowers it) and index2 is the column (WEST
// lowers it), so a cube on 1 or 8 cannot roll past that edge.
bool StaysOnBoard(const PosType& pos, CardinalDirectionType d) {
  switch (d) {
    case WEST:
      return pos.index2 > 1;
    case EAST:
      return pos.index2 < 8;
    case SOUTH:
      return pos.index1 > 1;
    case NORTH:
      return pos.index1 < 8;
  }
  // Any other value counts as leaving the board, so the caller draws again.
  return false;
}

// What is wrong with the cube, or nothing.
std::string CubeFault(const CubeRC& cube) {
  // Sorting a copy puts equal colours next to each other, so adjacent_find finds any duplicate.
  auto queue = cube.clrhistory;
  std::sort(queue.begin(), queue.end());
  if (std::adjacent_find(queue.begin(), queue.end()) != queue.end()) return "a colour twice in the queue";
  if (!std::all_of(queue.begin(), queue.end(), IsBaseColour)) return "a queue colour that is no base colour";
  // Faces f and 7 - f are opposite: the pairs are (1,6), (2,5) and (3,4).
  for (int f = 1; f <= 3; ++f) {
    if (cube.clr[f] != cube.clr[7 - f]) return "opposite faces of different colours";
    if (!IsBaseColour(cube.clr[f])) return "a face colour that is no base colour";
  }
  // Each corner must lie 0 or 60 from corner 1 on x and y, and at height 0 or 60. The board spans
  // 500..980 by 100..580, eight squares of 60, so x 560 passes and x 590 is off the grid.
  const Point3D base = FindStdpt(cube, 1);
  for (const Point3D& p : cube.pt3D) {
    if ((p.x != base.x && p.x != base.x + 60) || (p.y != base.y && p.y != base.y + 60) || (p.z != 0 && p.z != 60)) {
      return "a corner off the cube's square";
    }
    if (p.x < 500 || p.x > 980 || p.y < 100 || p.y > 580) return "a corner off the board";
    if (std::fmod(p.x - 500, 60.0f) != 0.0f || std::fmod(p.y - 100, 60.0f) != 0.0f) return "a corner off the grid";
  }
  return {};
}

// What is wrong with the board after the rules of one roll, or nothing.
std::string BoardFault(const GameField& before, const PosType& under, bool cleared) {
  for (int i = 1; i <= 8; ++i) {
    for (int j = 1; j <= 8; ++j) {
      const GameSqrRC& was = before[i][j];
      const GameSqrRC& is = gGamefld[i][j];
      if (was.lock && is.lock && is.clr != was.clr) return "a locked square changed colour";
      if (was.lock && !is.lock && !cleared) return "a square unlocked without a line";
      // Unlocked squares are empty or part of the current trail.
      if (!is.lock && !(PosType{i, j} == under) && is.clr != kEmptyColour && is.clr != was.clr) {
        return "an unlocked square took a colour away from the cube";
      }
    }
  }
  // After the rules, the square under the cube must hold a colour.
  if (gGamefld[under.index1][under.index2].clr == kEmptyColour) return "the square under the cube is empty";
  return {};
}

}  // namespace

SoakFigures Soak(uint32_t seeds, uint32_t rollsPerSeed) {
  VirtualPlatform vp;
  // A long soak spans days of virtual time.
  vp.SetTimeLimit(UINT64_MAX);
  // Counters run on across seeds, so they total the whole soak.
  SoakFigures figures;
  for (uint32_t seed = 1; seed <= seeds; ++seed) {
    // Seeding with the seed number makes any reported seed and roll repeat exactly.
    std::mt19937 random(seed);
    FreshBoard();
    gGameMode = MARATHON;
    gSoundCheck = 1;
    gStart = MakePoint(680, 280, 0);
    ResetGlobals();
    ResetTimes();
    CubeRC cube;
    ResetCube(cube);
    for (uint32_t roll = 0; roll < rollsPerSeed; ++roll) {
      CardinalDirectionType d;
      do {
        d = static_cast<CardinalDirectionType>(random() % 4);
      } while (!StaysOnBoard(FindCubePos(cube), d));
      Roll(cube, d);
      // A pause of 150 to 549 virtual ms lets time-based rules act between rolls.
      vp.Wait(150 + static_cast<uint32_t>(random() % 400));

      // Snapshot taken after the roll but before the rules, so each fault is pinned to this call
      // of CheckClrAndLines.
      const GameField before = gGamefld;
      const int32_t score = gScore;
      const int32_t lines = gLines;
      CheckClrAndLines(cube);
      ++figures.rolls;

      std::string fault = CubeFault(cube);
      if (fault.empty() && gScore < score) fault = "the score went down";
      if (fault.empty() && gLines < lines) fault = "the lines went down";
      // A rise in lines is what lets BoardFault accept unlocked squares.
      if (fault.empty()) fault = BoardFault(before, FindCubePos(cube), gLines > lines);
      if (!fault.empty()) {
        figures.failure = fault + ", seed " + std::to_string(seed) + " roll " + std::to_string(roll);
        return figures;
      }
      // Counts rolls that raised the score, not points.
      figures.blocks += gScore > score ? 1 : 0;
      figures.lines += static_cast<uint64_t>(gLines - lines);
    }
  }
  return figures;
}

}  // namespace RozoRuzavaZed
