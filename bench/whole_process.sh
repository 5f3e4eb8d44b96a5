#!/usr/bin/env bash
# Whole-process figures of the real game in a real window under Xvfb: the share of one core
# and the peak resident memory on the idle title screen, and while a held arrow key rolls the
# cube back and forth.  Usage: bench/whole_process.sh [build-dir]   (default: build-check, whose
# plain build also has the end-to-end helpers this drives the game with)
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$repo/build-check}")
set -- "$build/zandoplex" "$build"
source "$repo/tests/e2e/lib.sh"

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$E2E_GAME_PID/stat"; }
peak_kib() { awk '/VmHWM/ { print $2 }' "/proc/$E2E_GAME_PID/status"; }

# Prints the share of one core the game used over the next $1 seconds.
measure() {
  local before after start end
  before=$(cpu_ticks)
  start=$(date +%s.%N)
  sleep "$1"
  after=$(cpu_ticks)
  end=$(date +%s.%N)
  awk -v t=$((after - before)) -v hz="$ticks" -v s="$start" -v e="$end" \
    'BEGIN { printf "%.1f %%", 100 * t / hz / (e - s) }'
}

e2e_start
sleep 2  # past the start-up, so the figure is the idle screen alone
title=$(measure 10)
e2e_play
e2e_countdown_over
# Back and forth along the row, so the cube never stops at the board's edge.
(for _ in 1 2 3 4 5; do
  xdotool keydown Right; sleep 0.9; xdotool keyup Right
  xdotool keydown Left; sleep 0.9; xdotool keyup Left
done) &
roller=$!
rolling=$(measure 9)
wait "$roller"
peak=$(peak_kib)

printf '| Scenario | Share of one core |\n|---|---|\n'
printf '| idle title screen | %s |\n| held arrow key rolling the cube | %s |\n' "$title" "$rolling"
printf '\nPeak resident memory: %d MiB\n' $((peak / 1024))
