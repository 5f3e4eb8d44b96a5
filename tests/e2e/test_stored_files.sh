# The player's two files at start-up: "settings" kept in a folder of the player's own behind a
# link is rewritten there and stays a link; a "highscores" the game cannot read whole is kept
# as "highscores.damaged" before it is rewritten, and the console says so.
source "$(dirname "$0")/lib.sh"

e2e_prepare_data
mkdir "$E2E_DATA/kept"
printf '2 Game Mode\r\n4 Sound Volume\r\n1 Music Volume\r\n' >"$E2E_DATA/kept/settings"
ln -sf kept/settings "$E2E_DATA/settings"
damaged=$'1\r\n   900 ABCDEFGH\r\n   800 BEN\r\n'
printf '%s' "$damaged" >"$E2E_DATA/highscores"

e2e_start
[ -L "$E2E_DATA/settings" ] || e2e_fail "settings is no longer a link"
[ "$(cat "$E2E_DATA/kept/settings")" = $' 2 Game Mode\r\n 4 Sound Volume\r\n 1 Music Volume\r' ] ||
  e2e_fail "the linked settings file was not rewritten in the game's layout"
[ "$(cat "$E2E_DATA/highscores.damaged")" = "${damaged%$'\n'}" ] || e2e_fail "highscores.damaged is not the file as it was"
[ "$(head -n 2 "$E2E_DATA/highscores")" = $'1\r\n   900 ABCDE\r' ] || e2e_fail "highscores was not rewritten"
grep -q 'the file "highscores" could not be read whole; it is kept as it was in "highscores.damaged"' \
  "$E2E_SHOTS/console.txt" || e2e_fail "the console does not say that highscores was kept"
grep -q 'settings' "$E2E_SHOTS/console.txt" && e2e_fail "the console mentions the clean settings file"
[ ! -e "$E2E_DATA/settings.damaged" ] || e2e_fail "a clean settings file was copied"

e2e_close_window
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "closing the window ended the game with status $E2E_STATUS"
echo "PASS: a linked settings file is rewritten behind its link, a damaged highscores file is kept"
