# Helpers for end-to-end tests: the real game binary in a real window on a private Xvfb
# display, driven with xdotool the way a player drives it. Source this file; the test script is
# called as `bash test_x.sh <path-to-zandoplex> <build-dir>`.
#
#   e2e_settings [MODE [SOUND [MUSIC]]]  write "settings" (by default the game's defaults)
#   e2e_prepare_data     a new player's data folder: default settings, an empty table
#   e2e_start            data folder, display and game up; the window found
#   e2e_click X Y        press and release the left button at window pixel (X, Y)
#   e2e_move X Y         move the pointer to window pixel (X, Y)
#   e2e_key KEY...       tap keys (xdotool names: Right, Escape, p, Return, BackSpace, a ...)
#   e2e_keydown KEY / e2e_keyup KEY
#   e2e_type TEXT        tap each letter of TEXT
#   e2e_shot FILE.png    screenshot of the window
#   e2e_pixel X Y        the window pixel as RRGGBB
#   e2e_wait_pixel X Y RRGGBB SECONDS   wait until the pixel shows that colour
#   e2e_wait_exit SECONDS               wait for the game to end; its exit status (or
#                                       "timeout") lands in $E2E_STATUS
#   e2e_close_window     close the window as its close box does
#   e2e_fail MESSAGE     fail the test
#
# $E2E_DATA is the game's working folder, $E2E_SHOTS a folder for screenshots (kept in the
# build folder so they can be looked at after the run).

set -u

E2E_BIN=$(realpath "$1")
E2E_BUILD=$(realpath "$2")
E2E_NAME=$(basename "$0" .sh)
E2E_DATA=$(mktemp -d "${TMPDIR:-/tmp}/zandoplex-e2e.XXXXXX")
E2E_SHOTS="$E2E_BUILD/e2e-shots/$E2E_NAME"
E2E_XVFB_PID=
E2E_GAME_PID=
E2E_WID=
E2E_STATUS=
mkdir -p "$E2E_SHOTS"

e2e_fail() {
  echo "FAIL ($E2E_NAME): $*" >&2
  if [ -n "$E2E_WID" ]; then e2e_shot "$E2E_SHOTS/failure.png" || true; fi
  exit 1
}

e2e_cleanup() {
  if [ -n "$E2E_GAME_PID" ] && kill -0 "$E2E_GAME_PID" 2>/dev/null; then
    kill "$E2E_GAME_PID" 2>/dev/null
    wait "$E2E_GAME_PID" 2>/dev/null
  fi
  if [ -n "$E2E_XVFB_PID" ]; then
    kill "$E2E_XVFB_PID" 2>/dev/null
    wait "$E2E_XVFB_PID" 2>/dev/null
  fi
  rm -rf "$E2E_DATA"
}
trap e2e_cleanup EXIT

# Writes "settings" as the game writes it: MODE SOUND MUSIC, by default the game's own defaults
# (marathon, medium sound, medium music).
e2e_settings() {
  printf '%2d Game Mode\r\n%2d Sound Volume\r\n%2d Music Volume\r\n' "${1:-1}" "${2:-3}" "${3:-3}" \
    >"$E2E_DATA/settings"
}

# The data folder a new player gets: default settings and an empty table.
e2e_prepare_data() {
  e2e_settings
  printf '0\r\n' >"$E2E_DATA/highscores"
  ln -s "$E2E_BUILD/bitmaps" "$E2E_DATA/bitmaps"
  ln -s "$E2E_BUILD/sound" "$E2E_DATA/sound"
}

e2e_start_display() {
  local fifo="$E2E_DATA/.displayfd"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x800x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  E2E_XVFB_PID=$!
  local number
  read -r -t 20 number <"$fifo" || e2e_fail "Xvfb did not start"
  rm -f "$fifo"
  export DISPLAY=":$number"
}

e2e_start() {
  [ -e "$E2E_DATA/settings" ] || e2e_prepare_data
  e2e_start_display
  export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
  (cd "$E2E_DATA" && exec "$E2E_BIN") >"$E2E_SHOTS/console.txt" 2>&1 &
  E2E_GAME_PID=$!
  E2E_WID=$(timeout 20 xdotool search --sync --onlyvisible --name '^ZANDoPLEX$' | head -n 1)
  [ -n "$E2E_WID" ] || e2e_fail "the game window did not appear"
  timeout 5 xdotool windowfocus --sync "$E2E_WID" 2>/dev/null || xdotool windowfocus "$E2E_WID"
  sleep 0.5
}

e2e_move() {
  xdotool mousemove --window "$E2E_WID" "$1" "$2"
  sleep 0.1
}

e2e_click() {
  e2e_move "$1" "$2"
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
  sleep 0.2
}

e2e_key() {
  local key
  for key in "$@"; do
    xdotool key --delay 80 "$key"
  done
  sleep 0.1
}

e2e_keydown() { xdotool keydown "$1"; }
e2e_keyup() { xdotool keyup "$1"; }

# Name entry reads held keys and takes a letter every 200 ms: hold each one long enough.
e2e_type() {
  local text=$1 i
  for ((i = 0; i < ${#text}; i++)); do
    xdotool keydown "${text:i:1}"
    sleep 0.12
    xdotool keyup "${text:i:1}"
    sleep 0.25
  done
}

e2e_shot() {
  import -window "$E2E_WID" "$1"
}

e2e_pixel() {
  local shot="$E2E_DATA/.pixel.png"
  import -window "$E2E_WID" "$shot"
  convert "$shot" -format "%[hex:p{$1,$2}]" info: | cut -c1-6
}

e2e_wait_pixel() {
  local deadline=$((SECONDS + $4))
  while [ "$SECONDS" -le "$deadline" ]; do
    [ "$(e2e_pixel "$1" "$2")" = "$3" ] && return 0
    sleep 0.2
  done
  e2e_fail "pixel ($1, $2) never became $3 (is $(e2e_pixel "$1" "$2"))"
}

e2e_wait_exit() {
  local deadline=$((SECONDS + $1))
  E2E_STATUS=timeout
  while kill -0 "$E2E_GAME_PID" 2>/dev/null; do
    [ "$SECONDS" -le "$deadline" ] || return 0
    sleep 0.1
  done
  E2E_STATUS=0
  wait "$E2E_GAME_PID" || E2E_STATUS=$?
  E2E_GAME_PID=
}

# Closes the window as the close box does.
e2e_close_window() {
  "${E2E_CLOSE_WINDOW:?set by CTest}" "$E2E_WID"
}
