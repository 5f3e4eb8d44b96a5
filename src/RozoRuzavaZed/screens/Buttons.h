// Pictures that behave like buttons, and arrows that step a setting through its values.
#pragma once

#include <cstdint>
#include <span>

namespace RozoRuzavaZed {

// Picture buttons, those of gBMP_button, are this large.
constexpr int32_t kButtonWidth = 250;
constexpr int32_t kButtonHeight = 60;
// An arrow answers the pointer in a rectangle taller than its 26 x 32 picture.
constexpr int32_t kArrowWidth = 26;
constexpr int32_t kArrowHeight = 42;
// The back button of the options and highscore screens: its row of gBMP_button; then the button
// to the controls on the options screen, and the controls' button that puts the keys back.
constexpr int32_t kBackButton = 6;
constexpr int32_t kChangeButton = 7;
constexpr int32_t kDefaultsButton = 8;

// The pointer (gMouseX, gMouseY) is strictly inside the rectangle.
bool PointerOver(int32_t buttonx1, int32_t buttony1, int32_t buttonx2, int32_t buttony2);
// buttonBMP holds three pictures (up, hover, down) or four (picture, mask, hover, hover mask).
void CheckButton(int32_t buttonx1, int32_t buttony1, int32_t buttonx2, int32_t buttony2, bool& button_state,
                 bool& effect, std::span<const uint32_t> buttonBMP);
// A button the keys can reach too: it shows its hover look exactly while it has the focus, and a
// click on it counts as with CheckButton, wherever the focus is.
void CheckFocusButton(int32_t buttonx1, int32_t buttony1, int32_t buttonx2, int32_t buttony2, bool focused,
                      bool& button_state, bool& effect, std::span<const uint32_t> buttonBMP);
// What a click does to the button: a picture button shows its pressed look for a moment; then
// effect is raised.
void PressButton(int32_t buttonx1, int32_t buttony1, bool& effect, std::span<const uint32_t> buttonBMP);
// The arrow pair at change[start] (left) and change[start + 1] (right) steps effect down or up
// through 1..the number of pictures, wrapping at both ends, and shows the picture of the new value.
void ClickArrow(std::span<bool> change, int32_t start, int32_t& effect, std::span<const uint32_t> bitmap, int32_t x,
                int32_t y);

}  // namespace RozoRuzavaZed
