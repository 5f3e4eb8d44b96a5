# A data folder the game cannot write to, as from the desktop's menu with no console to read:
# the game stops before its window opens, with status 1, and says why on the console and in a
# message box, with the file named and what to do. Closing the box ends the game. Nothing in
# the folder changes.
source "$(dirname "$0")/lib.sh"

# A player's every file, so the first write is the rewrite of "settings" at the start.
e2e_prepare_data
printf 'symbols = off\n' >"$E2E_DATA/preferences"
chmod 0500 "$E2E_DATA"
before=$(cd "$E2E_DATA" && ls -A && cat settings preferences highscores)
# Root may write anywhere; the game runs here without that right, as a player does.
as_player=()
[ "$(id -u)" = 0 ] && as_player=(setpriv --bounding-set=-dac_override,-dac_read_search,-fowner --)

e2e_start_display
(cd "$E2E_HOME" && SDL_AUDIODRIVER=dummy exec "${as_player[@]}" "$E2E_BIN") >"$E2E_SHOTS/console.txt" 2>&1 &
E2E_GAME_PID=$!
box_shown() { E2E_WID=$("$E2E_X11_WINDOW" titled ZANDoPLEX | head -n 1) && [ -n "$E2E_WID" ]; }
e2e_until "the message box" eval 'box_shown || e2e_game_ended'
e2e_game_ended && e2e_fail "the game ended without a box, saying: $(cat "$E2E_SHOTS/console.txt")"
e2e_shot "$E2E_SHOTS/message-box.png"
geometry=$(xdotool getwindowgeometry "$E2E_WID" | sed -n 's/.*Geometry: //p')
[ "$geometry" != "${E2E_WINDOW_SIZE/ /x}" ] || e2e_fail "the game's window opened, not a message box"

e2e_close_window
e2e_wait_exit
[ "$E2E_STATUS" = 1 ] || e2e_fail "the game ended with status $E2E_STATUS"
console=$(cat "$E2E_SHOTS/console.txt")
expected="ZANDoPLEX: cannot write the file \"settings\": Permission denied
The file is $E2E_DATA/settings.
Free some space on its disk, or make its folder writable for you,
then start the game again."
[[ "$console" == *"$expected"* ]] || e2e_fail "the console says: $console"
chmod 0700 "$E2E_DATA"
[ "$(cd "$E2E_DATA" && ls -A && cat settings preferences highscores)" = "$before" ] || e2e_fail "the data folder changed"

# A data folder that cannot even be made stops the game the same way (here without a display,
# so the words are on the console only).
status=0
(cd "$E2E_HOME" && env -u DISPLAY XDG_DATA_HOME=/dev/null/data SDL_AUDIODRIVER=dummy "$E2E_BIN") \
  >"$E2E_SHOTS/no-folder.txt" 2>&1 || status=$?
[ "$status" = 1 ] || e2e_fail "without a data folder the game ended with status $status"
grep -q '^ZANDoPLEX: cannot use the data folder "/dev/null/data/zandoplex": Not a directory$' \
  "$E2E_SHOTS/no-folder.txt" || e2e_fail "the console says: $(cat "$E2E_SHOTS/no-folder.txt")"
echo "PASS: a data folder the game cannot write or make stops it with status 1, said on the console and in a box"
