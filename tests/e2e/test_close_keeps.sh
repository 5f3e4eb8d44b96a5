# Closing the window ends the game with status 0 and keeps what the player did on the screen it
# was closed on: the options as they stand, and a placed result with the letters typed so far.
source "$(dirname "$0")/lib.sh"

# Blocks of the screen, W H X Y: the caption of the options' game mode row and the mode's
# picture; the announcement box over the board and the name typed in it.
CAPTION="100 40 70 280"
MODE="250 60 350 275"
BOX="310 100 200 410"
NAME="260 25 225 462"

close_and_expect_status_0() {
  e2e_close_window
  e2e_wait_exit
  [ "$E2E_STATUS" = 0 ] || e2e_fail "closing the window $1 ended the game with status $E2E_STATUS"
}

# Options: the game mode one step on, to the rush, with a key press (a held arrow button would
# step on for as long as it is held), and the window closed.
e2e_start
title=$(e2e_sum $CAPTION)
e2e_click 350 450 "the options screen" e2e_changed $CAPTION "$title"
marathon=$(e2e_sum $MODE)
e2e_tap Right "the rush" e2e_changed $MODE "$marathon"
close_and_expect_status_0 "on the options screen"
expected=$(printf ' 2 Game Mode\r\n 3 Sound Volume\r\n 3 Music Volume\r\n')
[ "$(cat "$E2E_DATA/settings")" = "$expected" ] || e2e_fail "settings are: $(od -c "$E2E_DATA/settings")"

# A rush left at once places first on the empty table; a Z typed, and the window closed.
e2e_start
e2e_play
e2e_countdown_over
board=$(e2e_sum $BOX)
e2e_press Escape "the announcement" e2e_changed $BOX "$board"
announcement=$(e2e_sum $BOX)
e2e_until "the name entry" e2e_changed $BOX "$announcement"
entry=$(e2e_sum $NAME)
e2e_tap z "the Z typed" e2e_changed $NAME "$entry"
e2e_shot "$E2E_SHOTS/name-typed.png"
close_and_expect_status_0 "on the name entry"
line=$(sed -n 12p "$E2E_DATA/highscores" | tr -d '\r')
[ "$line" = "     0 Z" ] || e2e_fail "the first rush entry is '$line'"
echo "PASS: closing the window keeps the options as they stand and a result with its letters so far"
