# Colour symbols as a player meets them: a game without marks, the switch on the options
# screen, "preferences" holding it across a restart, and then a game whose cube and painted
# squares carry their colours' marks.
source "$(dirname "$0")/lib.sh"

# Sprint, so that ESC leads straight back to the title; no "preferences" yet: the game makes it.
e2e_prepare_data
e2e_settings 3

CAPTION="100 40 70 280"  # the game mode caption, which only the options screen shows
SWITCH="250 60 350 515"  # the symbols row's picture
# Blocks of 20 x 12 around the middles of the marks, W H X Y: on the cube's top as it starts on
# (4, 4) and once it stands on (4, 8), and on squares (4, 4) and (4, 5) that it painted.
CUBE_START="20 12 278 446"
CUBE_EAST="20 12 477 446"
SQUARE44="20 12 278 496"
SQUARE45="20 12 328 496"
EDGE=BBBBBB
ON48="526 527"  # the front-right corner of (4, 8), which only the cube's edge reaches

# Pixels of the marks' inks, pure black and pure white, which nothing else on the board has,
# in the block W H X Y.
ink_pixels() {
  local shot="$E2E_SHOTS/ink.png" x0 y0 x1 y1
  e2e_shot "$shot"
  read -r x0 y0 <<<"$(e2e_at "$3" "$4")"
  read -r x1 y1 <<<"$(e2e_at $(($3 + $1 - 1)) $(($4 + $2 - 1)))"
  convert "$shot" -crop "$((x1 - x0 + 1))x$((y1 - y0 + 1))+$x0+$y0" +repage -format %c histogram:info:- |
    awk '/#000000|#FFFFFF/ { n += $1 } END { print n + 0 }'
}

# A mark fills much of its block; a stray pixel does not count.
marked() {
  local ink
  ink=$(ink_pixels "$@")
  [ "$ink" -ge 40 ] || e2e_fail "no mark in the block $* ($ink pixels of ink)"
}

e2e_start
[ "$(head -1 "$E2E_DATA/preferences")" = "symbols = off" ] || e2e_fail "a new player's preferences: $(cat "$E2E_DATA/preferences")"
e2e_play
e2e_countdown_over
e2e_shot "$E2E_SHOTS/off.png"
ink=$(ink_pixels $CUBE_START)
[ "$ink" = 0 ] || e2e_fail "with symbols off the cube shows $ink pixels of ink"
e2e_press Escape "the title screen" e2e_shows_not 350 290 "$E2E_EMPTY"

title=$(e2e_sum $CAPTION)
e2e_click 350 450 "the options screen" e2e_changed $CAPTION "$title"
# By the keys, which the menus take once each press: a held mouse button would step a switch of
# two values on and off again. Down to the fourth row, whose left arrow then shows the focus.
e2e_move 20 740
for row in 2 3 4; do
  arrow="26 32 310 $((290 + 80 * (row - 1)))"
  before=$(e2e_sum $arrow)
  e2e_tap Down "the focus on row $row" e2e_changed $arrow "$before"
done
off=$(e2e_sum $SWITCH)
e2e_tap Right "the symbols switched on" e2e_changed $SWITCH "$off"
e2e_shot "$E2E_SHOTS/options-on.png"
options=$(e2e_sum $CAPTION)
e2e_click 350 710 "the title screen" e2e_changed $CAPTION "$options"
[ "$(head -1 "$E2E_DATA/preferences")" = "symbols = on" ] || e2e_fail "preferences are: $(cat "$E2E_DATA/preferences")"
e2e_click 350 610 "the end of the game" e2e_game_ended
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "quitting ended the game with status $E2E_STATUS"

# A new start reads the switch back.
e2e_start
e2e_play
e2e_countdown_over
marked $CUBE_START
e2e_press Right "the cube at the east edge" e2e_shows $ON48 $EDGE
e2e_shot "$E2E_SHOTS/on.png"
marked $CUBE_EAST
marked $SQUARE44
marked $SQUARE45

e2e_press Escape "the title screen" e2e_shows_not 350 290 "$E2E_EMPTY"
e2e_click 350 610 "the end of the game" e2e_game_ended
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "quitting ended the game with status $E2E_STATUS"
echo "PASS: symbols off by default, switched on in the options, kept across a restart, marks on cube and squares"
