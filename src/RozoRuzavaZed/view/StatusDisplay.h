// Timer, score, lines and level boxes; digits; the title buttons; text from letter pictures.
#pragma once

#include <cstdint>
#include <string_view>

namespace RozoRuzavaZed {

// The five title buttons stand one above the other; button k's top-left corner.
constexpr int32_t kMenuButtonX = 225;
constexpr int32_t MenuButtonY(int32_t k) { return 260 + 80 * (k - 1); }

int32_t FindNrOnPos(int32_t input, int32_t pos);
int32_t FindMagn(int32_t input);
void DrawNr(int32_t size, int32_t inputnr, int32_t pos, uint32_t x, uint32_t y);
void DrawBoxedNr(int32_t input, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void DrawTimer();
void DrawStatusBoxes();
void DrawMenuButtons();
// The small digits, which text and the tables draw, step this far.
constexpr int32_t kSmallDigitWidth = 14;

// Text in capitals, digits and the signs of US ASCII, 23 pixels high with its top-left corner at
// (x, y); other characters are left out. Answers where the text ends, where more text would go on.
int32_t DrawString(std::string_view str, int32_t x, int32_t y);
// How far DrawString steps for the text.
int32_t StringWidth(std::string_view str);
// Whether DrawString draws every character of the text.
bool CanDrawString(std::string_view str);

}  // namespace RozoRuzavaZed
