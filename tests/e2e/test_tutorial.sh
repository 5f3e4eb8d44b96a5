# The tutorial: lessons step on with the right arrow, and ESC goes back to the title screen
# with the game mode left as it was.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/screens_lib.sh"

e2e_start
title=$(region_sum 700 200 0 0)
e2e_click 350 370  # tutorial
sleep 3            # lesson 1: the cube shown, four rolls
e2e_shot "$E2E_SHOTS/tutorial-lesson1.png"
lesson1=$(region_sum 660 54 20 170)
[ "$(region_sum 700 200 0 0)" != "$title" ] || e2e_fail "the tutorial screen did not appear"
hold_key Right
sleep 1
lesson2=$(region_sum 660 54 20 170)
[ "$lesson2" != "$lesson1" ] || e2e_fail "the right arrow did not move on to lesson 2"
sleep 3
e2e_shot "$E2E_SHOTS/tutorial-lesson2.png"
hold_key Left      # replay lesson 2
sleep 1
[ "$(region_sum 660 54 20 170)" = "$lesson2" ] || e2e_fail "the left arrow did not replay the lesson"
sleep 3
hold_key Escape
sleep 1
e2e_shot "$E2E_SHOTS/after-tutorial.png"
[ "$(region_sum 700 200 0 0)" = "$title" ] || e2e_fail "ESC did not lead back to the title screen"
grep -q '^ 1 Game Mode' "$E2E_DATA/settings" || e2e_fail "the tutorial changed the stored mode"

e2e_click 350 610  # quit
e2e_wait_exit 10
status=$E2E_STATUS
[ "$status" = 0 ] || e2e_fail "quitting ended the game with status $status"
echo "PASS: tutorial lessons step with the arrows and ESC returns to the title"
