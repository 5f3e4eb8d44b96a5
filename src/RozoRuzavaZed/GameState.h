// The game's shared state: the board, the cube, colours, clock readings, the settings, the
// highscore tables and the asset handles, with songs and sounds played at the player's levels.
// Only the game thread touches any of it.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "Dovorud/DateTime.h"

namespace RozoRuzavaZed {

// A fixed array indexed First..Last, so that the model can keep its 1-based rows, columns,
// corners, faces and queue positions as they are.
template <typename T, int First, int Last>
struct Arr {
  static_assert(First <= Last);
  std::array<T, static_cast<std::size_t>(Last - First + 1)> items{};

  constexpr T& operator[](int i) {
    assert(i >= First && i <= Last);
    return items[static_cast<std::size_t>(i - First)];
  }
  constexpr const T& operator[](int i) const {
    assert(i >= First && i <= Last);
    return items[static_cast<std::size_t>(i - First)];
  }
  static constexpr int first() { return First; }
  static constexpr int last() { return Last; }
  static constexpr std::size_t size() { return static_cast<std::size_t>(Last - First + 1); }
  constexpr T* data() { return items.data(); }
  constexpr const T* data() const { return items.data(); }
  constexpr auto begin() { return items.begin(); }
  constexpr auto end() { return items.end(); }
  constexpr auto begin() const { return items.begin(); }
  constexpr auto end() const { return items.end(); }
  friend constexpr bool operator==(const Arr&, const Arr&) = default;
};

using Dovorud::DateTime;

// World space and screen.
struct Point3D {
  float x = 0, y = 0, z = 0;
  friend constexpr bool operator==(const Point3D&, const Point3D&) = default;
};
struct Point2DCard {
  uint32_t x = 0, y = 0;
  friend constexpr bool operator==(const Point2DCard&, const Point2DCard&) = default;
};
struct Point2DInt {
  int32_t x = 0, y = 0;
  friend constexpr bool operator==(const Point2DInt&, const Point2DInt&) = default;
};
using Matrix3X3 = Arr<Arr<float, 1, 3>, 1, 3>;
using Matrix3X1 = Arr<float, 1, 3>;

// One board square: its front-left corner, five projected outlines, colour and lock.
struct GameSqrRC {
  Point3D pt;
  Arr<Arr<Point2DCard, 1, 5>, 1, 5> polarr;
  uint32_t clr = 0;
  bool lock = false;
};
using GameField = Arr<Arr<GameSqrRC, 1, 8>, 1, 8>;  // [row][column]

// The board in world space, in the plane z = 0: square (i, j) has its front-left corner at
// x = kBoardLeft + kSquareSize (j - 1), y = kBoardFront + kSquareSize (i - 1). The cube is
// as large as a square.
constexpr float kBoardLeft = 500.0f;
constexpr float kBoardFront = 100.0f;
constexpr float kSquareSize = 60.0f;
constexpr float kBoardSize = 8 * kSquareSize;

// A square's index pair; -1 in a field means no square was found.
struct PosType {
  int32_t index1 = 0;  // row
  int32_t index2 = 0;  // column
  friend constexpr bool operator==(const PosType&, const PosType&) = default;
};

enum CardinalDirectionType : uint8_t { WEST = 0, NORTH = 1, EAST = 2, SOUTH = 3 };

using ColourARR = Arr<uint32_t, 1, 6>;

struct CubeRC {
  Arr<Point3D, 1, 8> pt3D;                 // corners in world space
  Arr<Point2DCard, 1, 8> pt2D;             // working space of the drawing code
  Arr<Arr<Point2DCard, 1, 5>, 1, 6> face;  // likewise
  ColourARR clr;                           // face colours; face f and 7 - f always match
  Arr<uint32_t, 1, 7> clrhistory;          // the colour queue
};

struct HighScoreType {
  Arr<char, 1, 5> name;  // NUL-terminated unless all five are used
  uint32_t score = 0;    // points, or hundredths of a second in sprint
};

// A mode's top ten, and after them the working slot, where a new score waits while it is ranked.
constexpr int32_t kHighscoreEntries = 10;
constexpr int32_t kWorkingSlot = kHighscoreEntries + 1;
using HighScoreTable = Arr<HighScoreType, 1, kWorkingSlot>;

// Fixed colours, 0x00BBGGRR.
constexpr uint32_t kEmptyColour = 0x2D2D2D;  // empty square, panel fill
constexpr uint32_t kGridColour = 0x444444;   // grid and outlines
constexpr uint32_t kEdgeColour = 0xBBBBBB;   // cube edges

// Values of gGameMode.
constexpr int32_t MARATHON = 1;
constexpr int32_t RUSH = 2;
constexpr int32_t SPRINT = 3;
constexpr int32_t PRACTICE = 4;
constexpr int32_t TUTORIAL = 5;

// What the game being played has done so far, for the player's statistics.
struct GameTally {
  uint32_t hundredthsPlayed = 0;          // pauses left out
  std::array<uint32_t, 7> blocks{};       // locked, by colour in table order
  std::array<uint32_t, 5> linesAtOnce{};  // clearances of one to five lines at once
};

// The game's globals.
extern GameTally gTally;
extern GameField gGamefld;
extern int32_t gLevel;
extern int32_t gScore;
extern int32_t gTimer;
extern DateTime gTime_start;
extern DateTime gTime_prev;
extern DateTime gTime_now;
extern int32_t gLines_prev;
extern int32_t gLines;
extern Point3D gStart;
extern int32_t gGameMode;
extern int32_t gMouseY;
extern int32_t gMouseX;
extern int32_t gSoundCheck;
extern int32_t gMusicCheck;
extern bool gSymbols;  // colour symbols: every colour also shows its block's shape
extern Arr<HighScoreTable, 1, 3> gHighScores;

// Asset handles, filled once at start-up.
extern Arr<Arr<uint32_t, 0, 9>, 0, 1> gBMP_nr;  // [0 small, 1 big][digit]
extern Arr<uint32_t, 'A', 'Z'> gBMP_letter;
extern Arr<Arr<uint32_t, 0, 2>, 1, 8> gBMP_button;  // [button][up, hover, down]
extern Arr<uint32_t, 1, 4> gBMP_status;
extern Arr<uint32_t, 1, 4> gBMP_game_mode;
extern Arr<uint32_t, 1, 4> gBMP_countdown;         // one, two, three, go
extern Arr<Arr<uint32_t, 0, 3>, 1, 2> gBMP_arrow;  // [left, right][picture, mask, hover, hover mask]
extern uint32_t gBMP_bmp1, gBMP_bmp1mask;
extern uint32_t gBMP_letter_slash, gBMP_letter_exclam, gBMP_doubledot, gBMP_doubledot_small;
extern uint32_t gBMP_cnrshadowtl, gBMP_bdrshadowtop, gBMP_bdrshadowleft, gBMP_line;
extern uint32_t gBMP_tabtimer, gBMP_tabscore, gBMP_tablines, gBMP_tablevel;
extern uint32_t gBMP_gameover, gBMP_pause, gBMP_titlescreen, gBMP_background;
extern uint32_t gBMP_sound, gBMP_soundmask, gBMP_music, gBMP_musicmask, gBMP_mode, gBMP_modemask;
extern uint32_t gBMP_symbols, gBMP_symbolsmask, gBMP_controls, gBMP_controlsmask;
// The signs of Signs.h, by their characters.
extern Arr<uint32_t, 0, 127> gBMP_sign;
// The pictures of a switch's values: off, on.
extern Arr<uint32_t, 1, 2> gBMP_switch;
extern Arr<uint32_t, 1, 3> gMID;  // title, game, game over
extern Arr<uint32_t, 1, 3> gWAV;  // line made, countdown second, countdown go
extern uint32_t gMP3;             // time up

// Songs are started, stopped and paused only while music is on (level 1 is off); the line
// sound plays only while sound is on.
inline bool MusicOn() { return gMusicCheck > 1; }
inline bool SoundOn() { return gSoundCheck > 1; }

// Volumes on the audio scale 0..255 at the player's levels: a song gets 20 a level above off,
// a sound 85, and the time-up tick only 15.
constexpr uint32_t kSongVolumeStep = 20;
constexpr uint32_t kSoundVolumeStep = 85;
constexpr uint32_t kTickVolumeStep = 15;
inline uint32_t SongVolume() { return static_cast<uint32_t>(gMusicCheck - 1) * kSongVolumeStep; }
inline uint32_t SoundVolume(uint32_t step) { return static_cast<uint32_t>(gSoundCheck - 1) * step; }

// Starts a song, or plays a sound once, at the player's level.
void PlaySongAtLevel(uint32_t song, bool repeat);
void PlaySoundAtLevel(uint32_t sound, uint32_t step = kSoundVolumeStep);

}  // namespace RozoRuzavaZed
