# The player's own keys and statistics: W, A, S and D chosen on the controls page, kept in
# "preferences" across a restart, a whole marathon played with them (the arrows rolling nothing),
# and the marathon on its statistics page behind the highscore tables.
source "$(dirname "$0")/lib.sh"

e2e_prepare_data
# Full tables, so that the marathon's 0 places nowhere and asks for no name.
{
  printf '1\r\n'
  for _ in 1 2 3 4 5 6 7 8 9 10; do printf '   100 ANN\r\n'; done
  for _ in 1 2 3 4 5 6 7 8 9 10; do printf '     0 N/A\r\n'; done
  for _ in 1 2 3 4 5 6 7 8 9 10; do printf '359999 N/A\r\n'; done
} >"$E2E_DATA/highscores"

# Blocks of the screen, W H X Y: the game mode caption of the options screen; the controls
# page's first four rows, the actions' keys on the right of them; on the highscore screen the
# picture of the mode and the left of the table.
CAPTION="100 40 70 280"
row() { echo "250 44 380 $((252 + 54 * ($1 - 1)))"; }
MODE="250 60 235 223"
TABLE="150 300 60 310"  # the left of the table, where the title screen has no button
EDGE=BBBBBB
ON48="526 527"  # the front-right corner of (4, 8), which only a roll east to the edge reaches

# Chooses the key for the action of the row: a click on the row, which then asks for a key, and
# the key, which the row then shows.
choose() {
  local n=$1 key=$2 before asking
  before=$(e2e_sum $(row "$n"))
  e2e_click 200 $((274 + 54 * (n - 1))) "row $n asking for a key" e2e_changed $(row "$n") "$before"
  asking=$(e2e_sum $(row "$n"))
  e2e_tap "$key" "row $n showing $key" e2e_changed $(row "$n") "$asking"
}

e2e_start
title=$(e2e_sum $CAPTION)
e2e_click 350 450 "the options screen" e2e_changed $CAPTION "$title"
options=$(e2e_sum $CAPTION)
e2e_click 475 625 "the controls page" e2e_changed $CAPTION "$options"
e2e_shot "$E2E_SHOTS/controls.png"
choose 1 w
choose 2 s
choose 3 a
choose 4 d
e2e_shot "$E2E_SHOTS/controls-wasd.png"
kept() { grep -q '^key-right = KeyD$' "$E2E_DATA/preferences"; }
e2e_tap Escape "the keys kept" kept
for line in 'key-away = KeyW' 'key-towards = KeyS' 'key-left = KeyA' 'key-right = KeyD'; do
  grep -qx "$line" "$E2E_DATA/preferences" || e2e_fail "preferences: $(cat "$E2E_DATA/preferences")"
done
e2e_tap Escape "the title screen" e2e_changed $CAPTION "$options"
e2e_click 350 610 "the end of the game" e2e_game_ended
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "quitting ended the game with status $E2E_STATUS"

# A new start plays with them: D rolls the cube east to the edge while the left arrow, held all
# along, rolls nothing (were it still a roll, the first held roll west would win); then A rolls
# it back west.
e2e_start
top=$(e2e_sum 700 150 0 0)
table=$(e2e_sum $TABLE)
e2e_play
e2e_countdown_over
xdotool keydown Left
e2e_press d "the cube at the east edge by D" e2e_shows $ON48 $EDGE
xdotool keyup Left
e2e_press a "the cube back west by A" e2e_shows_not $ON48 $EDGE
e2e_shot "$E2E_SHOTS/played-wasd.png"
# The marathon runs its two minutes out; the game keeps it in "statistics" as it ends.
finished() { grep -qx 'games 1' "$E2E_DATA/statistics" 2>/dev/null; }
E2E_TIMEOUT=150 e2e_until "the marathon's end" finished
grep -q '^result [0-9-]* [0-9:]* 0$' "$E2E_DATA/statistics" || e2e_fail "statistics: $(cat "$E2E_DATA/statistics")"
e2e_until "the title screen" e2e_same 700 150 0 0 "$top"

# The highscore screen opens on the marathon table; three steps right, past rush and sprint, the
# marathon's statistics: its one game of 0 stands at the chart's bottom left, (80, 600).
e2e_click 350 530 "the highscore screen" e2e_changed $TABLE "$table"
for n in 1 2 3; do
  mode=$(e2e_sum $MODE)
  e2e_tap Right "step $n" e2e_changed $MODE "$mode"
done
e2e_until "the marathon's chart" e2e_shows 80 600 FFFF00
e2e_shot "$E2E_SHOTS/statistics-marathon.png"
e2e_tap Escape "the title screen" e2e_shows_not 80 600 FFFF00
e2e_click 350 610 "the end of the game" e2e_game_ended
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "quitting ended the game with status $E2E_STATUS"
echo "PASS: WASD chosen and kept, a marathon played with them, its statistics page"
