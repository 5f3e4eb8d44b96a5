# The window a player gets, captioned "ZANDoPLEX": on this 1024 x 800 screen a first start shows
# the picture at its own 700 x 750 (the largest whole factor that fits); closing it ends the game
# with status 0. Without a display the game says so and fails.
E2E_SCREEN=1024x800x24
source "$(dirname "$0")/lib.sh"

e2e_prepare_data
# Asked for X without one, and with no display of any kind and no driver asked for (as over ssh
# or from a service), where SDL would otherwise draw for nobody with the songs playing on.
no_display() {
  local status=0
  (cd "$E2E_HOME" && timeout "$E2E_TIMEOUT" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" \
    SDL_AUDIODRIVER=dummy "$E2E_BIN") >"$E2E_SHOTS/no-display.txt" 2>&1 || status=$?
  [ "$status" -ne 124 ] || e2e_fail "without a display ($*) the game ran on unseen"
  [ "$status" -ne 0 ] || e2e_fail "without a display ($*) the game exited with status 0"
  grep -qx "Can't create window." "$E2E_SHOTS/no-display.txt" || e2e_fail "no 'Can't create window.' message ($*)"
}
no_display SDL_VIDEODRIVER=x11
no_display
grep -q "no display found" "$E2E_SHOTS/no-display.txt" || e2e_fail "the message does not say why"

e2e_start
geometry=$(xdotool getwindowgeometry "$E2E_WID" | sed -n 's/ *Geometry: //p')
[ "$geometry" = 700x750 ] || e2e_fail "on a 1024x800 screen the first window is $geometry, not 700x750"
[ "$(xdotool getwindowname "$E2E_WID")" = ZANDoPLEX ] || e2e_fail "caption is not ZANDoPLEX"
e2e_shot "$E2E_SHOTS/title.png"

e2e_close_window
e2e_wait_exit
status=$E2E_STATUS
[ "$status" = 0 ] || e2e_fail "closing the window ended the game with status $status"
echo "PASS: window 700x750 on 1024x800 'ZANDoPLEX', closes with status 0, no display fails cleanly"
