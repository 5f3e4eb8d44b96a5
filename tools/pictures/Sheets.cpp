/*
 * Builds a contact sheet of every named picture and four window-sized previews of the game's
 * screens. ContactSheet scales each picture with ForSheet, places the cells in rows that wrap at
 * the sheet's width, then paints them with their names underneath. Each preview makes a Screen,
 * which starts from a black canvas and pastes pictures, plain or through a mask, at the game's
 * window coordinates. Screen finds pictures by name in the caller's vector, which it holds by
 * reference, so each name a preview draws must be in that vector.
 */
#include "Sheets.h"

#include <algorithm>
#include <string>

#include "Coverage.h"
#include "Palette.h"
#include "RozoRuzavaZed/Picture.h"
#include "Text.h"

namespace Pictures {

namespace {

constexpr Rgb kSheetGround = {70, 62, 86};

// Small pictures are shown larger, so their pixels can be judged; the full-window ones are
// shown at half size, as the previews show them whole.
Canvas ForSheet(const Canvas& picture) {
  const int extent = std::max(picture.Width(), picture.Height());
  // Window-sized pictures are halved by averaging each 2x2 block. Integer division drops an odd
  // last row or column: a 701-wide picture becomes 350 wide and reads source columns up to 699.
  if (extent > 400) {
    Canvas half(picture.Width() / 2, picture.Height() / 2);
    for (int y = 0; y < half.Height(); ++y) {
      for (int x = 0; x < half.Width(); ++x) {
        half.Set(x, y,
                 Mix(Mix(picture.At(2 * x, 2 * y), picture.At(2 * x + 1, 2 * y), 0.5f),
                     Mix(picture.At(2 * x, 2 * y + 1), picture.At(2 * x + 1, 2 * y + 1), 0.5f), 0.5f));
      }
    }
    return half;
  }
  // A 16x16 picture is shown at 4x (64x64), one up to 40 pixels at 2x, and anything from 41 to 400
  // pixels at its own size.
  const int factor = extent <= 16 ? 4 : extent <= 40 ? 2 : 1;
  Canvas large(picture.Width() * factor, picture.Height() * factor);
  for (int y = 0; y < large.Height(); ++y) {
    for (int x = 0; x < large.Width(); ++x) {
      // Nearest neighbour: x / factor repeats each source pixel `factor` times, so pixel edges
      // stay sharp.
      large.Set(x, y, picture.At(x / factor, y / factor));
    }
  }
  return large;
}

// A window-sized screen that draws pictures by file name, as the game does by handle.
class Screen {
 public:
  // The pictures are held by reference, so the vector must outlive the Screen.
  explicit Screen(const std::vector<Drawn>& pictures)
      : pictures_(pictures), canvas_(RozoRuzavaZed::PICTURE_WIDTH, RozoRuzavaZed::PICTURE_HEIGHT, kBlack) {}

  const Canvas& Result() const { return canvas_; }

  void Draw(const std::string& name, int x, int y) { canvas_.Paste(Find(name), x, y); }

  void DrawMasked(const std::string& name, const std::string& mask, int x, int y) {
    const Canvas& picture = Find(name);
    const Canvas& cut = Find(mask);
    for (int row = 0; row < picture.Height(); ++row) {
      for (int col = 0; col < picture.Width(); ++col) {
        // Only mask pixels that are exactly white let the picture through. Every other pixel
        // leaves the screen as it was, so the mask must be at least as large as the picture.
        if (cut.At(col, row) == kWhite) {
          canvas_.Set(x + col, y + row, picture.At(col, row));
        }
      }
    }
  }

  // The sunken panel, piece by piece as the game lays it.
  void ShadowRect(int x1, int y1, int x2, int y2) {
    // The rectangle is inclusive on both ends, hence the + 1.
    canvas_.FillRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1, kPanel);
    Draw("cnrshadowtl", x1, y1);
    for (int x = x1; x <= x2; ++x) {
      // The first 14 columns, and below the first 14 rows, are left to the corner piece drawn
      // above.
      if (x >= x1 + 14) {
        Draw("bdrshadowtop", x, y1);
      }
      // The bottom row takes the line at every x up to x2, and the right column stops at y2 - 1,
      // so the shared corner pixel is drawn only once.
      Draw("line", x, y2);
    }
    for (int y = y1; y <= y2 - 1; ++y) {
      if (y >= y1 + 14) {
        Draw("bdrshadowleft", x1, y);
      }
      Draw("line", x2, y);
    }
  }

  // Capitals become lower-case picture names such as "letter_a" and advance by their own widths.
  // Characters with no case here, such as digits or lower case, draw nothing and do not move on.
  // For example, "ESC:" advances 18 + 18 + 18 + 8 = 62 pixels.
  void String(const std::string& text, int x, int y) {
    for (const char c : text) {
      if (c >= 'A' && c <= 'Z') {
        Draw(std::string("letter_") + static_cast<char>(c - 'A' + 'a'), x, y);
        x += c == 'W' ? 25 : c == 'M' ? 20 : c == 'H' ? 19 : 18;
      } else if (c == '!' || c == ':') {
        Draw(c == '!' ? "letter_exclam" : "doubledot_small", x, y);
        x += 8;
      } else if (c == '/') {
        Draw("letter_slash", x, y);
        x += 13;
      } else if (c == ' ') {
        x += 13;
      }
    }
  }

  // Right-aligned digits, `step` apart, ending at `right`.
  void Number(int value, bool big, int right, int y) {
    const int step = big ? 23 : 14;
    int x = right - (big ? 21 : 14);
    // The do-while draws a single digit for 0. For 305 small with `right` 610, the 5 is drawn at
    // 596, the 0 at 582 and the 3 at 568.
    do {
      Draw(Digit(value % 10, big), x, y);
      value /= 10;
      x -= step;
    } while (value > 0);
  }

  void BoxedNumber(int value, int x1, int y1, int x2, int y2, const std::string& tab) {
    ShadowRect(x1, y1, x2, y2);
    // This makes `right` x2 - 7, so the last big digit starts 28 pixels in from x2. The tab sits
    // at the fixed height 162 whatever y1 is.
    Number(value, true, x2 - 5 - 23 + 21, y1 + 9);
    Draw(tab, x2 - 62, 162);
  }

  // `digit` must be 0 to 9. Big digits are named by word, small ones "nr_small_" with the digit.
  static std::string Digit(int digit, bool big) {
    static const char* const kBig[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    return big ? kBig[digit] : "nr_small_" + std::to_string(digit);
  }

 private:
  // A linear search in which the first picture with the name wins. The name must be present,
  // because the result is dereferenced without a check.
  const Canvas& Find(const std::string& name) const {
    return std::find_if(pictures_.begin(), pictures_.end(), [&name](const Drawn& d) { return d.name == name; })
        ->picture;
  }

  const std::vector<Drawn>& pictures_;
  Canvas canvas_;
};

Canvas TitlePreview(const std::vector<Drawn>& pictures) {
  Screen screen(pictures);
  screen.Draw("titlescreen", 1, 1);
  const char* const kButtons[] = {"play_up", "tut_hover", "options_up", "highscores_down", "quit_up"};
  // Buttons stand 80 pixels apart, and their names mix up, hover and down looks so that every look
  // can be seen.
  for (int k = 0; k < 5; ++k) {
    screen.Draw(kButtons[k], 225, 260 + 80 * k);
  }
  return screen.Result();
}

Canvas OptionsPreview(const std::vector<Drawn>& pictures) {
  Screen screen(pictures);
  screen.Draw("titlescreen", 1, 1);
  screen.DrawMasked("mode", "modemask", 70, 280);
  screen.DrawMasked("music", "musicmask", 70, 360);
  screen.DrawMasked("sound", "soundmask", 70, 440);
  screen.DrawMasked("symbols", "symbolsmask", 70, 520);
  screen.DrawMasked("controls", "controlsmask", 70, 600);
  screen.Draw("mode_3minrush", 350, 275);
  screen.Draw("status_medium", 350, 355);
  screen.Draw("status_off", 350, 435);
  screen.Draw("switch_on", 350, 515);
  screen.Draw("change_hover", 350, 595);
  for (int row = 0; row < 4; ++row) {
    const bool hover = row == 1;
    // Only the second row shows the hover arrow and its own mask.
    screen.DrawMasked(hover ? "arrow_left_hover" : "arrow_left", hover ? "arrow_left_hover_mask" : "arrow_left_mask",
                      310, 290 + 80 * row);
    screen.DrawMasked("arrow_right", "arrow_right_mask", 610, 290 + 80 * row);
  }
  screen.Draw("back_up", 225, 680);
  return screen.Result();
}

Canvas HighscoresPreview(const std::vector<Drawn>& pictures) {
  Screen screen(pictures);
  screen.Draw("titlescreen", 1, 1);
  screen.Draw("mode_marathon", 235, 223);
  screen.DrawMasked("arrow_left", "arrow_left_mask", 195, 238);
  screen.DrawMasked("arrow_right_hover", "arrow_right_hover_mask", 495, 238);
  screen.ShadowRect(50, 300, 650, 620);
  const char* const kNames[] = {"ANNA", "WIM", "MAX", "HUGO", "ZOE", "JAQUI", "KEVIN", "BOB", "FRED", "XYLO"};
  for (int r = 0; r < 10; ++r) {
    screen.String(kNames[r], 75, 315 + 30 * r);
    // Scores fall with the rank: 98765 for the first row down to 9876 for the tenth.
    screen.Number(98765 / (r + 1), false, 610, 315 + 30 * r);
  }
  screen.Draw("back_hover", 225, 650);
  return screen.Result();
}

Canvas PlayPreview(const std::vector<Drawn>& pictures) {
  Screen screen(pictures);
  screen.Draw("background", 1, 1);
  screen.ShadowRect(420, 14, 680, 154);
  screen.String("ESC:", 430, 27);
  screen.String("BACK TO MENU", 430, 52);
  screen.String("P/PAUSE:", 430, 90);
  screen.String("PAUSE GAME", 430, 115);
  screen.ShadowRect(20, 14, 400, 154);
  screen.DrawMasked("tetrominos", "tetrominosmask", 20, 14);
  // Timer 02:03:45, then the other three boxes.
  screen.ShadowRect(20, 180, 210, 232);
  screen.Draw("tabtimer", 148, 162);
  // Six big digits with colons at 82 and 146 between each pair, read as 02:03:45.
  const int kTimer[] = {0, 2, 0, 3, 4, 5};
  const int kTimerX[] = {31, 54, 95, 118, 159, 182};
  for (int i = 0; i < 6; ++i) {
    screen.Draw(Screen::Digit(kTimer[i], true), kTimerX[i], 189);
  }
  screen.Draw("doubledot", 82, 189);
  screen.Draw("doubledot", 146, 189);
  screen.BoxedNumber(1234567, 225, 180, 400, 232, "tabscore");
  screen.BoxedNumber(18, 480, 180, 585, 232, "tablines");
  screen.BoxedNumber(3, 600, 180, 680, 232, "tablevel");
  screen.ShadowRect(20, 240, 680, 730);
  screen.Draw("countdown_three", 320, 360);
  screen.Draw("countdown_go", 319, 440);
  screen.Draw("gameover", 200, 520);
  screen.Draw("pause", 240, 620);
  return screen.Result();
}

}  // namespace

Canvas ContactSheet(const std::vector<Drawn>& pictures) {
  constexpr int kSheetWidth = 1500;
  constexpr int kPad = 12;
  // First the cells are placed in rows, then painted.
  struct Cell {
    Canvas shown;
    Ink name;
    int x, y;
  };
  std::vector<Cell> cells;
  int x = kPad, y = kPad, rowHeight = 0;
  for (const Drawn& d : pictures) {
    // Names are drawn at 9 points, and a cell is as wide as the larger of its picture and its
    // name.
    Cell cell{ForSheet(d.picture), RenderText(Face::SANS, 9, d.name), 0, 0};
    const int w = std::max(cell.shown.Width(), cell.name.shape.width);
    const int h = cell.shown.Height() + 4 + cell.name.shape.height;
    // A cell that would reach past the right padding starts a new row below the tallest cell of
    // the current one.
    if (x + w > kSheetWidth - kPad) {
      x = kPad;
      y += rowHeight + kPad;
      rowHeight = 0;
    }
    cell.x = x;
    cell.y = y;
    cells.push_back(std::move(cell));
    x += w + kPad;
    rowHeight = std::max(rowHeight, h);
  }
  // The sheet's height is known only after every cell has been placed, which is why placing and
  // painting are separate passes.
  Canvas sheet(kSheetWidth, y + rowHeight + kPad, kSheetGround);
  for (const Cell& cell : cells) {
    sheet.Paste(cell.shown, cell.x, cell.y);
    Paint(sheet, cell.name.shape, cell.x, cell.y + cell.shown.Height() + 4, kWhite);
  }
  return sheet;
}

std::vector<std::pair<std::string, Canvas>> Previews(const std::vector<Drawn>& pictures) {
  // The names become part of the file names main writes, as "preview-title.bmp" and so on.
  return {{"title", TitlePreview(pictures)},
          {"options", OptionsPreview(pictures)},
          {"highscores", HighscoresPreview(pictures)},
          {"play", PlayPreview(pictures)}};
}

}  // namespace Pictures
