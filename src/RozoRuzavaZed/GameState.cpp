/*
 * Holds the storage for the game's globals declared in GameState.h, each zero or empty until
 * start-up and play fill it, and the two helpers that start audio at the player's chosen levels.
 */
#include "RozoRuzavaZed/GameState.h"

#include "Music/Music.h"

namespace RozoRuzavaZed {

GameField gGamefld;
int32_t gLevel = 0;
int32_t gScore = 0;
int32_t gTimer = 0;
DateTime gTime_start;
DateTime gTime_prev;
DateTime gTime_now;
int32_t gLines_prev = 0;
int32_t gLines = 0;
Point3D gStart;
int32_t gGameMode = 0;
int32_t gMouseY = 0;
int32_t gMouseX = 0;
int32_t gSoundCheck = 0;
int32_t gMusicCheck = 0;
bool gSymbols = false;
GameTally gTally;
Arr<HighScoreTable, 1, 3> gHighScores;

Arr<Arr<uint32_t, 0, 9>, 0, 1> gBMP_nr;
Arr<uint32_t, 'A', 'Z'> gBMP_letter;
Arr<Arr<uint32_t, 0, 2>, 1, 8> gBMP_button;
Arr<uint32_t, 1, 4> gBMP_status;
Arr<uint32_t, 1, 4> gBMP_game_mode;
Arr<uint32_t, 1, 4> gBMP_countdown;
Arr<Arr<uint32_t, 0, 3>, 1, 2> gBMP_arrow;
uint32_t gBMP_bmp1 = 0, gBMP_bmp1mask = 0;
uint32_t gBMP_letter_slash = 0, gBMP_letter_exclam = 0, gBMP_doubledot = 0, gBMP_doubledot_small = 0;
uint32_t gBMP_cnrshadowtl = 0, gBMP_bdrshadowtop = 0, gBMP_bdrshadowleft = 0, gBMP_line = 0;
uint32_t gBMP_tabtimer = 0, gBMP_tabscore = 0, gBMP_tablines = 0, gBMP_tablevel = 0;
uint32_t gBMP_gameover = 0, gBMP_pause = 0, gBMP_titlescreen = 0, gBMP_background = 0;
uint32_t gBMP_sound = 0, gBMP_soundmask = 0, gBMP_music = 0, gBMP_musicmask = 0, gBMP_mode = 0, gBMP_modemask = 0;
uint32_t gBMP_symbols = 0, gBMP_symbolsmask = 0, gBMP_controls = 0, gBMP_controlsmask = 0;
Arr<uint32_t, 0, 127> gBMP_sign;
Arr<uint32_t, 1, 2> gBMP_switch;
// The audio handles start at 0, which Music treats as none, so any play before loading does
// nothing.
Arr<uint32_t, 1, 3> gMID;
Arr<uint32_t, 1, 3> gWAV;
uint32_t gMP3 = 0;

// The volume is set after the song starts. Neither this helper nor the next checks MusicOn or
// SoundOn, but at level 1 SongVolume is (1 - 1) × 20 = 0, and at level 3 it is 40.
void PlaySongAtLevel(uint32_t song, bool repeat) {
  Music::PlaySong(song, repeat);
  Music::SetSongVolume(song, SongVolume());
}

// Plays the sound once. At sound level 2, the default step gives 85 and the tick's step of 15
// gives 15.
void PlaySoundAtLevel(uint32_t sound, uint32_t step) {
  Music::PlaySound(sound, false);
  Music::SetSoundVolume(sound, SoundVolume(step));
}

}  // namespace RozoRuzavaZed
