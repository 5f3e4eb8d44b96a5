#include "RozoRuzavaZed/screens/ControlsScreen.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "Dovorud/Dovorud.h"
#include "Dovorud/Keys.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/rules/Colours.h"
#include "RozoRuzavaZed/screens/Buttons.h"
#include "RozoRuzavaZed/screens/Controls.h"
#include "RozoRuzavaZed/screens/MenuKeys.h"
#include "RozoRuzavaZed/screens/Preferences.h"
#include "RozoRuzavaZed/view/BoardDraw.h"
#include "RozoRuzavaZed/view/StatusDisplay.h"

namespace RozoRuzavaZed {

namespace {

constexpr auto kRows = static_cast<int32_t>(kActions.size());
// The keys' focus goes over the rows, then DEFAULTS, then BACK.
constexpr int32_t kDefaultsItem = kRows + 1;
constexpr int32_t kBackItem = kRows + 2;

constexpr int32_t kPanelX1 = 50, kPanelY1 = 240, kPanelX2 = 650, kPanelY2 = 580;
constexpr int32_t kRowX1 = 62, kRowX2 = 638, kRowHeight = 44;
constexpr int32_t kActionX = 80, kKeyX = 380, kTextDown = 11;
constexpr int32_t kButtonX1 = 225, kButtonX2 = kButtonX1 + kButtonWidth;
constexpr int32_t kDefaultsY1 = 600, kBackY1 = 680;
constexpr uint32_t kPassMs = 5;
constexpr uint32_t kLeaveMs = 100;

constexpr int32_t RowTop(int32_t row) { return 252 + 54 * (row - 1); }

// What the page's rows show: which has the focus, which waits for a key (0 for none) and the
// actions' keys.
struct RowsShown {
  int32_t focus = 0;
  int32_t choosing = 0;
  std::array<uint32_t, kActions.size()> keys{};
  friend bool operator==(const RowsShown&, const RowsShown&) = default;
};

void DrawRow(int32_t row, const RowsShown& shown) {
  const int32_t top = RowTop(row);
  const int32_t bottom = top + kRowHeight - 1;
  Dovorud::Rectangle(kRowX1, top, kRowX2, bottom, kEmptyColour, true);
  if (row == shown.choosing) {
    Dovorud::Rectangle(kRowX1, top, kRowX2, bottom, kYellow, false);
    Dovorud::Rectangle(kRowX1 + 1, top + 1, kRowX2 - 1, bottom - 1, kYellow, false);
  } else if (row == shown.focus) {
    Dovorud::Rectangle(kRowX1, top, kRowX2, bottom, kEdgeColour, false);
  }
  const auto action = static_cast<std::size_t>(row - 1);
  DrawString(kActions[action].shown, kActionX, top + kTextDown);
  DrawString(row == shown.choosing ? "PRESS A KEY" : ActionKeyName(action), kKeyX, top + kTextDown);
}

void DrawRows(const RowsShown& shown) {
  for (int32_t row = 1; row <= kRows; ++row) DrawRow(row, shown);
  Dovorud::UpdateWindow();
}

void DrawControlsScreen(const RowsShown& shown) {
  Dovorud::DrawBitmap(gBMP_titlescreen, 1, 1);
  DrawShadowRect(kPanelX1, kPanelY1, kPanelX2, kPanelY2);
  Dovorud::DrawBitmap(gBMP_button[kDefaultsButton][0], kButtonX1, kDefaultsY1);
  Dovorud::DrawBitmap(gBMP_button[kBackButton][0], kButtonX1, kBackY1);
  DrawRows(shown);
}

// The row under the pointer; 0 for none.
int32_t RowUnderPointer() {
  for (int32_t row = 1; row <= kRows; ++row) {
    if (PointerOver(kRowX1, RowTop(row), kRowX2, RowTop(row) + kRowHeight)) return row;
  }
  return 0;
}

void FollowPointer(MenuFocus& focus) {
  if (!PointerMoved()) return;
  if (const int32_t row = RowUnderPointer(); row != 0) focus.item = row;
  if (PointerOver(kButtonX1, kDefaultsY1, kButtonX2, kDefaultsY1 + kButtonHeight)) focus.item = kDefaultsItem;
  if (PointerOver(kButtonX1, kBackY1, kButtonX2, kBackY1 + kButtonHeight)) focus.item = kBackItem;
}

// The player is choosing the row's key: the next key of the keyboard that may be chosen is taken,
// a key only a game pad or a touch screen has (its Back) gives up. Answers whether the choice is
// over.
bool TakeKey(int32_t row) {
  Dovorud::KeyPress press;
  while (Dovorud::ReadKeyPress(press)) {
    if (press.position != 0 && Dovorud::KeyCanBeChosen(press.position)) {
      ChooseActionKey(static_cast<std::size_t>(row - 1), press.position);
      return true;
    }
    if (press.position == 0 && press.virtualKey == Dovorud::VK_ESCAPE) return true;
  }
  return false;
}

// What the page's state is between passes.
struct Page {
  MenuFocus focus{.count = kBackItem};
  int32_t choosing = 0;
  bool mouseHeld = false;  // at the last look, while choosing
  bool defaultsState = false;
  bool backState = false;
  bool clickedDefaults = false;
  bool clickedBack = false;
};

RowsShown Shown(const Page& page) {
  RowsShown shown{page.focus.item, page.choosing, {}};
  for (std::size_t action = 0; action < kActions.size(); ++action) shown.keys[action] = ActionKey(action);
  return shown;
}

void StartChoosing(Page& page, int32_t row, bool byMouse) {
  page.choosing = row;
  page.focus.item = row;
  page.mouseHeld = byMouse;
  // The key that chose the row, held on, must not come back as the key chosen.
  Dovorud::FlushKeys();
}

// A pass while a row waits for its key: a key ends it, and so does a new click anywhere, which
// then counts as a click of its own.
void ChoosingPass(Page& page) {
  if (TakeKey(page.choosing)) {
    page.choosing = 0;
    // The key chosen, held on, means nothing to the page.
    Dovorud::FlushKeys();
    return;
  }
  const bool down = Dovorud::MouseLeft();
  if (down && !page.mouseHeld) page.choosing = 0;
  page.mouseHeld = down;
}

// Keys and clicks on the rows and buttons; answers whether the player leaves the page.
bool MenuPass(Page& page) {
  FollowPointer(page.focus);
  for (MenuCommand command = NextMenuCommand(page.focus); command != MENU_NONE; command = NextMenuCommand(page.focus)) {
    if (command == MENU_LEAVE) return true;
    if (command != MENU_ACTIVATE) continue;
    if (page.focus.item <= kRows) {
      StartChoosing(page, page.focus.item, false);
      return false;
    }
    bool& clicked = page.focus.item == kDefaultsItem ? page.clickedDefaults : page.clickedBack;
    const int32_t y = page.focus.item == kDefaultsItem ? kDefaultsY1 : kBackY1;
    const int32_t button = page.focus.item == kDefaultsItem ? kDefaultsButton : kBackButton;
    PressButton(kButtonX1, y, clicked, gBMP_button[button]);
  }
  CheckFocusButton(kButtonX1, kDefaultsY1, kButtonX2, kDefaultsY1 + kButtonHeight, page.focus.item == kDefaultsItem,
                   page.defaultsState, page.clickedDefaults, gBMP_button[kDefaultsButton]);
  CheckFocusButton(kButtonX1, kBackY1, kButtonX2, kBackY1 + kButtonHeight, page.focus.item == kBackItem, page.backState,
                   page.clickedBack, gBMP_button[kBackButton]);
  if (page.clickedBack) return true;
  if (page.clickedDefaults) {
    ChooseDefaultKeys();
    page.clickedDefaults = false;
    page.defaultsState = !page.defaultsState;  // the pressed look gives way at the next pass
  }
  if (const int32_t row = RowUnderPointer(); row != 0 && Dovorud::MouseLeft()) StartChoosing(page, row, true);
  return false;
}

}  // namespace

void LoopControls() {
  const Dovorud::SaveOnClose saveOnClose(WrPreferences);
  Page page;
  StartMenu(page.focus);
  RowsShown shown = Shown(page);
  DrawControlsScreen(shown);
  for (;;) {
    if (page.choosing != 0) {
      ChoosingPass(page);
    } else if (MenuPass(page)) {
      break;
    }
    if (const RowsShown now = Shown(page); now != shown) {
      shown = now;
      DrawRows(shown);
    }
    Dovorud::Wait(kPassMs);
  }
  Dovorud::Wait(kLeaveMs);
  WrPreferences();
}

}  // namespace RozoRuzavaZed
