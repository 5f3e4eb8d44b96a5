# A marathon played with the keys places first and keeps its replay; from the highscores, Down
# and Enter watch it, Right three times makes it 8x, and it ends on the same board and the same
# score, lines and level as the game did; any key goes back to the highscores as they were. The
# replay file sent to a friend plays with --replay; a damaged one says so and exits with 2.
source "$(dirname "$0")/lib.sh"

# Blocks of the screen, W H X Y: the board's panel; score, lines and level; the keys' help,
# where a replay's caption stands; the left of the highscore table.
BOARD="660 490 20 240"
STATUS="460 52 225 180"
CAPTION="260 140 420 14"
TABLE="150 300 60 310"
BOX="310 100 200 410"
EDGE=BBBBBB
ON48="526 527"
ON88="363 308"
# The replay's mark before the first entry of the table.
MARK1="61 326"
# The timer's seconds, W H X Y.
SECONDS_SHOWN="44 36 100 189"

# The caption's third line says ENDED: two pixels of its E that neither SPEED's S nor PAUSED's P
# has.
ended() { e2e_shows 436 104 C9C9C9 && e2e_shows 440 106 C0C0C0; }

e2e_prepare_data
e2e_settings 1
e2e_start
e2e_play
e2e_countdown_over
e2e_press Right "the cube at the east edge" e2e_shows $ON48 $EDGE
e2e_press Up "the cube at the north edge" e2e_shows $ON88 $EDGE
# Eight seconds of the game's clock more, so that its replay runs long enough to be sped up.
for _ in 1 2 3 4 5 6 7 8; do
  e2e_until "the clock's next second" e2e_changed $SECONDS_SHOWN "$(e2e_sum $SECONDS_SHOWN)"
done
e2e_shot "$E2E_SHOTS/played.png"
board=$(e2e_sum $BOARD)
status=$(e2e_sum $STATUS)
played_box=$(e2e_sum $BOX)
e2e_press Escape "the announcement" e2e_changed $BOX "$played_box"
announcement=$(e2e_sum $BOX)
e2e_until "the name entry" e2e_changed $BOX "$announcement"
for key in a n n; do
  before=$(e2e_sum $BOX)
  e2e_tap "$key" "the name after $key" e2e_changed $BOX "$before"
done
kept() { [ -f "$E2E_DATA/replays/last" ] && ls "$E2E_DATA"/replays/marathon-* >/dev/null 2>&1; }
e2e_tap Return "the replay kept" kept
line=$(sed -n 2p "$E2E_DATA/highscores" | tr -d '\r')
score=${line% ANN}
[ "$line" != "$score" ] || e2e_fail "first marathon entry is '$line'"

title=$(e2e_sum $TABLE)
e2e_click 350 530 "the highscore screen" e2e_changed $TABLE "$title"
e2e_until "the replay's mark" e2e_shows $MARK1 $EDGE
table=$(e2e_sum $TABLE)
e2e_tap Down "the first entry chosen" e2e_changed $TABLE "$table"
e2e_shot "$E2E_SHOTS/chosen.png"
chosen=$(e2e_sum $TABLE)
e2e_tap Return "the replay's caption" e2e_changed $CAPTION "$(e2e_sum $CAPTION)"
for speed in 2 4 8; do
  caption=$(e2e_sum $CAPTION)
  e2e_tap Right "the caption at ${speed}x" e2e_changed $CAPTION "$caption"
done
e2e_shot "$E2E_SHOTS/replay-8x.png"
ended && e2e_fail "the replay ended before it was at 8x"
e2e_until "the replay's end" ended
e2e_shot "$E2E_SHOTS/replay-ended.png"
e2e_same $BOARD "$board" || e2e_fail "the replay ended on another board than the game"
e2e_same $STATUS "$status" || e2e_fail "the replay ended with another score, lines or level than the game"
e2e_tap x "the highscores again" e2e_same $TABLE "$chosen"
e2e_shot "$E2E_SHOTS/back.png"
# Nothing written by watching.
[ "$(sed -n 2p "$E2E_DATA/highscores" | tr -d '\r')" = "$line" ] || e2e_fail "the table changed"
e2e_tap Escape "the title" e2e_changed $TABLE "$chosen"
e2e_click 350 610 "the game's end" e2e_game_ended
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "quitting ended with status $E2E_STATUS"

# The friend's game: --replay plays the file to the same end, and a key ends the program.
cp "$E2E_DATA/replays/last" "$E2E_HOME/from-ann"
e2e_start "$E2E_BIN" --replay "$E2E_HOME/from-ann"
e2e_until "the friend's replay's end" ended
e2e_same $BOARD "$board" || e2e_fail "the friend's replay ended on another board"
e2e_same $STATUS "$status" || e2e_fail "the friend's replay ended with another score, lines or level"
xdotool key x
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "--replay ended with status $E2E_STATUS"

# A damaged copy: said on the console, status 2, no window, nothing written.
damaged="$E2E_HOME/damaged"
cp "$E2E_HOME/from-ann" "$damaged"
# Two bytes of the tape changed.
printf '\x55\xAA' | dd of="$damaged" bs=1 seek=$(($(stat -c %s "$damaged") - 12)) conv=notrunc status=none
before=$(ls -lR "$E2E_DATA")
status=0
(cd "$E2E_HOME" && env -u DISPLAY "$E2E_BIN" --replay "$damaged") >"$E2E_SHOTS/damaged.txt" 2>&1 || status=$?
[ "$status" = 2 ] || e2e_fail "a damaged replay exited with status $status"
grep -q "is damaged" "$E2E_SHOTS/damaged.txt" || e2e_fail "no word of the damage: $(cat "$E2E_SHOTS/damaged.txt")"
grep -q "Can't create window." "$E2E_SHOTS/damaged.txt" && e2e_fail "the game tried to open its window"
[ "$(ls -lR "$E2E_DATA")" = "$before" ] || e2e_fail "the data folder changed"
echo "PASS $E2E_NAME"
