# Closing the window while the game is paused ends the game cleanly, with status 0.
source "$(dirname "$0")/lib.sh"

e2e_start
e2e_play
e2e_countdown_over
pause_spot=$(e2e_sum 1 1 333 440)
e2e_tap p "the pause picture" e2e_changed 1 1 333 440 "$pause_spot"
e2e_shot "$E2E_SHOTS/paused.png"
e2e_close_window
# Waited for in this shell: a command substitution cannot collect the status of the game.
e2e_wait_exit
status=$E2E_STATUS
[ "$status" = 0 ] || e2e_fail "closing the window during a pause ended the game with status $status"
echo "PASS: closing the window during a pause ends the game with status 0"
