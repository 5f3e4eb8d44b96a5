# The tutorial: lessons step on with the right arrow, the left arrow replays a lesson, and ESC
# goes back to the title screen with the game mode left as it was.
source "$(dirname "$0")/lib.sh"

# Blocks of the screen, W H X Y: the top of the screen, the lesson's text box, and the board's
# panel where the lessons are shown.
TOP="700 200 0 0"
TEXT="660 54 20 170"
BOARD="660 490 20 240"

e2e_start
title=$(e2e_sum $TOP)
e2e_click 350 370 "the tutorial" e2e_changed $TOP "$title"
e2e_shot "$E2E_SHOTS/tutorial-lesson1.png"
lesson1=$(e2e_sum $TEXT)

# The right arrow is taken once lesson 1 has been shown; lesson 2 starts with its cube shown
# still for a while.
e2e_press Right "lesson 2" e2e_changed $TEXT "$lesson1"
start=$(e2e_sum $BOARD)
lesson2=$(e2e_sum $TEXT)
e2e_until "lesson 2's rolls" e2e_changed $BOARD "$start"
e2e_shot "$E2E_SHOTS/tutorial-lesson2.png"
# The left arrow is taken once the rolls are over, and shows the lesson's start again.
e2e_press Left "lesson 2 from its start" e2e_same $BOARD "$start"
e2e_same $TEXT "$lesson2" || e2e_fail "the left arrow did not replay the lesson"

e2e_press Escape "the title screen" e2e_same $TOP "$title"
e2e_shot "$E2E_SHOTS/after-tutorial.png"
grep -q '^ 1 Game Mode' "$E2E_DATA/settings" || e2e_fail "the tutorial changed the stored mode"

e2e_click 350 610 "the end of the game" e2e_game_ended  # quit
e2e_wait_exit
status=$E2E_STATUS
[ "$status" = 0 ] || e2e_fail "quitting ended the game with status $status"
echo "PASS: tutorial lessons step with the arrows and ESC returns to the title"
