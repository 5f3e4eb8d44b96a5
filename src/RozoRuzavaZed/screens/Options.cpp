#include "RozoRuzavaZed/screens/Options.h"

#include <array>
#include <span>

#include "Dovorud/Dovorud.h"
#include "Music/Music.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/Buttons.h"
#include "RozoRuzavaZed/screens/ControlsScreen.h"
#include "RozoRuzavaZed/screens/MenuKeys.h"
#include "RozoRuzavaZed/screens/Preferences.h"
#include "RozoRuzavaZed/screens/Settings.h"

namespace RozoRuzavaZed {

namespace {

constexpr int32_t kBackX1 = 225, kBackY1 = 680, kBackX2 = kBackX1 + kButtonWidth, kBackY2 = kBackY1 + kButtonHeight;
constexpr int32_t kValueX = 350;
constexpr int32_t kRows = 4;  // game mode, music, sound, symbols: the rows with arrows
// The keys' focus goes over the rows, then the controls' button below them, then BACK.
constexpr int32_t kControlsItem = kRows + 1;
constexpr int32_t kBackItem = kRows + 2;
constexpr uint32_t kPassMs = 5;
constexpr uint32_t kLeaveMs = 100;

constexpr int32_t ArrowX(int32_t side) { return 310 + 300 * (side - 1); }
constexpr int32_t ArrowY(int32_t row) { return 290 + 80 * (row - 1); }
constexpr int32_t ValueY(int32_t row) { return 275 + 80 * (row - 1); }
constexpr int32_t CaptionY(int32_t row) { return 280 + 80 * (row - 1); }
constexpr int32_t kChangeX2 = kValueX + kButtonWidth, kChangeY1 = ValueY(kControlsItem),
                  kChangeY2 = kChangeY1 + kButtonHeight;

// The switch's pictures are off and on, values 1 and 2.
int32_t SwitchValue(bool on) { return on ? 2 : 1; }

void DrawOptionsScreen() {
  Dovorud::DrawBitmap(gBMP_titlescreen, 1, 1);
  Dovorud::DrawMaskBitmap(gBMP_mode, gBMP_modemask, 70, CaptionY(1));
  Dovorud::DrawMaskBitmap(gBMP_music, gBMP_musicmask, 70, CaptionY(2));
  Dovorud::DrawMaskBitmap(gBMP_sound, gBMP_soundmask, 70, CaptionY(3));
  Dovorud::DrawMaskBitmap(gBMP_symbols, gBMP_symbolsmask, 70, CaptionY(4));
  Dovorud::DrawMaskBitmap(gBMP_controls, gBMP_controlsmask, 70, CaptionY(kControlsItem));
  Dovorud::DrawBitmap(gBMP_button[kChangeButton][0], kValueX, kChangeY1);
  Dovorud::DrawBitmap(gBMP_game_mode[gGameMode], kValueX, ValueY(1));
  Dovorud::DrawBitmap(gBMP_status[gMusicCheck], kValueX, ValueY(2));
  Dovorud::DrawBitmap(gBMP_status[gSoundCheck], kValueX, ValueY(3));
  Dovorud::DrawBitmap(gBMP_switch[SwitchValue(gSymbols)], kValueX, ValueY(4));
  for (int32_t row = 1; row <= kRows; ++row) {
    for (int32_t side = 1; side <= 2; ++side) {
      Dovorud::DrawMaskBitmap(gBMP_arrow[side][0], gBMP_arrow[side][1], ArrowX(side), ArrowY(row));
    }
  }
  Dovorud::DrawBitmap(gBMP_button[kBackButton][0], kBackX1, kBackY1);
  Dovorud::UpdateWindow();
}

constexpr std::size_t ArrowFlag(int32_t row, int32_t side) {
  return static_cast<std::size_t>(2 * (row - 1) + (side - 1));
}

// Moving the pointer over a row's arrow takes the focus to the row; over a button, to the button.
void FollowPointer(MenuFocus& focus) {
  if (!PointerMoved()) return;
  if (PointerOver(kBackX1, kBackY1, kBackX2, kBackY2)) focus.item = kBackItem;
  if (PointerOver(kValueX, kChangeY1, kChangeX2, kChangeY2)) focus.item = kControlsItem;
  for (int32_t row = 1; row <= kRows; ++row) {
    for (int32_t side = 1; side <= 2; ++side) {
      if (PointerOver(ArrowX(side), ArrowY(row), ArrowX(side) + kArrowWidth, ArrowY(row) + kArrowHeight)) {
        focus.item = row;
      }
    }
  }
}

// Left and Right on a row are clicks on its arrows; Enter or Space on a button presses it; Esc
// leaves.
BackRequest ReadOptionsKeys(MenuFocus& focus, std::span<bool> change_option, bool& controls) {
  for (MenuCommand command = NextMenuCommand(focus); command != MENU_NONE; command = NextMenuCommand(focus)) {
    if (command == MENU_LEAVE) return BACK_AT_ONCE;
    if (command == MENU_ACTIVATE && focus.item == kBackItem) return BACK_PRESSED;
    if (command == MENU_ACTIVATE && focus.item == kControlsItem) controls = true;
    if ((command == MENU_LEFT || command == MENU_RIGHT) && focus.item <= kRows) {
      change_option[ArrowFlag(focus.item, command == MENU_LEFT ? 1 : 2)] = true;
    }
  }
  return BACK_NONE;
}

// What BACK keeps, and so does closing the window on this screen.
void SaveOptions() {
  WrSettings();
  WrPreferences();
}

}  // namespace

void LoopOptions() {
  // Closing the window on this screen keeps what it shows, as BACK does.
  const Dovorud::SaveOnClose saveOnClose(SaveOptions);
  MenuFocus focus{.count = kBackItem};
  StartMenu(focus);
  DrawOptionsScreen();
  bool clicked_back = false;
  bool back_state = false;
  bool clicked_controls = false;
  bool controls_state = false;
  std::array<bool, 2 * kRows> change_option{};
  std::array<bool, 2 * kRows> arrow_state{};
  for (;;) {
    FollowPointer(focus);
    bool controls = false;
    const BackRequest back = ReadOptionsKeys(focus, change_option, controls);
    if (back == BACK_AT_ONCE) break;
    CheckFocusButton(kValueX, kChangeY1, kChangeX2, kChangeY2, focus.item == kControlsItem, controls_state,
                     clicked_controls, gBMP_button[kChangeButton]);
    if (controls && !clicked_controls) PressButton(kValueX, kChangeY1, clicked_controls, gBMP_button[kChangeButton]);
    if (clicked_controls) {
      LoopControls();
      // Back from the controls as they were left: everything in its normal look, the focus on them.
      clicked_controls = controls_state = back_state = false;
      arrow_state = {};
      StartMenu(focus);
      focus.item = kControlsItem;
      DrawOptionsScreen();
    }
    CheckFocusButton(kBackX1, kBackY1, kBackX2, kBackY2, focus.item == kBackItem, back_state, clicked_back,
                     gBMP_button[kBackButton]);
    if (back == BACK_PRESSED && !clicked_back) PressButton(kBackX1, kBackY1, clicked_back, gBMP_button[kBackButton]);
    if (clicked_back) break;
    for (int32_t row = 1; row <= kRows; ++row) {
      for (int32_t side = 1; side <= 2; ++side) {
        const std::size_t n = ArrowFlag(row, side);
        CheckFocusButton(ArrowX(side), ArrowY(row), ArrowX(side) + kArrowWidth, ArrowY(row) + kArrowHeight,
                         focus.item == row, arrow_state[n], change_option[n], gBMP_arrow[side]);
      }
    }
    ClickArrow(change_option, 0, gGameMode, gBMP_game_mode, kValueX, ValueY(1));
    ClickArrow(change_option, 2, gMusicCheck, gBMP_status, kValueX, ValueY(2));
    ClickArrow(change_option, 4, gSoundCheck, gBMP_status, kValueX, ValueY(3));
    int32_t symbols = SwitchValue(gSymbols);
    ClickArrow(change_option, 6, symbols, gBMP_switch, kValueX, ValueY(4));
    gSymbols = symbols == SwitchValue(true);
    // The title song may be playing behind this screen; the level is heard at once.
    Music::SetSongVolume(gMID[1], SongVolume());
    Dovorud::Wait(kPassMs);
  }
  Dovorud::Wait(kLeaveMs);
  SaveOptions();
  Dovorud::DrawBitmap(gBMP_titlescreen, 1, 1);
}

}  // namespace RozoRuzavaZed
