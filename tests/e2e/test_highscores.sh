# A marathon left with ESC at once places first on an empty table: the announcement, a name
# typed with the keyboard, the name in "highscores"; then the highscore screen and its tables.
# First, the game with a "highscores" it cannot read.
source "$(dirname "$0")/lib.sh"

# Blocks of the screen, W H X Y: the announcement box over the board, the name typed in it; on
# the highscore screen the left of the table (where the title screen has no button) and the
# picture of the table's game mode.
BOX="310 100 200 410"
NAME="260 25 225 462"
TABLE="150 300 60 310"
MODE="250 60 235 223"

# With a "highscores" it cannot read, here a folder of that name, the game stops before any
# window, naming the file, and leaves the folder as it was.
e2e_prepare_data
rm "$E2E_DATA/highscores"
mkdir "$E2E_DATA/highscores"
status=0
(cd "$E2E_HOME" && env -u DISPLAY SDL_AUDIODRIVER=dummy "$E2E_BIN") >"$E2E_SHOTS/unreadable.txt" 2>&1 || status=$?
[ "$status" -ne 0 ] || e2e_fail "with an unreadable highscores the game exited with status 0"
grep -q '"highscores"' "$E2E_SHOTS/unreadable.txt" || e2e_fail "the message does not name the file"
grep -q "Can't create window." "$E2E_SHOTS/unreadable.txt" && e2e_fail "the game tried to open its window"
[ -d "$E2E_DATA/highscores" ] && [ -z "$(ls -A "$E2E_DATA/highscores")" ] || e2e_fail "highscores was replaced"
rmdir "$E2E_DATA/highscores"
printf '0\r\n' >"$E2E_DATA/highscores"

# Name entry takes key presses: each key is tapped, and the next one waits for the name on
# screen to show it.
type_keys() {
  local key before
  for key in "$@"; do
    before=$(e2e_sum $NAME)
    e2e_tap "$key" "the name after $key" e2e_changed $NAME "$before"
  done
}

# Steps the table with the arrow at X: one click, one table further.
step() {
  local x=$1 table
  table=$(e2e_sum $MODE)
  e2e_click "$x" 259 "another table after the arrow at x $x" e2e_changed $MODE "$table"
}

e2e_start
e2e_play
e2e_countdown_over
board=$(e2e_sum $BOX)
e2e_press Escape "the announcement" e2e_changed $BOX "$board"
e2e_shot "$E2E_SHOTS/new-record.png"
announcement=$(e2e_sum $BOX)
e2e_until "the name entry" e2e_changed $BOX "$announcement"
e2e_shot "$E2E_SHOTS/enter-name.png"
table=$(cat "$E2E_DATA/highscores")
type_keys z a x b BackSpace q
e2e_shot "$E2E_SHOTS/name-typed.png"
table_changed() { [ "$(cat "$E2E_DATA/highscores")" != "$table" ]; }
e2e_press Return "the table written" table_changed
line=$(sed -n 2p "$E2E_DATA/highscores" | tr -d '\r')
[ "$line" = "     0 ZAXQ" ] || e2e_fail "first marathon entry is '$line'"
[ "$(wc -l <"$E2E_DATA/highscores")" = 31 ] || e2e_fail "highscores has not 31 lines"

title=$(e2e_sum $TABLE)
e2e_click 350 530 "the highscore screen" e2e_changed $TABLE "$title"  # highscores
e2e_shot "$E2E_SHOTS/highscores-marathon.png"
marathon=$(e2e_sum $MODE)
step 508  # rush
e2e_shot "$E2E_SHOTS/highscores-rush.png"
rush=$(e2e_sum $MODE)
step 508  # sprint
e2e_shot "$E2E_SHOTS/highscores-sprint.png"
sprint=$(e2e_sum $MODE)
step 508  # on to the marathon's statistics, under the marathon's picture
[ "$sprint" != "$marathon" ] && [ "$sprint" != "$rush" ] ||
  e2e_fail "the three tables do not show three mode pictures"
e2e_same $MODE "$marathon" || e2e_fail "the right arrow from sprint did not go on to the marathon's statistics"
step 208  # from there back to sprint
e2e_same $MODE "$sprint" || e2e_fail "the left arrow from the marathon's statistics did not go to sprint"

highscores=$(e2e_sum $TABLE)
e2e_click 350 680 "the title screen" e2e_changed $TABLE "$highscores"  # back
e2e_click 350 610 "the end of the game" e2e_game_ended  # quit
e2e_wait_exit
status=$E2E_STATUS
[ "$status" = 0 ] || e2e_fail "quitting ended the game with status $status"
echo "PASS: a placed marathon takes a typed name into highscores; the screen steps over its tables"
