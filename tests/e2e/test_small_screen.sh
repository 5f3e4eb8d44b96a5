# A first start on a 1366 x 768 screen: the window is scaled down so the whole of it is on the
# screen, and a click on PLAY where the scaled picture shows it starts a game.
E2E_SCREEN=1366x768x24
source "$(dirname "$0")/lib.sh"

e2e_prepare_data
e2e_start
eval "$(xdotool getwindowgeometry --shell "$E2E_WID" | grep -E '^(X|Y|WIDTH|HEIGHT)=-?[0-9]+$')"
[ "$WIDTH" -lt 700 ] && [ "$HEIGHT" -lt 750 ] || e2e_fail "the window is ${WIDTH}x$HEIGHT, not scaled down"
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1366 ] && [ $((Y + HEIGHT)) -le 768 ] ||
  e2e_fail "the window at $X,$Y, ${WIDTH}x$HEIGHT, is not all on the 1366x768 screen"
e2e_shot "$E2E_SHOTS/title.png"

read -r play_x play_y < <(e2e_at 350 290)
[ "$play_x $play_y" != "350 290" ] || e2e_fail "PLAY is where it is at 1x"
e2e_play
e2e_countdown_over
e2e_shot "$E2E_SHOTS/play.png"
# The bottom of the board, which a 750-row window would cut off here, is on the screen.
e2e_shows 350 700 "$E2E_EMPTY" || e2e_fail "the bottom of the board's panel does not show"
echo "PASS: on 1366x768 the window (${WIDTH}x$HEIGHT) fits and PLAY at ($play_x, $play_y) starts a game"
