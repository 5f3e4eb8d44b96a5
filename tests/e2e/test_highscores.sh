# A marathon left with ESC at once places first on an empty table: the announcement, a name
# typed with the keyboard, the name in "highscores"; then the highscore screen and its tables.
# First, the game without the file.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/screens_lib.sh"

# Without its "highscores" the game stops before any window, naming the file.
e2e_prepare_data
rm "$E2E_DATA/highscores"
status=0
(cd "$E2E_DATA" && env -u DISPLAY SDL_AUDIODRIVER=dummy "$E2E_BIN") >"$E2E_SHOTS/missing.txt" 2>&1 || status=$?
[ "$status" -ne 0 ] || e2e_fail "without highscores the game exited with status 0"
grep -q '"highscores"' "$E2E_SHOTS/missing.txt" || e2e_fail "the message does not name the file"
grep -q "Can't create window." "$E2E_SHOTS/missing.txt" && e2e_fail "the game tried to open its window"
[ ! -e "$E2E_DATA/highscores" ] || e2e_fail "a highscores file was created"
printf '0\r\n' >"$E2E_DATA/highscores"

e2e_start
e2e_click 350 290  # play
sleep 4            # countdown
hold_key Escape
sleep 0.8
e2e_shot "$E2E_SHOTS/new-record.png"
sleep 2
e2e_shot "$E2E_SHOTS/enter-name.png"
e2e_type ZAXB
hold_key BackSpace 0.12
sleep 0.3
e2e_type Q
e2e_shot "$E2E_SHOTS/name-typed.png"
hold_key Return 0.12
sleep 0.8
line=$(sed -n 2p "$E2E_DATA/highscores" | tr -d '\r')
[ "$line" = "     0 ZAXQ" ] || e2e_fail "first marathon entry is '$line'"
[ "$(wc -l <"$E2E_DATA/highscores")" = 31 ] || e2e_fail "highscores has not 31 lines"

e2e_click 350 530  # highscores
sleep 0.5
e2e_shot "$E2E_SHOTS/highscores-marathon.png"
marathon=$(region_sum 250 60 235 223)
single_click 508 259  # right arrow: rush
e2e_shot "$E2E_SHOTS/highscores-rush.png"
rush=$(region_sum 250 60 235 223)
single_click 508 259  # sprint
e2e_shot "$E2E_SHOTS/highscores-sprint.png"
sprint=$(region_sum 250 60 235 223)
single_click 508 259  # round to marathon
again=$(region_sum 250 60 235 223)
[ "$marathon" != "$rush" ] && [ "$rush" != "$sprint" ] && [ "$sprint" != "$marathon" ] ||
  e2e_fail "the three tables do not show three mode pictures"
[ "$again" = "$marathon" ] || e2e_fail "the right arrow from sprint did not come back to marathon"
single_click 208 259  # left arrow from marathon: sprint
[ "$(region_sum 250 60 235 223)" = "$sprint" ] || e2e_fail "the left arrow from marathon did not go to sprint"

e2e_click 350 680  # back
sleep 0.3
e2e_click 350 610  # quit
e2e_wait_exit 10
status=$E2E_STATUS
[ "$status" = 0 ] || e2e_fail "quitting ended the game with status $status"
echo "PASS: a placed marathon takes a typed name into highscores; the screen cycles its tables"
