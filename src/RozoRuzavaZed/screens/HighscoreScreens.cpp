#include "RozoRuzavaZed/screens/HighscoreScreens.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "Dovorud/Dovorud.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/rules/Clock.h"
#include "RozoRuzavaZed/screens/Buttons.h"
#include "RozoRuzavaZed/screens/HighscoreTable.h"
#include "RozoRuzavaZed/screens/MenuKeys.h"
#include "RozoRuzavaZed/screens/ReplayShelf.h"
#include "RozoRuzavaZed/screens/StatisticsPage.h"
#include "RozoRuzavaZed/screens/StoredFile.h"
#include "RozoRuzavaZed/view/BoardDraw.h"
#include "RozoRuzavaZed/view/StatusDisplay.h"

namespace RozoRuzavaZed {

namespace {

constexpr int32_t kSmallDigits = 0;
// Sprint times are stored as unsigned hundredths.
constexpr auto kPerMinute = static_cast<uint32_t>(kHundredthsPerMinute);
constexpr auto kPerSecond = static_cast<uint32_t>(kHundredthsPerSecond);

constexpr int32_t kNameX = 310, kNameY = 462;
constexpr uint32_t kAnnounceMs = 2000;
constexpr std::string_view kReplayNotKept = "REPLAY NOT KEPT";
constexpr uint32_t kNamePassMs = 5;
constexpr int32_t kNameEnd = 6;
constexpr int32_t kUnderlineY = kNameY + 24;  // just below the letters

constexpr int32_t kBackX1 = 225, kBackY1 = 650, kBackX2 = kBackX1 + kButtonWidth, kBackY2 = kBackY1 + kButtonHeight;
constexpr int32_t kArrowY1 = 238, kArrowY2 = kArrowY1 + kArrowHeight;
constexpr uint32_t kTableStepMs = 150;
constexpr uint32_t kPassMs = 20;

constexpr int32_t ArrowX(int32_t side) { return 195 + 300 * side; }

constexpr int32_t kTableX1 = 50, kTableX2 = 650;
constexpr int32_t RowY(int32_t r) { return 315 + 30 * (r - 1); }
// The focus of the keys before Up or Down chose an entry.
constexpr int32_t kNoEntry = kHighscoreEntries + 1;

// All five characters: DrawString skips the NULs of a shorter name.
std::string_view WholeName(const HighScoreType& entry) { return {entry.name.data(), entry.name.size()}; }

void DrawTwoDigits(uint32_t value, int32_t unitsX, int32_t y) {
  const auto number = static_cast<int32_t>(value % 100);
  for (int32_t pos = 1; pos <= 2; ++pos) {
    DrawNr(kSmallDigits, number, pos, static_cast<uint32_t>(unitsX - kSmallDigitWidth * (pos - 1)),
           static_cast<uint32_t>(y));
  }
}

void DrawAnnouncementBox() {
  Dovorud::Rectangle(200, 410, 510, 510, kGridColour, true);
  Dovorud::Rectangle(200, 410, 510, 510, 0x1B1B1B, false);
  DrawShadowRect(220, 430, 490, 490);
}

void DrawNameBox() {
  DrawAnnouncementBox();
  DrawString("ENTER NAME:", 265, 438);
}

void EnterNameBox() {
  DrawNameBox();
  Dovorud::UpdateWindow();
}

// The next key press of the name entry that means something there, waiting for one: a letter,
// Enter, Backspace, or an arrow. Pause (a pad's Start) is Enter and Left is Backspace;
// Backspace means nothing at the first place, and Right nothing without a letter on offer.
uint32_t NextNameKey(int32_t position, bool candidateShown) {
  for (;;) {
    uint32_t key = 0;
    while (Dovorud::ReadKey(key)) {
      if (key == Dovorud::VK_PAUSE) key = Dovorud::VK_RETURN;
      if (key == Dovorud::VK_LEFT) key = Dovorud::VK_BACK;
      const bool letter = key >= 'A' && key <= 'Z';
      if (letter || key == Dovorud::VK_RETURN || key == Dovorud::VK_UP || key == Dovorud::VK_DOWN ||
          (key == Dovorud::VK_BACK && position != 1) || (key == Dovorud::VK_RIGHT && candidateShown)) {
        return key;
      }
    }
    Dovorud::Wait(kNamePassMs);
  }
}

// Up and Down offer the letters one after the other, arcade style, starting from A or Z.
char NextCandidate(char candidate, uint32_t key) {
  if (key == Dovorud::VK_UP) return candidate == '\0' || candidate == 'Z' ? 'A' : static_cast<char>(candidate + 1);
  return candidate == '\0' || candidate == 'A' ? 'Z' : static_cast<char>(candidate - 1);
}

// The name so far, and the candidate letter at the cursor, underlined: one frame, so the
// window never shows the box without the name.
void ShowName(const HighScoreType& entry, char candidate) {
  DrawNameBox();
  const int32_t cursorX = DrawString(WholeName(entry), kNameX, kNameY);
  if (candidate != '\0') {
    const int32_t end = DrawString(std::string_view(&candidate, 1), cursorX, kNameY);
    Dovorud::Line(cursorX, kUnderlineY, end - 3, kUnderlineY, kEdgeColour);
  }
  Dovorud::UpdateWindow();
}

void EnterName(HighScoreType& entry) {
  // Only what is pressed now names the entry, not the last keys of the game.
  Dovorud::FlushKeys();
  EnterNameBox();
  int32_t i = 1;
  char candidate = '\0';
  while (i < kNameEnd) {
    const uint32_t key = NextNameKey(i, candidate != '\0');
    if (key == Dovorud::VK_RETURN) {
      if (candidate != '\0') entry.name[i++] = candidate;
      for (int32_t k = i; k < kNameEnd; ++k) entry.name[k] = '\0';
      i = kNameEnd;
    } else if (key == Dovorud::VK_BACK) {
      entry.name[--i] = '\0';
      candidate = '\0';
    } else if (key == Dovorud::VK_UP || key == Dovorud::VK_DOWN) {
      candidate = NextCandidate(candidate, key);
    } else {
      entry.name[i++] = key == Dovorud::VK_RIGHT ? candidate : static_cast<char>(key);
      candidate = '\0';
    }
    ShowName(entry, candidate);
  }
}

// Left and Right are clicks on the arrows; Enter or Space press BACK; Esc leaves at once.
BackRequest ReadTableKeys(MenuFocus& keys, std::span<bool> change_option) {
  for (MenuCommand command = NextMenuCommand(keys); command != MENU_NONE; command = NextMenuCommand(keys)) {
    if (command == MENU_LEAVE) return BACK_AT_ONCE;
    if (command == MENU_ACTIVATE) return BACK_PRESSED;
    if (command == MENU_LEFT || command == MENU_RIGHT) change_option[command == MENU_LEFT ? 0 : 1] = true;
  }
  return BACK_NONE;
}

void DrawScoreBoard(int32_t temp_gamemode) {
  Dovorud::DrawBitmap(gBMP_game_mode[temp_gamemode], 235, 223);
  DrawShadowRect(kTableX1, 300, kTableX2, 620);
  for (int32_t r = 1; r <= kHighscoreEntries; ++r) {
    const HighScoreType& entry = gHighScores[temp_gamemode][r];
    const int32_t y = RowY(r);
    DrawString(WholeName(entry), 75, y);
    if (temp_gamemode == SPRINT) {
      DrawTimescore(entry.score, 610, y);
    } else {
      DrawScore(entry.score, 610, y);
    }
  }
}

using TableReplays = Arr<std::string, 1, kHighscoreEntries>;

// The three tables come first, then the statistics of the same three modes.
constexpr int32_t kPages = 2 * SPRINT;

bool IsTablePage(int32_t page) { return page <= SPRINT; }

// The replays of a table page's entries; a statistics page has none.
TableReplays ReplaysOfPage(int32_t page, const std::vector<ShelvedReplay>& shelved) {
  return IsTablePage(page) ? ReplaysOfTable(page, shelved) : TableReplays{};
}

// The table, a triangle before each entry that has a replay and a frame round the chosen entry.
void DrawTableWithReplays(int32_t mode, const TableReplays& replays, int32_t chosen) {
  DrawScoreBoard(mode);
  for (int32_t r = 1; r <= kHighscoreEntries; ++r) {
    if (replays[r].empty()) continue;
    const auto y = static_cast<uint32_t>(RowY(r));
    const std::array<uint32_t, 3> xs{57, 57, 67};
    const std::array<uint32_t, 3> ys{y + 3, y + 19, y + 11};
    Dovorud::Polygon(3, xs.data(), ys.data(), kEdgeColour, true);
  }
  if (chosen != kNoEntry) {
    Dovorud::Rectangle(kTableX1 + 3, RowY(chosen) - 4, kTableX2 - 3, RowY(chosen) + 25, kEdgeColour, false);
  }
}

void DrawHighscorePage(int32_t page, const TableReplays& replays, int32_t chosen) {
  if (IsTablePage(page)) {
    DrawTableWithReplays(page, replays, chosen);
  } else {
    DrawStatisticsPage(page - SPRINT);
  }
}

// The entry under the pointer, or kNoEntry.
int32_t EntryUnderPointer() {
  for (int32_t r = 1; r <= kHighscoreEntries; ++r) {
    if (PointerOver(kTableX1, RowY(r) - 4, kTableX2, RowY(r) + 25)) return r;
  }
  return kNoEntry;
}

void DrawHighscoreScreen(int32_t page, const TableReplays& replays, int32_t chosen) {
  Dovorud::DrawBitmap(gBMP_titlescreen, 1, 1);
  DrawHighscorePage(page, replays, chosen);
  for (int32_t side = 0; side < 2; ++side) {
    Dovorud::DrawMaskBitmap(gBMP_arrow[side + 1][0], gBMP_arrow[side + 1][1], ArrowX(side), kArrowY1);
  }
  Dovorud::DrawBitmap(gBMP_button[kBackButton][0], kBackX1, kBackY1);
  Dovorud::UpdateWindow();
}

}  // namespace

void DrawScore(uint32_t score, int32_t x, int32_t y) {
  // The digit routines count in signed numbers; no stored score is larger than this anyway.
  const auto value = static_cast<int32_t>(std::min(score, kStoredNumberLimit));
  const int32_t digits = FindMagn(value);
  for (int32_t pos = 1; pos <= digits; ++pos) {
    DrawNr(kSmallDigits, value, pos, static_cast<uint32_t>(x - kSmallDigitWidth * pos), static_cast<uint32_t>(y));
  }
}

void DrawTimescore(uint32_t score, int32_t x, int32_t y) {
  const uint32_t minutes = score / kPerMinute;
  const uint32_t seconds = (score - kPerMinute * minutes) / kPerSecond;
  const uint32_t hundredths = score - kPerMinute * minutes - kPerSecond * seconds;
  DrawTwoDigits(hundredths, x - 14, y);
  Dovorud::DrawBitmap(gBMP_doubledot_small, x - 35, y);
  DrawTwoDigits(seconds, x - 50, y);
  Dovorud::DrawBitmap(gBMP_doubledot_small, x - 70, y);
  DrawTwoDigits(minutes, x - 86, y);
}

uint32_t GameResult() { return static_cast<uint32_t>(gGameMode == SPRINT ? gTimer : gScore); }

void ShowNotice(std::string_view words) {
  DrawAnnouncementBox();
  DrawString(words, 355 - StringWidth(words) / 2, 450);
  Dovorud::UpdateWindow();
  Dovorud::Wait(kAnnounceMs);
}

void KeepLastGame(const Replay& replay) {
  if (!KeepLastReplay(replay)) ShowNotice(kReplayNotKept);
}

void CheckHighscore(const Replay* replay) {
  int32_t rank = kWorkingSlot;
  if (gGameMode < MARATHON || gGameMode > SPRINT) return;
  HighScoreTable& table = gHighScores[gGameMode];
  table[kWorkingSlot].score = GameResult();
  if (!ProcessScore(rank)) {
    if (replay != nullptr) KeepLastGame(*replay);
    return;
  }
  HighScoreType& entry = table[rank];
  entry.name = {};
  // Closing the window from here on still stores the result, with the letters typed so far.
  const Dovorud::SaveOnClose storeOnClose([&entry, replay] { StoreHighscore(entry, replay); });
  DrawAnnouncementBox();
  if (rank == 1) {
    DrawString("NEW RECORD", 260, 438);
    DrawString("!!!!!!!", 310, 462);
  } else {
    DrawString("HIGHSCORE", 270, 438);
    DrawString("!!!!!", 320, 462);
  }
  Dovorud::UpdateWindow();
  Dovorud::Wait(kAnnounceMs);
  EnterName(entry);
  if (!StoreHighscore(entry, replay)) ShowNotice(kReplayNotKept);
}

void LoopHighscores(const ReplayWatcher& watch) {
  MenuFocus keys{.count = kNoEntry};  // Up and Down choose an entry
  StartMenu(keys);
  keys.item = kNoEntry;
  // Opens on the table of the chosen mode; practice has none, so marathon stands in.
  int32_t page = gGameMode >= MARATHON && gGameMode <= SPRINT ? gGameMode : MARATHON;
  const std::vector<ShelvedReplay> shelved = ShelvedReplays();
  TableReplays replays = ReplaysOfPage(page, shelved);
  DrawHighscoreScreen(page, replays, keys.item);
  bool clicked_back = false;
  bool back_state = false;
  bool mouse_down = false;
  std::array<bool, 2> change_option{};
  std::array<bool, 2> arrow_state{};
  for (;;) {
    Dovorud::MousePos(gMouseX, gMouseY);
    const int32_t chosen = keys.item;
    const BackRequest back = ReadTableKeys(keys, change_option);
    if (back == BACK_AT_ONCE) break;
    if (!IsTablePage(page)) keys.item = kNoEntry;  // a statistics page has no entries to choose
    // An entry chosen, Enter watches its replay; a click on an entry with one does too.
    int32_t to_watch = back == BACK_PRESSED && keys.item != kNoEntry ? keys.item : kNoEntry;
    const int32_t under = IsTablePage(page) ? EntryUnderPointer() : kNoEntry;
    const bool down = under != kNoEntry && Dovorud::MouseLeft();
    if (down && !mouse_down) to_watch = under;
    mouse_down = down;
    if (to_watch != kNoEntry && !replays[to_watch].empty() && watch) {
      watch(replays[to_watch]);
      DrawHighscoreScreen(page, replays, keys.item);
    }
    CheckButton(kBackX1, kBackY1, kBackX2, kBackY2, back_state, clicked_back, gBMP_button[kBackButton]);
    if (back == BACK_PRESSED && keys.item == kNoEntry && !clicked_back)
      PressButton(kBackX1, kBackY1, clicked_back, gBMP_button[kBackButton]);
    if (clicked_back) break;
    for (int32_t side = 0; side < 2; ++side) {
      const auto s = static_cast<std::size_t>(side);
      CheckButton(ArrowX(side), kArrowY1, ArrowX(side) + kArrowWidth, kArrowY2, arrow_state[s], change_option[s],
                  gBMP_arrow[side + 1]);
    }
    const int32_t shown_page = page;
    if (change_option[0]) {
      page = page == 1 ? kPages : page - 1;
      change_option[0] = false;
    } else if (change_option[1]) {
      page = page == kPages ? 1 : page + 1;
      change_option[1] = false;
    }
    if (!IsTablePage(page)) keys.item = kNoEntry;
    if (page != shown_page || keys.item != chosen) {
      replays = ReplaysOfPage(page, shelved);
      DrawHighscorePage(page, replays, keys.item);
    }
    if (page != shown_page) {
      Dovorud::UpdateWindow();
      Dovorud::Wait(kTableStepMs);
    }
    Dovorud::UpdateWindow();
    Dovorud::Wait(kPassMs);
  }
  Dovorud::DrawBitmap(gBMP_titlescreen, 1, 1);
}

}  // namespace RozoRuzavaZed
