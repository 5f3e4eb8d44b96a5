# The options screen: the game-mode arrows step the mode, and leaving with the back button
# writes the choice to "settings".
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/screens_lib.sh"

e2e_start
e2e_shot "$E2E_SHOTS/title.png"
e2e_click 350 450  # options
sleep 0.5
e2e_shot "$E2E_SHOTS/options.png"
marathon=$(region_sum 250 60 350 315)

single_click 623 351  # game mode, right arrow: three-minute rush
rush=$(region_sum 250 60 350 315)
single_click 623 351  # sprint
sprint=$(region_sum 250 60 350 315)
[ "$rush" != "$marathon" ] && [ "$sprint" != "$rush" ] && [ "$sprint" != "$marathon" ] ||
  e2e_fail "the game mode picture did not step twice"
e2e_shot "$E2E_SHOTS/options-sprint.png"
grep -q '^ 1 Game Mode' "$E2E_DATA/settings" || e2e_fail "settings written before leaving the screen"

single_click 323 351  # left arrow: back to rush
[ "$(region_sum 250 60 350 315)" = "$rush" ] || e2e_fail "the left arrow did not step back to rush"
single_click 323 351  # marathon
single_click 323 351  # wraps to practice
single_click 623 431  # music, right arrow: medium to high
e2e_click 350 650  # back (below the quit button of the title screen)
sleep 0.5
expected=$(printf ' 4 Game Mode\r\n 3 Sound Volume\r\n 4 Music Volume\r\n')
[ "$(cat "$E2E_DATA/settings")" = "$expected" ] || e2e_fail "settings are: $(od -c "$E2E_DATA/settings")"
[ ! -e "$E2E_DATA/settings.new" ] || e2e_fail "a half-written settings file was left behind"
e2e_shot "$E2E_SHOTS/title-after-options.png"

e2e_click 350 610  # quit
e2e_wait_exit 10
status=$E2E_STATUS
[ "$status" = 0 ] || e2e_fail "quitting ended the game with status $status"
echo "PASS: options arrows wrap, the mode and music level land in settings on leaving"
