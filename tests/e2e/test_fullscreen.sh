# Fullscreen on a display with no window manager, as on a bare X server, where nothing makes the
# window fullscreen: F11 leaves it as it is, the whole picture still shows in it, QUIT can be
# clicked, and the display file does not claim fullscreen. A start in fullscreen from the file
# goes back to the file's size, not to the picture's.
source "$(dirname "$0")/lib.sh"

# The top of the title picture and its second button (W H X Y); QUIT.
TOP="700 150 0 0"
TUTORIAL="250 60 225 340"
QUIT="350 610"
geometry() { xdotool getwindowgeometry "$E2E_WID" | sed -n 's/ *Geometry: //p'; }

# F11, then Down, which the game takes after it: once the focus shows on TUTORIAL, F11 has been
# handled.
f11() {
  local tutorial
  tutorial=$(e2e_sum $TUTORIAL)
  xdotool key F11 Down
  e2e_until "the focus on TUTORIAL after $1" e2e_changed $TUTORIAL "$tutorial"
}

# QUIT ends the game with status 0, and the display file then holds these lines.
quit_keeping() {
  e2e_click $QUIT "the end of the game by QUIT" e2e_game_ended
  e2e_wait_exit
  [ "$E2E_STATUS" = 0 ] || e2e_fail "QUIT ended the game with status $E2E_STATUS"
  [ "$(cat "$E2E_DATA/display")" = "$(printf '%s\n' "$@")" ] || e2e_fail "display file: $(cat "$E2E_DATA/display")"
}

e2e_prepare_data
e2e_start
[ "$(geometry)" = 700x750 ] || e2e_fail "the first start is $(geometry), not 700x750"
top=$(e2e_sum $TOP)
f11 "F11"
e2e_shot "$E2E_SHOTS/f11.png"
[ "$(geometry)" = 700x750 ] || e2e_fail "F11 made the window $(geometry)"
e2e_same $TOP "$top" || e2e_fail "after F11 the top of the picture is not where it was"
quit_keeping 700 750 0

# A start in fullscreen from a file with another size; F11 leaves fullscreen.
printf '900\n750\n1\n' >"$E2E_DATA/display"
e2e_start
[ "$(geometry)" = 900x750 ] || e2e_fail "the start in fullscreen is $(geometry), not 900x750"
f11 "F11 out of fullscreen"
e2e_shot "$E2E_SHOTS/left-fullscreen.png"
[ "$(geometry)" = 900x750 ] || e2e_fail "out of fullscreen the window is $(geometry), not 900x750"
e2e_same $TOP "$top" || e2e_fail "between bars the top of the picture is not where it belongs"
quit_keeping 900 750 0
echo "PASS: without a window manager F11 keeps the whole picture and QUIT in reach, and records no fullscreen; a start in fullscreen goes back to the saved size"
