# The options screen: the game-mode arrows step the mode, and leaving with the back button
# writes the choice to "settings".
source "$(dirname "$0")/lib.sh"

# Blocks of the screen, W H X Y: the game mode and music pictures, and the caption of the game
# mode row, which the title screen does not have.
MODE="250 60 350 275"
MUSIC="250 60 350 355"
CAPTION="100 40 70 280"

# Clicks an arrow at X Y and holds the button until the picture in BLOCK changes.
step() {
  local x=$1 y=$2 block=$3 before
  before=$(e2e_sum $block)
  e2e_click "$x" "$y" "a new picture after the arrow at ($x, $y)" e2e_changed $block "$before"
}

e2e_start
e2e_shot "$E2E_SHOTS/title.png"
title=$(e2e_sum $CAPTION)
e2e_click 350 450 "the options screen" e2e_changed $CAPTION "$title"  # options
e2e_shot "$E2E_SHOTS/options.png"
options=$(e2e_sum $CAPTION)
marathon=$(e2e_sum $MODE)

step 623 311 "$MODE"  # game mode, right arrow: three-minute rush
rush=$(e2e_sum $MODE)
step 623 311 "$MODE"  # sprint
sprint=$(e2e_sum $MODE)
[ "$sprint" != "$marathon" ] || e2e_fail "the game mode picture did not step twice"
e2e_shot "$E2E_SHOTS/options-sprint.png"
grep -q '^ 1 Game Mode' "$E2E_DATA/settings" || e2e_fail "settings written before leaving the screen"

step 323 311 "$MODE"  # left arrow: back to rush
e2e_same $MODE "$rush" || e2e_fail "the left arrow did not step back to rush"
step 323 311 "$MODE"  # marathon
step 323 311 "$MODE"  # wraps to practice
step 623 391 "$MUSIC" # music, right arrow: medium to high
# The file is written before the title screen comes back.
e2e_click 350 710 "the title screen" e2e_changed $CAPTION "$options"  # back
expected=$(printf ' 4 Game Mode\r\n 3 Sound Volume\r\n 4 Music Volume\r\n')
[ "$(cat "$E2E_DATA/settings")" = "$expected" ] || e2e_fail "settings are: $(od -c "$E2E_DATA/settings")"
[ -z "$(find "$E2E_DATA" -name 'settings.new*')" ] || e2e_fail "a half-written settings file was left behind"
e2e_shot "$E2E_SHOTS/title-after-options.png"

e2e_click 350 610 "the end of the game" e2e_game_ended  # quit
e2e_wait_exit
status=$E2E_STATUS
[ "$status" = 0 ] || e2e_fail "quitting ended the game with status $status"
echo "PASS: options arrows wrap, the mode and music level land in settings on leaving"
