# The player's files at start-up: "settings" kept in a folder of the player's own behind a link
# is rewritten there and stays a link; a "highscores" or "preferences" the game cannot read
# whole is kept as "highscores.damaged" or "preferences.damaged" before it is rewritten, and
# the console says so.
source "$(dirname "$0")/lib.sh"

e2e_prepare_data
mkdir "$E2E_DATA/kept"
printf '2 Game Mode\r\n4 Sound Volume\r\n1 Music Volume\r\n' >"$E2E_DATA/kept/settings"
ln -sf kept/settings "$E2E_DATA/settings"
damaged=$'1\r\n   900 ABCDEFGH\r\n   800 BEN\r\n'
printf '%s' "$damaged" >"$E2E_DATA/highscores"
damaged_preferences=$'symbols = on\nreplay.speed = 2\nsymbols\n'
printf '%s' "$damaged_preferences" >"$E2E_DATA/preferences"

e2e_start
[ -L "$E2E_DATA/settings" ] || e2e_fail "settings is no longer a link"
[ "$(cat "$E2E_DATA/kept/settings")" = $' 2 Game Mode\r\n 4 Sound Volume\r\n 1 Music Volume\r' ] ||
  e2e_fail "the linked settings file was not rewritten in the game's layout"
[ "$(cat "$E2E_DATA/highscores.damaged")" = "${damaged%$'\n'}" ] || e2e_fail "highscores.damaged is not the file as it was"
[ "$(head -n 2 "$E2E_DATA/highscores")" = $'1\r\n   900 ABCDE\r' ] || e2e_fail "highscores was not rewritten"
grep -q 'the file "highscores" could not be read whole; it is kept as it was in "highscores.damaged"' \
  "$E2E_SHOTS/console.txt" || e2e_fail "the console does not say that highscores was kept"
[ "$(cat "$E2E_DATA/preferences.damaged")" = "${damaged_preferences%$'\n'}" ] ||
  e2e_fail "preferences.damaged is not the file as it was"
keys=$'key-away = ArrowUp\nkey-towards = ArrowDown\nkey-left = ArrowLeft\nkey-right = ArrowRight\nkey-pause = KeyP\nkey-back = Escape'
[ "$(cat "$E2E_DATA/preferences")" = $'symbols = on\n'"$keys"$'\nreplay.speed = 2' ] ||
  e2e_fail "preferences were not rewritten with what could be read: $(cat "$E2E_DATA/preferences")"
grep -q 'the file "preferences" could not be read whole; it is kept as it was in "preferences.damaged"' \
  "$E2E_SHOTS/console.txt" || e2e_fail "the console does not say that preferences was kept"
grep -q 'settings' "$E2E_SHOTS/console.txt" && e2e_fail "the console mentions the clean settings file"
[ ! -e "$E2E_DATA/settings.damaged" ] || e2e_fail "a clean settings file was copied"

e2e_close_window
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "closing the window ended the game with status $E2E_STATUS"
echo "PASS: a linked settings file is rewritten behind its link, damaged highscores and preferences files are kept"
