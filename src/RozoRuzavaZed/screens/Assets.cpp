/*
 * Loads every picture, sound and song of the game from the asset folder into the global handle
 * tables. Pictures are numbered by the bitmap layer in load order, so LoadBitmapsCube's sequence
 * of calls fixes each handle: helpers load a digit set, the letters, a button's three looks or an
 * arrow's four pictures in a set order, and lists of single pictures go through LoadSingles in
 * list order. Sounds and songs go into gWAV, gMP3 and gMID by fixed index.
 */
#include "RozoRuzavaZed/screens/Assets.h"

#include <array>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "Dovorud/Dovorud.h"
#include "Music/Music.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/Picture.h"
#include "RozoRuzavaZed/Signs.h"
#include "RozoRuzavaZed/screens/Buttons.h"

namespace RozoRuzavaZed {

namespace {

// Set by SetAssetFolder; every asset path starts with it.
std::filesystem::path gAssetFolder;

// A file of the asset folder, by its name there ("bitmaps/line.bmp").
std::string AssetFile(const std::string& name) { return (gAssetFolder / name).string(); }

// The bitmap layer numbers pictures in load order, so every call below fixes one handle:
// the order of the calls is part of the game's data.
uint32_t LoadPicture(const std::string& name, uint32_t width, uint32_t height) {
  return Dovorud::LoadBitmap(AssetFile("bitmaps/" + name + ".bmp").c_str(), width, height);
}

uint32_t LoadSoundFile(const std::string& name) { return Music::LoadSound(AssetFile("sound/" + name).c_str()); }

uint32_t LoadSongFile(const std::string& name) { return Music::LoadSong(AssetFile("sound/" + name).c_str()); }

constexpr uint32_t kLetterHeight = 23;
// Plates for buttons, statuses, game modes and switches all have the button size, 250 x 60.
constexpr auto kPlateWidth = static_cast<uint32_t>(kButtonWidth);
constexpr auto kPlateHeight = static_cast<uint32_t>(kButtonHeight);

// Picture widths of the letters A..Z; the text drawer steps by its own advances.
// clang-format off
constexpr std::array<uint32_t, 26> kLetterWidths = {16, 16, 16, 17, 17, 17, 17, 19, 17,
                                                    17, 18, 17, 20, 17, 17, 17, 17, 17,
                                                    17, 17, 17, 17, 25, 18, 18, 17};
// clang-format on

void LoadDigits() {
  constexpr std::array<const char*, 9> kBigNames = {"one", "two",   "three", "four", "five",
                                                    "six", "seven", "eight", "nine"};
  // One to nine first, zero last, for both sizes.
  for (int digit = 1; digit <= 9; ++digit) {
    // Row 1 of gBMP_nr holds the big 21 x 36 digits, row 0 the small 14 x 23 ones, each at the
    // index of its digit.
    gBMP_nr[1][digit] = LoadPicture(kBigNames[static_cast<std::size_t>(digit - 1)], 21, 36);
  }
  gBMP_nr[1][0] = LoadPicture("zero", 21, 36);
  for (int digit = 1; digit <= 9; ++digit) {
    gBMP_nr[0][digit] = LoadPicture("nr_small_" + std::to_string(digit), 14, 23);
  }
  gBMP_nr[0][0] = LoadPicture("nr_small_0", 14, 23);
}

void LoadLetter(char letter) {
  // The file name uses the lower-case letter and the table is indexed by the letter itself: 'C'
  // loads letter_c, 16 wide.
  const std::string name = std::string("letter_") + static_cast<char>(letter - 'A' + 'a');
  gBMP_letter[letter] = LoadPicture(name, kLetterWidths[static_cast<std::size_t>(letter - 'A')], kLetterHeight);
}

void LoadLetters() {
  // The letters come in pairs from both halves of the alphabet: a n, b o, ... m z.
  for (char letter = 'A'; letter <= 'M'; ++letter) {
    LoadLetter(letter);
    LoadLetter(static_cast<char>(letter + 13));
  }
}

// The button's three looks into its row of gBMP_button.
void LoadButton(int button, const std::string& name) {
  // Index 0 up, 1 hover, 2 down: the places ShowLook and PressButton draw for a three-picture
  // button.
  constexpr std::array<const char*, 3> kLooks = {"_up", "_hover", "_down"};
  for (int look = 0; look <= 2; ++look) {
    gBMP_button[button][look] = LoadPicture(name + kLooks[static_cast<std::size_t>(look)], kPlateWidth, kPlateHeight);
  }
}

void LoadButtons() {
  constexpr std::array<const char*, 6> kButtonNames = {"play", "tut", "options", "highscores", "quit", "back"};
  // Rows 1..6 of gBMP_button in this order; back is row 6, kBackButton.
  for (int button = 1; button <= 6; ++button) LoadButton(button, kButtonNames[static_cast<std::size_t>(button - 1)]);
}

// Four pictures of one kind into slots 1..4.
void LoadFour(Arr<uint32_t, 1, 4>& slots, const std::array<const char*, 4>& names, uint32_t width, uint32_t height) {
  for (int i = 1; i <= 4; ++i) {
    slots[i] = LoadPicture(names[static_cast<std::size_t>(i - 1)], width, height);
  }
}

void LoadArrow(Arr<uint32_t, 0, 3>& slots, const std::string& name) {
  // Picture, mask, hover and hover mask: the four-picture layout the button code draws as masked
  // looks.
  slots[0] = LoadPicture(name, 26, 32);
  slots[1] = LoadPicture(name + "_mask", 26, 32);
  slots[2] = LoadPicture(name + "_hover", 26, 32);
  slots[3] = LoadPicture(name + "_hover_mask", 26, 32);
}

struct Single {
  uint32_t* slot;
  const char* name;
  uint32_t width;
  uint32_t height;
};

// Each picture into its slot in list order, which is also its handle order.
void LoadSingles(std::initializer_list<Single> pictures) {
  for (const Single& picture : pictures) {
    *picture.slot = LoadPicture(picture.name, picture.width, picture.height);
  }
}

}  // namespace

void SetAssetFolder(std::filesystem::path folder) { gAssetFolder = std::move(folder); }

void LoadBitmapsCube() {
  LoadSingles({{&gBMP_bmp1, "tetrominos", 380, 140}, {&gBMP_bmp1mask, "tetrominosmask", 380, 140}});
  LoadDigits();
  LoadLetters();
  LoadSingles({{&gBMP_letter_slash, "letter_slash", 13, kLetterHeight},
               {&gBMP_letter_exclam, "letter_exclam", 6, kLetterHeight},
               {&gBMP_doubledot, "doubledot", 6, 36},
               {&gBMP_doubledot_small, "doubledot_small", 6, kLetterHeight},
               {&gBMP_cnrshadowtl, "cnrshadowtl", 14, 14},
               {&gBMP_bdrshadowtop, "bdrshadowtop", 1, 13},
               {&gBMP_bdrshadowleft, "bdrshadowleft", 13, 1},
               {&gBMP_line, "line", 1, 1},
               {&gBMP_tabtimer, "tabtimer", 63, 18},
               {&gBMP_tabscore, "tabscore", 63, 18},
               {&gBMP_tablines, "tablines", 63, 18},
               {&gBMP_tablevel, "tablevel", 63, 18},
               {&gBMP_gameover, "gameover", 304, 77},
               {&gBMP_pause, "pause", 186, 77},
               {&gBMP_titlescreen, "titlescreen", PICTURE_WIDTH, PICTURE_HEIGHT},
               {&gBMP_background, "background", PICTURE_WIDTH, PICTURE_HEIGHT}});
  LoadButtons();
  // Sound, music, mode, symbols and controls each come as a picture and its mask, the picture
  // first.
  LoadSingles({{&gBMP_sound, "sound", 165, 42},
               {&gBMP_soundmask, "soundmask", 165, 42},
               {&gBMP_music, "music", 154, 42},
               {&gBMP_musicmask, "musicmask", 154, 42}});
  // Status pictures into slots 1..4 from off to high; the game modes below likewise from marathon
  // to practice.
  LoadFour(gBMP_status, {"status_off", "status_low", "status_medium", "status_high"}, kPlateWidth, kPlateHeight);
  LoadSingles({{&gBMP_mode, "mode", 145, 42}, {&gBMP_modemask, "modemask", 145, 42}});
  LoadFour(gBMP_game_mode, {"mode_marathon", "mode_3minrush", "mode_sprint", "mode_practice"}, kPlateWidth,
           kPlateHeight);
  // Countdown pictures 1..4: one, two, three, then go.
  LoadFour(gBMP_countdown, {"countdown_one", "countdown_two", "countdown_three", "countdown_go"}, 60, 60);
  // gBMP_arrow[1] is the left arrow, gBMP_arrow[2] the right.
  LoadArrow(gBMP_arrow[1], "arrow_left");
  LoadArrow(gBMP_arrow[2], "arrow_right");
  // Pictures that came later, after the first 108, so that those keep their handles.
  LoadSingles({{&gBMP_symbols, "symbols", 215, 42},
               {&gBMP_symbolsmask, "symbolsmask", 215, 42},
               {&gBMP_switch[1], "switch_off", kPlateWidth, kPlateHeight},
               {&gBMP_switch[2], "switch_on", kPlateWidth, kPlateHeight}});
  for (const SignPicture& sign : kSignPictures) {
    // One picture per entry of kSignPictures, in that order, at the entry's own width and the
    // letters' height.
    gBMP_sign[sign.sign] =
        LoadPicture(std::string("sign_") + sign.name, static_cast<uint32_t>(sign.width), kLetterHeight);
  }
  LoadSingles({{&gBMP_controls, "controls", 250, 42}, {&gBMP_controlsmask, "controlsmask", 250, 42}});
  // The change and defaults buttons take rows 7 and 8 of gBMP_button, loaded last.
  LoadButton(kChangeButton, "change");
  LoadButton(kDefaultsButton, "defaults");
}

void LoadSoundsCube() {
  // gWAV[1] is the sound FindAndUnlockLines plays when lines are made.
  gWAV[1] = LoadSoundFile("linemade.wav");
  gWAV[2] = LoadSoundFile("countdown_secs.wav");
  gWAV[3] = LoadSoundFile("countdown_go.wav");
  // The time-up mp3 is loaded as a sound, not a song.
  gMP3 = LoadSoundFile("timeup.mp3");
}

void LoadSongsCube() {
  gMID[1] = LoadSongFile("korvex_titlescreen.mid");
  gMID[2] = LoadSongFile("korvex_dance.mid");
  gMID[3] = LoadSongFile("korvex_gameover.mid");
}

}  // namespace RozoRuzavaZed
