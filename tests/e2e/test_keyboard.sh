# A whole round with the keyboard alone, not one mouse event: from the title a marathon played
# and left with ESC, a name chosen with the arrows and typed, the options changed and saved, the
# highscore tables, the tutorial entered and left, and QUIT with status 0. The menus and the
# name entry take key presses, so their keys are tapped; play and the tutorial take held keys.
source "$(dirname "$0")/lib.sh"

# Blocks of the screen, W H X Y. The five title buttons; the top of the title picture.
button() { echo "250 60 225 $((260 + 80 * ($1 - 1)))"; }
TOP="700 150 0 0"
# Play: the announcement box and the name typed in it.
BOX="310 100 200 410"
NAME="260 25 225 462"
# Options: the caption of the game mode row, the mode and sound pictures, the left arrows of
# the music and sound rows.
CAPTION="100 40 70 280"
MODE="250 60 350 275"
SOUND="250 60 350 435"
MUSIC_ARROW="26 32 310 370"
SOUND_ARROW="26 32 310 450"
# Highscores: the left of the table, where the title has no button; the table's mode picture.
TABLE="150 300 60 310"
TABLE_MODE="250 60 235 223"
# A held arrow rolls the cube in every pass, however late the key goes up, until the cube
# stands at the board's edge: it is there once its edge shows at the front-right corner of
# square (4, 8).
EDGE=BBBBBB
ON48="526 527"

# Taps KEY until BLOCK no longer shows what it shows now.
tap() {
  local key=$1 block=$2 what=$3 before
  before=$(e2e_sum $block)
  e2e_tap "$key" "$what" e2e_changed $block "$before"
}

# Taps KEY on the name entry until the name box shows the change.
name_key() { tap "$1" "$NAME" "the name after $1"; }

e2e_start
title_top=$(e2e_sum $TOP)
quit=$(e2e_sum $(button 5))
# The title is up, with the focus back on PLAY, when the top and QUIT look as they did at first.
title_up() { e2e_same $TOP "$title_top" && e2e_same $(button 5) "$quit"; }
e2e_shot "$E2E_SHOTS/title.png"

# Enter plays the focused PLAY: a marathon, by the settings of a new player.
e2e_tap Return "the play screen" e2e_changed $TOP "$title_top"
e2e_until "the countdown" e2e_shows_not 350 390 "$E2E_EMPTY"
e2e_countdown_over
e2e_press Right "the cube at the east edge" e2e_shows $ON48 $EDGE
e2e_shot "$E2E_SHOTS/rolled.png"
box=$(e2e_sum $BOX)
e2e_press Escape "the announcement" e2e_changed $BOX "$box"
announcement=$(e2e_sum $BOX)
e2e_until "the name entry" e2e_changed $BOX "$announcement"

# Up offers A, then B; Right takes B; a typed Z follows; Enter ends the entry.
name_key Up
name_key Up
e2e_shot "$E2E_SHOTS/name-offered.png"
name_key Right
name_key z
table=$(cat "$E2E_DATA/highscores")
table_changed() { [ "$(cat "$E2E_DATA/highscores")" != "$table" ]; }
e2e_press Return "the table written" table_changed
line=$(sed -n 2p "$E2E_DATA/highscores" | tr -d '\r')
[ "$line" = "     0 BZ" ] || e2e_fail "first marathon entry is '$line'"
e2e_until "the title screen after the game" title_up

# Options, two down from PLAY: the mode one step right, the sound level one step left, and ESC.
tap Down "$(button 2)" "the focus on TUTORIAL"
tap Down "$(button 3)" "the focus on OPTIONS"
tap Return "$CAPTION" "the options screen"
e2e_shot "$E2E_SHOTS/options.png"
tap Right "$MODE" "three-minute rush"
tap Down "$MUSIC_ARROW" "the focus on the music row"
tap Down "$SOUND_ARROW" "the focus on the sound row"
tap Left "$SOUND" "sound low"
e2e_shot "$E2E_SHOTS/options-changed.png"
e2e_tap Escape "the title screen after the options" title_up
expected=$(printf ' 2 Game Mode\r\n 2 Sound Volume\r\n 3 Music Volume\r\n')
[ "$(cat "$E2E_DATA/settings")" = "$expected" ] || e2e_fail "settings are: $(od -c "$E2E_DATA/settings")"

# Highscores, up from PLAY round past QUIT: it opens on the rush table; Left shows marathon's,
# with the name entered; Space leaves.
tap Up "$(button 5)" "the focus on QUIT"
tap Up "$(button 4)" "the focus on HIGHSCORES"
tap Return "$TABLE" "the highscore screen"
tap Left "$TABLE_MODE" "the marathon table"
e2e_shot "$E2E_SHOTS/highscores-marathon.png"
e2e_tap space "the title screen after the highscores" title_up

# The tutorial, one down from PLAY, left with ESC.
tap Down "$(button 2)" "the focus on TUTORIAL"
tap Return "$TOP" "the tutorial"
e2e_shot "$E2E_SHOTS/tutorial.png"
e2e_press Escape "the title screen after the tutorial" title_up

# QUIT, up from PLAY.
tap Up "$(button 5)" "the focus on QUIT"
e2e_tap Return "the end of the game" e2e_game_ended
e2e_wait_exit
status=$E2E_STATUS
[ "$status" = 0 ] || e2e_fail "quitting ended the game with status $status"
echo "PASS: a whole round with the keyboard alone: play, name, options, highscores, tutorial, quit"
