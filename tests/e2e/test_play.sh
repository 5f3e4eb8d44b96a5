# A game as a player plays it: the title, a click on PLAY and the countdown, rolls by arrow
# keys and by a click beside the cube, a pause, ESC back to the title, and QUIT with status 0.
source "$(dirname "$0")/lib.sh"

# Sprint, so that ESC leads straight back to the title.
e2e_prepare_data
e2e_settings 3

# Centres of board squares (row, column) on screen, and of the title buttons.
SQ44="288 502"
SQ45="338 502"
SQ58="462 454"
SQ87="351 327"
SQ88="395 327"
PLAY="350 290"
TUTORIAL="350 370"
QUIT="350 610"
# The board's panel: W H X Y.
BOARD="660 490 20 240"
# The timer's hundredths, W H X Y: they change every hundredth while the clock runs.
HUNDREDTHS="44 36 159 189"
# A held arrow key rolls the cube again in every pass, and the key is let go only some time
# after the window shows a roll: the arrows are held until the cube stands at the board's edge,
# where it rolls no further that way however late the key goes up. A held mouse button rolls
# the cube until it stands under the pointer. A roll has ended once the cube's edge is drawn at
# a corner of its new square that only the end of that roll reaches: the front-right corner of
# (4, 8) after rolls east, the back-left corner of (8, 8) after rolls north, the front-left
# corner of (8, 7) after a roll west.
EDGE=BBBBBB
ON48="526 527"
ON88="363 308"
ON87="339 347"

e2e_start
e2e_move 20 740
e2e_shot "$E2E_SHOTS/title.png"
title_tutorial=$(e2e_pixel 350 380)

# The focus starts on PLAY; it follows the pointer onto TUTORIAL, which shows its hover picture.
e2e_move $TUTORIAL
e2e_until "the tutorial button's hover picture" e2e_shows_not 350 380 "$title_tutorial"

e2e_play
e2e_shot "$E2E_SHOTS/countdown.png"
# The game screen with the board: square (4, 5) is still empty during the countdown.
[ "$(e2e_pixel $SQ45)" = $E2E_EMPTY ] || e2e_fail "square (4, 5) is not empty after the start"
e2e_countdown_over
e2e_shot "$E2E_SHOTS/play.png"
under_cube=$(e2e_pixel $SQ44)

# RIGHT rolls the cube from (4, 4) to the east edge, UP on to the north edge. Every square it
# rolls onto keeps a colour.
e2e_press Right "the cube at the east edge" e2e_shows $ON48 $EDGE
e2e_shows_not $SQ44 $E2E_EMPTY || e2e_fail "the start square lost its colour"
e2e_shows_not $SQ45 $E2E_EMPTY || e2e_fail "square (4, 5) took no colour"
e2e_shows_not $SQ44 "$under_cube" || e2e_fail "the cube did not leave the start square"
e2e_press Up "the cube at the north edge" e2e_shows $ON88 $EDGE
e2e_shot "$E2E_SHOTS/rolled.png"
e2e_shows_not $SQ58 $E2E_EMPTY || e2e_fail "square (5, 8) took no colour"

# A click left of the cube rolls it west onto (8, 7); (8, 8) keeps the colour it took.
board=$(e2e_sum $BOARD)
e2e_click $SQ87 "a roll by the click" e2e_changed $BOARD "$board"
e2e_until "the end of the roll by the click" e2e_shows $ON87 $EDGE
e2e_move 20 740
e2e_shot "$E2E_SHOTS/clicked.png"
e2e_shows_not $SQ88 $E2E_EMPTY || e2e_fail "the click did not roll the cube off (8, 8)"

# P pauses: the pause picture covers the board and the timer stands still; P again brings the
# board back.
before_pause=$(e2e_pixel 333 440)
pause_spot=$(e2e_sum 1 1 333 440)
e2e_tap p "the pause picture" e2e_changed 1 1 333 440 "$pause_spot"
timer_paused=$(e2e_sum $HUNDREDTHS)
e2e_shot "$E2E_SHOTS/paused.png"
e2e_same $HUNDREDTHS "$timer_paused" || e2e_fail "the timer ran during the pause"
e2e_tap p "the board after the pause" e2e_shows 333 440 "$before_pause"
e2e_shot "$E2E_SHOTS/resumed.png"

# ESC leaves the sprint for the title screen.
e2e_press Escape "the title screen" e2e_shows 350 380 "$title_tutorial"
e2e_shot "$E2E_SHOTS/back_to_title.png"

e2e_click $QUIT "the end of the game" e2e_game_ended
# Waited for in this shell: a command substitution cannot collect the status of the game.
e2e_wait_exit
status=$E2E_STATUS
[ "$status" = 0 ] || e2e_fail "QUIT ended the game with status $status"
echo "PASS: title, countdown, rolls by key and click, pause, ESC, quit"
