# A game as a player plays it: the title, a click on PLAY and the countdown, rolls by arrow
# keys and by a click beside the cube, a pause, ESC back to the title, and QUIT with status 0.
source "$(dirname "$0")/lib.sh"

# Sprint, so that ESC leads straight back to the title.
e2e_prepare_data
e2e_settings 3

# Centres of board squares (row, column) on screen, and of the title buttons.
SQ44="288 502"
SQ45="338 502"
SQ55="318 454"
SQ56="366 454"
PLAY="350 290"
QUIT="350 610"
EMPTY=2D2D2D

pixel_at() { e2e_pixel $1; }
# The game reads keys as held, as a player holds them: a tenth of a second, shorter than a roll.
press() {
  e2e_keydown "$1"
  sleep 0.1
  e2e_keyup "$1"
}
differs() { [ "$(pixel_at "$1")" != "$2" ]; }

e2e_start
e2e_move 20 740
e2e_shot "$E2E_SHOTS/title.png"
title_play=$(e2e_pixel 350 300)

# Hovering changes the button's picture.
e2e_move $PLAY
sleep 0.3
[ "$(e2e_pixel 350 300)" != "$title_play" ] || e2e_fail "the play button shows no hover picture"

e2e_click $PLAY
sleep 1.2
e2e_shot "$E2E_SHOTS/countdown.png"
# The game screen with the board: square (4, 5) is still empty during the countdown.
[ "$(pixel_at "$SQ45")" = $EMPTY ] || e2e_fail "square (4, 5) is not empty after the start"
countdown=$(e2e_pixel 350 390)
sleep 2.3
e2e_shot "$E2E_SHOTS/play.png"
[ "$(e2e_pixel 350 390)" != "$countdown" ] || e2e_fail "the countdown picture stayed after the countdown"
under_cube=$(pixel_at "$SQ44")

# RIGHT rolls the cube onto (4, 5); UP rolls it on to (5, 5). Both squares keep a colour.
press Right
sleep 0.4
press Up
sleep 0.4
e2e_shot "$E2E_SHOTS/rolled.png"
differs "$SQ44" $EMPTY || e2e_fail "the start square lost its colour"
differs "$SQ45" $EMPTY || e2e_fail "square (4, 5) took no colour"
[ "$(pixel_at "$SQ44")" != "$under_cube" ] || e2e_fail "the cube did not leave the start square"

# A click right of the cube rolls it east onto (5, 6); (5, 5) keeps the colour it took.
e2e_click $SQ56
sleep 0.4
e2e_move 20 740
sleep 0.2
e2e_shot "$E2E_SHOTS/clicked.png"
differs "$SQ55" $EMPTY || e2e_fail "the click did not roll the cube off (5, 5)"

# P pauses: the pause picture covers the board; P again brings the board back.
before_pause=$(e2e_pixel 333 440)
press p
sleep 0.6
e2e_shot "$E2E_SHOTS/paused.png"
[ "$(e2e_pixel 333 440)" != "$before_pause" ] || e2e_fail "no pause picture"
timer_paused=$(e2e_pixel 190 205)
sleep 1
[ "$(e2e_pixel 190 205)" = "$timer_paused" ] || e2e_fail "the timer ran during the pause"
press p
sleep 0.6
e2e_shot "$E2E_SHOTS/resumed.png"
[ "$(e2e_pixel 333 440)" = "$before_pause" ] || e2e_fail "the board did not come back after the pause"

# ESC leaves the sprint for the title screen.
press Escape
sleep 1
e2e_shot "$E2E_SHOTS/back_to_title.png"
[ "$(e2e_pixel 350 300)" = "$title_play" ] || e2e_fail "ESC did not lead back to the title"

e2e_click $QUIT
# Waited for in this shell: a command substitution cannot collect the status of the game.
e2e_wait_exit 10
status=$E2E_STATUS
[ "$status" = 0 ] || e2e_fail "QUIT ended the game with status $status"
echo "PASS: title, countdown, rolls by key and click, pause, ESC, quit"
