/*
 * Builds the list of every picture entry, in the order the game loads them, pairing each file name
 * and size with a painter that runs only when that entry's draw is called. Add appends one entry.
 * AddMasked appends a picture plus a second entry that paints it again and turns it into a mask.
 * The other helpers expand small tables of kinds into several named variants. Each lambda copies
 * its table row by value, so entries stay usable after the temporary tables are gone, and the
 * order of calls in Catalog is the order of the returned list.
 */
#include "Catalog.h"

#include <array>
#include <utility>

#include "Painters.h"
#include "Palette.h"
#include "RozoRuzavaZed/Picture.h"
#include "RozoRuzavaZed/Signs.h"

namespace Pictures {

namespace {

constexpr int kLetterHeight = 23;
constexpr int kArrowWidth = 26;
constexpr int kArrowHeight = 32;

// Entries keep the order of the calls. Width and height are stored as given and are not compared
// here with what draw returns.
void Add(std::vector<PictureEntry>& list, std::string name, int width, int height, std::function<Canvas()> draw) {
  list.push_back({std::move(name), width, height, std::move(draw)});
}

// A picture and its mask, named "<name>" and "<name><maskSuffix>".
void AddMasked(std::vector<PictureEntry>& list, const std::string& name, const std::string& maskSuffix, int width,
               int height, Rgb background, const std::function<Canvas()>& draw) {
  Add(list, name, width, height, draw);
  // The mask entry holds its own copy of draw and paints the picture a second time when asked,
  // keeping only where it differs from background; e.g. "sound" gives "sound" and "soundmask".
  Add(list, name + maskSuffix, width, height, [draw, background] { return MaskOf(draw(), background); });
}

void AddDigits(std::vector<PictureEntry>& list) {
  constexpr std::array<const char*, 10> kNames = {"zero", "one", "two",   "three", "four",
                                                  "five", "six", "seven", "eight", "nine"};
  // One to nine, then zero, in both sizes.
  constexpr std::array<char, 10> kOrder = {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0'};
  for (const char digit : kOrder) {
    // kNames is indexed by the digit's value, so '1' gives "one" and '0' gives "zero"; kOrder only
    // sets the order of the entries.
    Add(list, kNames[static_cast<std::size_t>(digit - '0')], 21, 36, [digit] { return BigDigit(digit); });
  }
  for (const char digit : kOrder) {
    // Small digits are named by the character itself, e.g. "nr_small_7".
    Add(list, std::string("nr_small_") + digit, 14, 23, [digit] { return SmallDigit(digit); });
  }
}

void AddLetter(std::vector<PictureEntry>& list, char letter) {
  // Lowercases by offset, so 'C' becomes 'c' and the name "letter_c"; only 'A'..'Z' map to
  // letters, as LetterWidth also indexes by letter - 'A'.
  Add(list, std::string("letter_") + static_cast<char>(letter - 'A' + 'a'), LetterWidth(letter), kLetterHeight,
      [letter] { return Letter(letter); });
}

struct ButtonKind {
  const char* name;
  const char* label;
  Hue hue;
  // Where the game shows it over the title picture.
  int windowX;
  int windowY;
};

void AddButtons(std::vector<PictureEntry>& list, const std::vector<ButtonKind>& buttons) {
  const std::array<std::pair<const char*, Look>, 3> kLooks = {
      {{"_up", Look::UP}, {"_hover", Look::HOVER}, {"_down", Look::DOWN}}};
  // Each button yields three entries in the order up, hover, down, e.g. "play_up", "play_hover",
  // "play_down".
  for (const ButtonKind& button : buttons) {
    for (const auto& [suffix, look] : kLooks) {
      // An init-capture, as clang 14 (the fuzzing build's compiler) captures no structured binding.
      Add(list, std::string(button.name) + suffix, kPlateWidth, kPlateHeight,
          [button, look = look] { return Button(button.label, button.hue, look, button.windowX, button.windowY); });
    }
  }
}

struct PlateKind {
  const char* name;
  const char* label;
  Rgb light;
  Rgb dark;
  int level;
};

// Value plates of the options screen, all shown at x 350; `windowY` is the first row they appear
// in.
void AddPlates(std::vector<PictureEntry>& list, const std::vector<PlateKind>& plates, int windowY) {
  for (const PlateKind& plate : plates) {
    // The lambda copies the whole PlateKind, so the brace-built vector passed in may be gone
    // before draw runs.
    Add(list, plate.name, kPlateWidth, kPlateHeight,
        [plate, windowY] { return ValuePlate(plate.label, plate.light, plate.dark, plate.level, 350, windowY); });
  }
}

constexpr PlateKind HuePlate(const char* name, const char* label, Hue hue, int level) {
  // Light comes from Shade(1, hue) and dark from Shade(0, hue), so hued plates differ only in hue,
  // label and level.
  return {name, label, Shade(1, hue), Shade(0, hue), level};
}

void AddArrows(std::vector<PictureEntry>& list, const std::string& name, bool pointsLeft) {
  // Four entries per call: name, name_mask, name_hover and name_hover_mask, each 26 x 32; unlike
  // captions, the mask suffix keeps its underscore.
  AddMasked(list, name, "_mask", kArrowWidth, kArrowHeight, kMaskedBackground,
            [pointsLeft] { return Arrow(pointsLeft, false); });
  AddMasked(list, name + "_hover", "_mask", kArrowWidth, kArrowHeight, kMaskedBackground,
            [pointsLeft] { return Arrow(pointsLeft, true); });
}

void AddCaption(std::vector<PictureEntry>& list, const std::string& name, const char* text, int width) {
  // Captions are always 42 high, and their masks are named without a separator, e.g.
  // "controlsmask".
  AddMasked(list, name, "mask", width, 42, kMaskedBackground, [text, width] { return Caption(text, width, 42); });
}

}  // namespace

std::vector<PictureEntry> Catalog() {
  std::vector<PictureEntry> list;
  // Shapes is passed as the painter itself; its mask treats kPanel as the background, unlike the
  // arrows and captions.
  AddMasked(list, "tetrominos", "mask", 380, 140, kPanel, Shapes);
  AddDigits(list);
  // The letters come in pairs from both halves of the alphabet: a n, b o, ... m z.
  for (char letter = 'A'; letter <= 'M'; ++letter) {
    AddLetter(list, letter);
    // letter + 13 pairs each of A..M with N..Z, e.g. 'A' with 'N' and 'M' with 'Z', so all 26
    // letters are added.
    AddLetter(list, static_cast<char>(letter + 13));
  }
  Add(list, "letter_slash", 13, kLetterHeight, [] { return Sign("/", 13, kLetterHeight); });
  Add(list, "letter_exclam", 6, kLetterHeight, [] { return Sign("!", 6, kLetterHeight); });
  Add(list, "doubledot", 6, 36, [] { return Colon(36); });
  Add(list, "doubledot_small", 6, kLetterHeight, [] { return Colon(kLetterHeight); });
  Add(list, "cnrshadowtl", 14, 14, ShadowCorner);
  Add(list, "bdrshadowtop", 1, 13, ShadowTop);
  Add(list, "bdrshadowleft", 13, 1, ShadowLeft);
  Add(list, "line", 1, 1, ShadowLine);
  struct TabKind {
    const char* name;
    const char* label;
    int windowX;
  };
  for (const TabKind& tab : std::array<TabKind, 4>{{{"tabtimer", "TIME", 148},
                                                    {"tabscore", "SCORE", 338},
                                                    {"tablines", "LINES", 523},
                                                    {"tablevel", "LEVEL", 618}}}) {
    // The temporary array lives for the whole loop, and each row is copied into its lambda.
    Add(list, tab.name, 63, 18, [tab] { return Tab(tab.label, tab.windowX); });
  }
  Add(list, "gameover", 304, 77, [] { return Banner("GAME OVER", 304, 77, RED); });
  Add(list, "pause", 186, 77, [] { return Banner("PAUSE", 186, 77, YELLOW); });
  // The lambda's deduced return type is Canvas, so each draw returns a copy of the picture
  // TitleScreen keeps.
  Add(list, "titlescreen", RozoRuzavaZed::PICTURE_WIDTH, RozoRuzavaZed::PICTURE_HEIGHT, [] { return TitleScreen(); });
  Add(list, "background", RozoRuzavaZed::PICTURE_WIDTH, RozoRuzavaZed::PICTURE_HEIGHT, [] { return PlayBackground(); });
  AddButtons(list, {{"play", "PLAY", GREEN, 225, 260},
                    {"tut", "TUTORIAL", CYAN, 225, 340},
                    {"options", "OPTIONS", ORANGE, 225, 420},
                    {"highscores", "HIGHSCORES", YELLOW, 225, 500},
                    {"quit", "QUIT", RED, 225, 580},
                    {"back", "BACK", PURPLE, 225, 680}});
  AddCaption(list, "sound", "SOUND", 165);
  AddCaption(list, "music", "MUSIC", 154);
  // OFF has level 0, so its meter shows with no bar lit, and its dark colour lies halfway between
  // kEdge and kGrid; LOW to HIGH light one to three bars.
  AddPlates(list,
            {{"status_off", "OFF", kEdge, Mix(kEdge, kGrid, 0.5f), 0},
             HuePlate("status_low", "LOW", GREEN, 1),
             HuePlate("status_medium", "MEDIUM", YELLOW, 2),
             HuePlate("status_high", "HIGH", ORANGE, 3)},
            355);
  AddCaption(list, "mode", "MODE", 145);
  // Level -1 on every mode plate means no meter is drawn.
  AddPlates(list,
            {HuePlate("mode_marathon", "MARATHON", CYAN, -1), HuePlate("mode_3minrush", "3 MIN RUSH", ORANGE, -1),
             HuePlate("mode_sprint", "SPRINT", RED, -1), HuePlate("mode_practice", "PRACTICE", GREEN, -1)},
            275);
  struct CountdownKind {
    const char* name;
    const char* text;
    Hue hue;
  };
  for (const CountdownKind& count : std::array<CountdownKind, 4>{{{"countdown_one", "1", YELLOW},
                                                                  {"countdown_two", "2", ORANGE},
                                                                  {"countdown_three", "3", RED},
                                                                  {"countdown_go", "GO", GREEN}}}) {
    Add(list, count.name, 60, 60, [count] { return Countdown(count.text, count.hue); });
  }
  AddArrows(list, "arrow_left", true);
  AddArrows(list, "arrow_right", false);
  AddCaption(list, "symbols", "SYMBOLS", 215);
  AddPlates(list, {{"switch_off", "OFF", kEdge, Mix(kEdge, kGrid, 0.5f), -1}, HuePlate("switch_on", "ON", GREEN, -1)},
            515);
  for (const RozoRuzavaZed::SignPicture& sign : RozoRuzavaZed::kSignPictures) {
    // The one-character string is a temporary that lives until Sign returns, so its c_str stays
    // valid for the call.
    Add(list, std::string("sign_") + sign.name, sign.width, kLetterHeight,
        [sign] { return Sign(std::string(1, sign.sign).c_str(), sign.width, kLetterHeight); });
  }
  AddCaption(list, "controls", "CONTROLS", 250);
  // The change button sits at x 350 rather than 225, so its corners are taken from a different
  // part of the title picture.
  AddButtons(list, {{"change", "CHANGE", BLUE, 350, 595}, {"defaults", "DEFAULTS", GREEN, 225, 600}});
  return list;
}

}  // namespace Pictures
