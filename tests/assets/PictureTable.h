// The game's 112 pictures as the game must load them: file, size and the slot that keeps the
// handle, in load order, so that row i (from 0) is handle i + 1 when every file is there.
#pragma once

#include <cstdint>
#include <vector>

#include "RozoRuzavaZed/GameState.h"

// One picture the loader must fill: its path relative to the folder the game reads from, the width
// and height the file is expected to have, and the address of the global handle the loader writes
// into.
struct PictureRow {
  const char* file;
  int width;
  // Letters, small digits, slash, exclamation mark and the small colon are all 23 high, the text
  // height DrawString's header gives.
  int height;
  // Points at a game global, so tests can preset, read and compare slots by address; no two rows
  // may share one.
  uint32_t* slot;
};

// Rebuilt on each call from the addresses of the globals, in load order. With every file present
// one.bmp at row 2 gets handle 3, and zero.bmp comes after nine.bmp at row 11, so gBMP_nr[1][0]
// gets 12 though its index is 0. Letters load in pairs of a letter and the one thirteen places
// after it: A then N, B then O, up to M then Z.
inline std::vector<PictureRow> PictureRows() {
  using namespace RozoRuzavaZed;
  // Several sizes match the drawing code: small digits are 14 wide like kSmallDigitWidth; W, M and
  // H are 25, 20 and 19 wide like their steps in GlyphOf; big digits are 21 wide against the
  // timer's 23-pixel digit step, leaving 2 pixels between them; the 63-wide tabs sit at x2 - 62 in
  // DrawStatusNr; and the 250 by 60 buttons stand 80 apart in MenuButtonY, leaving 20 pixels
  // between them.
  return {
      {"bitmaps/tetrominos.bmp", 380, 140, &gBMP_bmp1},
      {"bitmaps/tetrominosmask.bmp", 380, 140, &gBMP_bmp1mask},
      {"bitmaps/one.bmp", 21, 36, &gBMP_nr[1][1]},
      {"bitmaps/two.bmp", 21, 36, &gBMP_nr[1][2]},
      {"bitmaps/three.bmp", 21, 36, &gBMP_nr[1][3]},
      {"bitmaps/four.bmp", 21, 36, &gBMP_nr[1][4]},
      {"bitmaps/five.bmp", 21, 36, &gBMP_nr[1][5]},
      {"bitmaps/six.bmp", 21, 36, &gBMP_nr[1][6]},
      {"bitmaps/seven.bmp", 21, 36, &gBMP_nr[1][7]},
      {"bitmaps/eight.bmp", 21, 36, &gBMP_nr[1][8]},
      {"bitmaps/nine.bmp", 21, 36, &gBMP_nr[1][9]},
      {"bitmaps/zero.bmp", 21, 36, &gBMP_nr[1][0]},
      {"bitmaps/nr_small_1.bmp", 14, 23, &gBMP_nr[0][1]},
      {"bitmaps/nr_small_2.bmp", 14, 23, &gBMP_nr[0][2]},
      {"bitmaps/nr_small_3.bmp", 14, 23, &gBMP_nr[0][3]},
      {"bitmaps/nr_small_4.bmp", 14, 23, &gBMP_nr[0][4]},
      {"bitmaps/nr_small_5.bmp", 14, 23, &gBMP_nr[0][5]},
      {"bitmaps/nr_small_6.bmp", 14, 23, &gBMP_nr[0][6]},
      {"bitmaps/nr_small_7.bmp", 14, 23, &gBMP_nr[0][7]},
      {"bitmaps/nr_small_8.bmp", 14, 23, &gBMP_nr[0][8]},
      {"bitmaps/nr_small_9.bmp", 14, 23, &gBMP_nr[0][9]},
      {"bitmaps/nr_small_0.bmp", 14, 23, &gBMP_nr[0][0]},
      {"bitmaps/letter_a.bmp", 16, 23, &gBMP_letter['A']},
      {"bitmaps/letter_n.bmp", 17, 23, &gBMP_letter['N']},
      {"bitmaps/letter_b.bmp", 16, 23, &gBMP_letter['B']},
      {"bitmaps/letter_o.bmp", 17, 23, &gBMP_letter['O']},
      {"bitmaps/letter_c.bmp", 16, 23, &gBMP_letter['C']},
      {"bitmaps/letter_p.bmp", 17, 23, &gBMP_letter['P']},
      {"bitmaps/letter_d.bmp", 17, 23, &gBMP_letter['D']},
      {"bitmaps/letter_q.bmp", 17, 23, &gBMP_letter['Q']},
      {"bitmaps/letter_e.bmp", 17, 23, &gBMP_letter['E']},
      {"bitmaps/letter_r.bmp", 17, 23, &gBMP_letter['R']},
      {"bitmaps/letter_f.bmp", 17, 23, &gBMP_letter['F']},
      {"bitmaps/letter_s.bmp", 17, 23, &gBMP_letter['S']},
      {"bitmaps/letter_g.bmp", 17, 23, &gBMP_letter['G']},
      {"bitmaps/letter_t.bmp", 17, 23, &gBMP_letter['T']},
      {"bitmaps/letter_h.bmp", 19, 23, &gBMP_letter['H']},
      {"bitmaps/letter_u.bmp", 17, 23, &gBMP_letter['U']},
      {"bitmaps/letter_i.bmp", 17, 23, &gBMP_letter['I']},
      {"bitmaps/letter_v.bmp", 17, 23, &gBMP_letter['V']},
      {"bitmaps/letter_j.bmp", 17, 23, &gBMP_letter['J']},
      {"bitmaps/letter_w.bmp", 25, 23, &gBMP_letter['W']},
      {"bitmaps/letter_k.bmp", 18, 23, &gBMP_letter['K']},
      {"bitmaps/letter_x.bmp", 18, 23, &gBMP_letter['X']},
      {"bitmaps/letter_l.bmp", 17, 23, &gBMP_letter['L']},
      {"bitmaps/letter_y.bmp", 18, 23, &gBMP_letter['Y']},
      {"bitmaps/letter_m.bmp", 20, 23, &gBMP_letter['M']},
      {"bitmaps/letter_z.bmp", 17, 23, &gBMP_letter['Z']},
      {"bitmaps/letter_slash.bmp", 13, 23, &gBMP_letter_slash},
      {"bitmaps/letter_exclam.bmp", 6, 23, &gBMP_letter_exclam},
      {"bitmaps/doubledot.bmp", 6, 36, &gBMP_doubledot},
      {"bitmaps/doubledot_small.bmp", 6, 23, &gBMP_doubledot_small},
      {"bitmaps/cnrshadowtl.bmp", 14, 14, &gBMP_cnrshadowtl},
      {"bitmaps/bdrshadowtop.bmp", 1, 13, &gBMP_bdrshadowtop},
      {"bitmaps/bdrshadowleft.bmp", 13, 1, &gBMP_bdrshadowleft},
      {"bitmaps/line.bmp", 1, 1, &gBMP_line},
      {"bitmaps/tabtimer.bmp", 63, 18, &gBMP_tabtimer},
      {"bitmaps/tabscore.bmp", 63, 18, &gBMP_tabscore},
      {"bitmaps/tablines.bmp", 63, 18, &gBMP_tablines},
      {"bitmaps/tablevel.bmp", 63, 18, &gBMP_tablevel},
      {"bitmaps/gameover.bmp", 304, 77, &gBMP_gameover},
      {"bitmaps/pause.bmp", 186, 77, &gBMP_pause},
      {"bitmaps/titlescreen.bmp", 700, 750, &gBMP_titlescreen},
      {"bitmaps/background.bmp", 700, 750, &gBMP_background},
      {"bitmaps/play_up.bmp", 250, 60, &gBMP_button[1][0]},
      {"bitmaps/play_hover.bmp", 250, 60, &gBMP_button[1][1]},
      {"bitmaps/play_down.bmp", 250, 60, &gBMP_button[1][2]},
      {"bitmaps/tut_up.bmp", 250, 60, &gBMP_button[2][0]},
      {"bitmaps/tut_hover.bmp", 250, 60, &gBMP_button[2][1]},
      {"bitmaps/tut_down.bmp", 250, 60, &gBMP_button[2][2]},
      {"bitmaps/options_up.bmp", 250, 60, &gBMP_button[3][0]},
      {"bitmaps/options_hover.bmp", 250, 60, &gBMP_button[3][1]},
      {"bitmaps/options_down.bmp", 250, 60, &gBMP_button[3][2]},
      {"bitmaps/highscores_up.bmp", 250, 60, &gBMP_button[4][0]},
      {"bitmaps/highscores_hover.bmp", 250, 60, &gBMP_button[4][1]},
      {"bitmaps/highscores_down.bmp", 250, 60, &gBMP_button[4][2]},
      {"bitmaps/quit_up.bmp", 250, 60, &gBMP_button[5][0]},
      {"bitmaps/quit_hover.bmp", 250, 60, &gBMP_button[5][1]},
      {"bitmaps/quit_down.bmp", 250, 60, &gBMP_button[5][2]},
      {"bitmaps/back_up.bmp", 250, 60, &gBMP_button[6][0]},
      {"bitmaps/back_hover.bmp", 250, 60, &gBMP_button[6][1]},
      {"bitmaps/back_down.bmp", 250, 60, &gBMP_button[6][2]},
      {"bitmaps/sound.bmp", 165, 42, &gBMP_sound},
      {"bitmaps/soundmask.bmp", 165, 42, &gBMP_soundmask},
      {"bitmaps/music.bmp", 154, 42, &gBMP_music},
      {"bitmaps/musicmask.bmp", 154, 42, &gBMP_musicmask},
      {"bitmaps/status_off.bmp", 250, 60, &gBMP_status[1]},
      {"bitmaps/status_low.bmp", 250, 60, &gBMP_status[2]},
      {"bitmaps/status_medium.bmp", 250, 60, &gBMP_status[3]},
      {"bitmaps/status_high.bmp", 250, 60, &gBMP_status[4]},
      {"bitmaps/mode.bmp", 145, 42, &gBMP_mode},
      {"bitmaps/modemask.bmp", 145, 42, &gBMP_modemask},
      {"bitmaps/mode_marathon.bmp", 250, 60, &gBMP_game_mode[1]},
      {"bitmaps/mode_3minrush.bmp", 250, 60, &gBMP_game_mode[2]},
      {"bitmaps/mode_sprint.bmp", 250, 60, &gBMP_game_mode[3]},
      {"bitmaps/mode_practice.bmp", 250, 60, &gBMP_game_mode[4]},
      {"bitmaps/countdown_one.bmp", 60, 60, &gBMP_countdown[1]},
      {"bitmaps/countdown_two.bmp", 60, 60, &gBMP_countdown[2]},
      {"bitmaps/countdown_three.bmp", 60, 60, &gBMP_countdown[3]},
      {"bitmaps/countdown_go.bmp", 60, 60, &gBMP_countdown[4]},
      {"bitmaps/arrow_left.bmp", 26, 32, &gBMP_arrow[1][0]},
      {"bitmaps/arrow_left_mask.bmp", 26, 32, &gBMP_arrow[1][1]},
      {"bitmaps/arrow_left_hover.bmp", 26, 32, &gBMP_arrow[1][2]},
      {"bitmaps/arrow_left_hover_mask.bmp", 26, 32, &gBMP_arrow[1][3]},
      {"bitmaps/arrow_right.bmp", 26, 32, &gBMP_arrow[2][0]},
      {"bitmaps/arrow_right_mask.bmp", 26, 32, &gBMP_arrow[2][1]},
      {"bitmaps/arrow_right_hover.bmp", 26, 32, &gBMP_arrow[2][2]},
      {"bitmaps/arrow_right_hover_mask.bmp", 26, 32, &gBMP_arrow[2][3]},
      {"bitmaps/symbols.bmp", 215, 42, &gBMP_symbols},
      {"bitmaps/symbolsmask.bmp", 215, 42, &gBMP_symbolsmask},
      {"bitmaps/switch_off.bmp", 250, 60, &gBMP_switch[1]},
      {"bitmaps/switch_on.bmp", 250, 60, &gBMP_switch[2]},
  };
}

// Pictures drawn through a mask: picture, mask.
struct MaskedPair {
  // A path exactly as PictureRows spells it, so the two lists can be matched by string.
  const char* picture;
  const char* mask;
};

// In every pair the mask's row directly follows its picture's row in PictureRows, with the same
// width and height: tetrominos.bmp and tetrominosmask.bmp, both 380 by 140, are rows 0 and 1.
inline std::vector<MaskedPair> MaskedPairs() {
  return {{"bitmaps/tetrominos.bmp", "bitmaps/tetrominosmask.bmp"},
          {"bitmaps/sound.bmp", "bitmaps/soundmask.bmp"},
          {"bitmaps/music.bmp", "bitmaps/musicmask.bmp"},
          {"bitmaps/mode.bmp", "bitmaps/modemask.bmp"},
          {"bitmaps/arrow_left.bmp", "bitmaps/arrow_left_mask.bmp"},
          {"bitmaps/arrow_left_hover.bmp", "bitmaps/arrow_left_hover_mask.bmp"},
          {"bitmaps/arrow_right.bmp", "bitmaps/arrow_right_mask.bmp"},
          {"bitmaps/arrow_right_hover.bmp", "bitmaps/arrow_right_hover_mask.bmp"},
          {"bitmaps/symbols.bmp", "bitmaps/symbolsmask.bmp"}};
}
