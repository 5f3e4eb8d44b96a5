# A window made twice as large shows the board at 2x, and a click beside the cube rolls it; the
# next start opens the window at that size again. The screen is just large enough for a 2x
# window, too narrow for a first start at 2x.
E2E_SCREEN=1410x1560x24
source "$(dirname "$0")/lib.sh"

e2e_prepare_data
e2e_settings 3
# The cube's start square, (4, 4), and the one right of it; the board's panel: W H X Y.
SQ44="288 502"
SQ45="338 502"
BOARD="660 490 20 240"
geometry() { xdotool getwindowgeometry "$E2E_WID" | sed -n 's/ *Geometry: //p'; }
geometry_is() { [ "$(geometry)" = "$1" ]; }

e2e_start
[ "$(geometry)" = 700x750 ] || e2e_fail "the first start is $(geometry), not 700x750"
e2e_play
e2e_countdown_over
face=$(e2e_pixel $SQ44)

# Xvfb runs no window manager: the window takes the new size and place at once, and the game
# redraws the picture at 2x once its event says so. Only pixels on the screen can be read.
xdotool windowmove "$E2E_WID" 0 0 windowsize "$E2E_WID" 1400 1500
e2e_until "the window at 1400x1500" geometry_is 1400x1500
e2e_refit
[ "$(e2e_at $SQ44)" = "577 1005" ] || e2e_fail "square (4, 4) maps to $(e2e_at $SQ44), not 577 1005"
e2e_until "the cube's face at 2x" e2e_shows $SQ44 "$face"
e2e_shot "$E2E_SHOTS/2x.png"
# Sharp: the face's pixel (288, 502) is the 2 x 2 square at (576, 1004) of one colour.
for at in "576 1004" "577 1004" "576 1005"; do
  # shellcheck disable=SC2086
  [ "$("$E2E_X11_WINDOW" pixel "$E2E_WID" $at)" = "$face" ] || e2e_fail "the 2x pixel at $at is not the face's"
done

board=$(e2e_sum $BOARD)
e2e_click $SQ45 "a roll by the click at 2x" e2e_changed $BOARD "$board"
e2e_until "the cube off its start square" e2e_shows_not $SQ44 "$face"
e2e_shot "$E2E_SHOTS/rolled.png"

e2e_close_window
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "closing the window ended the game with status $E2E_STATUS"
[ "$(cat "$E2E_DATA/display")" = "$(printf '1400\n1500\n0')" ] || e2e_fail "display file: $(cat "$E2E_DATA/display")"

e2e_start
[ "$(geometry)" = 1400x1500 ] || e2e_fail "the next start is $(geometry), not 1400x1500"

# Far larger than any screen: the window comes back to the picture at 3x, the smallest whole
# factor that covers this screen, and shows it there.
# Pixels of the title picture, which every whole factor shows alike, and which show on the
# screen at 3x too.
title_pixels() { for at in "350 100" "100 50" "300 400" "460 500"; do e2e_pixel $at; done; }
title_pixels_are() { [ "$(title_pixels)" = "$1" ]; }
title=$(title_pixels)
xdotool windowsize "$E2E_WID" 32767 32767
e2e_until "the window held to 2100x2250" geometry_is 2100x2250
e2e_refit
e2e_until "the title at 3x" title_pixels_are "$title"
e2e_close_window
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "closing the window ended the game with status $E2E_STATUS"
[ "$(cat "$E2E_DATA/display")" = "$(printf '2100\n2250\n0')" ] || e2e_fail "display file: $(cat "$E2E_DATA/display")"
echo "PASS: resized to 2x the board shows sharp at 2x, a click rolls the cube, the next start keeps the size, no larger than 3x"
