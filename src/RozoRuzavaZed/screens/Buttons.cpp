/*
 * Draws picture buttons and arrows and turns the pointer and clicks into effects. Each button has
 * a button_state flag the caller keeps between calls: a look is drawn only when hover or focus
 * differs from it, so a still pointer draws nothing. A click raises effect through PressButton;
 * arrows step a value through ClickArrow.
 */
#include "RozoRuzavaZed/screens/Buttons.h"

#include <algorithm>

#include "Dovorud/Dovorud.h"
#include "RozoRuzavaZed/GameState.h"

namespace RozoRuzavaZed {

namespace {

constexpr uint32_t kPressedMs = 100;
constexpr uint32_t kArrowStepMs = 200;

// A missing picture is handle 0, which draws nothing.
uint32_t PictureAt(std::span<const uint32_t> pictures, std::size_t index) {
  return index < pictures.size() ? pictures[index] : 0;
}

// With four pictures every look is a picture followed by its mask.
void DrawLook(std::span<const uint32_t> pictures, bool masked, std::size_t index, int32_t x, int32_t y) {
  if (masked) {
    Dovorud::DrawMaskBitmap(PictureAt(pictures, index), PictureAt(pictures, index + 1), x, y);
  } else {
    Dovorud::DrawBitmap(PictureAt(pictures, index), x, y);
  }
  Dovorud::UpdateWindow();
}

// The hover look or the normal one, and the state that says which is shown.
void ShowLook(int32_t x, int32_t y, bool hover, bool& button_state, std::span<const uint32_t> pictures) {
  const bool masked = pictures.size() == 4;
  button_state = hover;
  // Three pictures: hover is index 1. Four: hover is index 2 with its mask at 3, the normal look 0
  // with its mask at 1.
  DrawLook(pictures, masked, hover ? (masked ? 2 : 1) : 0, x, y);
}

}  // namespace

bool PointerOver(int32_t buttonx1, int32_t buttony1, int32_t buttonx2, int32_t buttony2) {
  return buttonx1 < gMouseX && gMouseX < buttonx2 && buttony1 < gMouseY && gMouseY < buttony2;
}

void PressButton(int32_t buttonx1, int32_t buttony1, bool& effect, std::span<const uint32_t> buttonBMP) {
  // Arrows repeat through ClickArrow's own pause; only picture buttons show being pressed.
  if (buttonBMP.size() != 4) {
    // Index 2, the down look, held kPressedMs before effect is raised.
    DrawLook(buttonBMP, false, 2, buttonx1, buttony1);
    Dovorud::Wait(kPressedMs);
  }
  effect = true;
}

void CheckButton(int32_t buttonx1, int32_t buttony1, int32_t buttonx2, int32_t buttony2, bool& button_state,
                 bool& effect, std::span<const uint32_t> buttonBMP) {
  const bool inside = PointerOver(buttonx1, buttony1, buttonx2, buttony2);
  if (inside != button_state) ShowLook(buttonx1, buttony1, inside, button_state, buttonBMP);
  // effect is raised on every call that finds the pointer inside while MouseLeft answers true.
  if (inside && Dovorud::MouseLeft()) PressButton(buttonx1, buttony1, effect, buttonBMP);
}

void CheckFocusButton(int32_t buttonx1, int32_t buttony1, int32_t buttonx2, int32_t buttony2, bool focused,
                      bool& button_state, bool& effect, std::span<const uint32_t> buttonBMP) {
  if (focused != button_state) ShowLook(buttonx1, buttony1, focused, button_state, buttonBMP);
  if (PointerOver(buttonx1, buttony1, buttonx2, buttony2) && Dovorud::MouseLeft()) {
    PressButton(buttonx1, buttony1, effect, buttonBMP);
  }
}

void ClickArrow(std::span<bool> change, int32_t start, int32_t& effect, std::span<const uint32_t> bitmap, int32_t x,
                int32_t y) {
  // At least one value, so the modulo below never divides by zero.
  const auto values = static_cast<int32_t>(std::max<std::size_t>(bitmap.size(), 1));
  for (int32_t side = 0; side < 2; ++side) {
    const auto flag = static_cast<std::size_t>(start + side);
    if (flag >= change.size() || !change[flag]) continue;
    effect += side == 0 ? -1 : 1;
    // Wraps into 1..values: with four pictures, 1 stepped left gives 0, ((0 - 1) % 4 + 4) % 4 + 1
    // = 4; 4 stepped right gives 5, which becomes 1.
    effect = ((effect - 1) % values + values) % values + 1;
    Dovorud::DrawBitmap(PictureAt(bitmap, static_cast<std::size_t>(effect - 1)), x, y);
    Dovorud::UpdateWindow();
    Dovorud::Wait(kArrowStepMs);
    // Each flag is cleared once handled, so one press steps once; both sides set in one call step
    // down, then up.
    change[flag] = false;
  }
}

}  // namespace RozoRuzavaZed
