# Closing the window ends the game cleanly, with status 0 and nothing from a sanitizer: while
# the game song plays, the audio thread rendering it, and while the game is paused.
source "$(dirname "$0")/lib.sh"

# Closes the window and waits for the game to end; $1 says when.
close_cleanly() {
  e2e_close_window
  # Waited for in this shell: a command substitution cannot collect the status of the game.
  e2e_wait_exit
  [ "$E2E_STATUS" = 0 ] || e2e_fail "closing the window $1 ended the game with status $E2E_STATUS"
  ! grep -q "Sanitizer" "$E2E_SHOTS/console.txt" || e2e_fail "closing the window $1: $(cat "$E2E_SHOTS/console.txt")"
}

# The game song starts as the countdown makes way for the board.
e2e_start
e2e_play
e2e_countdown_over
close_cleanly "while the game song plays"

e2e_start
e2e_play
e2e_countdown_over
pause_spot=$(e2e_sum 1 1 333 440)
e2e_tap p "the pause picture" e2e_changed 1 1 333 440 "$pause_spot"
e2e_shot "$E2E_SHOTS/paused.png"
close_cleanly "during a pause"
echo "PASS: closing the window while the song plays or during a pause ends the game with status 0"
