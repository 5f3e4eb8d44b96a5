#!/usr/bin/env bash
# Whole-process figures of the real game in a real window under Xvfb, with the title song
# playing through SDL's dummy audio driver: the share of one core taken by the game and by the
# display server on the idle title screen, in idle play (marathon, the clock running, no input)
# and while a held arrow key rolls the cube back and forth; and the game's peak resident memory.
# Prints one "name value" line per figure.   Usage: bench/whole_process.sh [build-dir]
# The display's size is $E2E_SCREEN (by default 1024x800x24, where the window opens at 1x; at
# 1440x1600x24 it opens at 2x); the window's size is the first line.
# (default: build-check, whose plain build also has the end-to-end helpers this drives the game with)
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$repo/build-check}")
set -- "$build/zandoplex" "$build"
source "$repo/tests/e2e/lib.sh"

# Nanoseconds on a core, all threads: the scheduler's own count, finer than the clock ticks.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f", s }'; }
peak_kib() { awk '/VmHWM/ { print $2 }' "/proc/$E2E_GAME_PID/status"; }

# Prints the shares of one core (in %) that the game and the display server used over the next $1 s.
measure() {
  local game_before xvfb_before start game_after xvfb_after end
  game_before=$(cpu_ns "$E2E_GAME_PID")
  xvfb_before=$(cpu_ns "$E2E_XVFB_PID")
  start=$(date +%s.%N)
  sleep "$1"
  game_after=$(cpu_ns "$E2E_GAME_PID")
  xvfb_after=$(cpu_ns "$E2E_XVFB_PID")
  end=$(date +%s.%N)
  awk -v g=$((game_after - game_before)) -v x=$((xvfb_after - xvfb_before)) -v s="$start" -v e="$end" \
    'BEGIN { printf "%.2f %.2f", 100 * g / 1e9 / (e - s), 100 * x / 1e9 / (e - s) }'
}

e2e_start
echo "window ${E2E_WINDOW_SIZE/ /x}"
sleep 2  # past the start-up, so the figure is the idle screen alone
echo "title $(measure 10)"
e2e_play
e2e_countdown_over
echo "play $(measure 10)"
# Back and forth along the row, so the cube never stops at the board's edge.
(for _ in 1 2 3 4 5; do
  xdotool keydown Right; sleep 0.9; xdotool keyup Right
  xdotool keydown Left; sleep 0.9; xdotool keyup Left
done) &
roller=$!
echo "rolling $(measure 9)"
wait "$roller"
echo "peak_kib $(peak_kib)"
