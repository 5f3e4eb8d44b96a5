# Helpers for end-to-end tests: the real game binary in a real window on a private Xvfb
# display, driven with xdotool the way a player drives it. Source this file; the test script is
# called as `bash test_x.sh <path-to-zandoplex> <build-dir>`.
#
# Nothing here sleeps for a fixed time. The game keeps a key or the mouse button let go before
# it looked held until it has seen it, so a tap or a click counts once however busy the machine
# is; a key held until the window shows something goes on rolling the cube meanwhile. Every
# wait polls the window, the game or a file until what it needs is there, and fails the test
# after $E2E_TIMEOUT seconds.
#
#   e2e_settings [MODE [SOUND [MUSIC]]]  write "settings" (by default the game's defaults)
#   e2e_prepare_data     a new player's data folder: default settings, an empty table
#   e2e_start_display    the display up, for a test that starts the game itself
#   e2e_start [BIN]      display (once) and game (by default the build's) up, the title
#                        screen shown
#   e2e_refit            read the window's size again after it changed
#   e2e_at X Y           the window point that shows picture point (X, Y)
#   e2e_pixel X Y        the pixel of the picture as the window shows it, as RRGGBB
#   e2e_sum W H X Y      a checksum of the window's pixels that show the W x H block of the
#                        picture at (X, Y): equal sums, equal pixels
#   e2e_until WHAT TEST...   wait until the command TEST... succeeds; WHAT says what for
#   e2e_press KEY WHAT TEST...   hold KEY (an xdotool name: Right, Escape, p, Return, a ...)
#                                until TEST... succeeds
#   e2e_tap KEY WHAT TEST...     press and release KEY at once; then wait until TEST...
#                                succeeds
#   e2e_click X Y WHAT TEST...   move the pointer to picture point (X, Y), press and release
#                                the left button at once; then wait until TEST... succeeds
#   e2e_move X Y         move the pointer to picture point (X, Y)
#   e2e_play             click PLAY on the title screen; returns while the countdown shows
#   e2e_countdown_over   wait until the countdown has made way for the board
#   e2e_shot FILE.png    screenshot of the window
#   e2e_wait_exit        wait for the game to end; its exit status (or "timeout") lands in
#                        $E2E_STATUS
#   e2e_close_window     close the window as its close box does
#   e2e_fail MESSAGE     fail the test
# Tests for e2e_until, e2e_press and e2e_click:
#   e2e_shows X Y RRGGBB / e2e_shows_not X Y RRGGBB   the pixel has (not) that colour
#   e2e_changed W H X Y SUM                           the block's checksum is no longer SUM
#   e2e_same W H X Y SUM                              the block's checksum is SUM
#   e2e_game_ended                                    the game's process has ended
#   e2e_song_heard                                    the audio written so far is not silence
# With SDL_AUDIODRIVER=disk the game's sound lands in the file $SDL_DISKAUDIOFILE:
#   e2e_audio_peak       the loudest of its signed 16-bit samples so far
#
# Points are the game's own 700 x 750 picture points: the window scales the picture by the
# largest factor that fits and centres it between black bars, and the helpers find its pixels
# there from figures worked out by hand for each window size the tests make (e2e_placement).
# $E2E_SCREEN is the display's size (WxHxDEPTH).
#
# Every test is a player of its own: $E2E_HOME is their fresh, empty home folder and HOME for
# everything the test runs, and $E2E_DATA their data folder in it, which the game makes on its
# first start. The game finds its pictures and sounds beside its program. $E2E_SHOTS is a folder
# for screenshots (kept in the build folder so they can be looked at after the run).

set -u

E2E_BIN=$(realpath "$1")
E2E_BUILD=$(realpath "$2")
E2E_NAME=$(basename "$0" .sh)
E2E_HOME=$(mktemp -d "${TMPDIR:-/tmp}/zandoplex-e2e.XXXXXX")
E2E_DATA=$E2E_HOME/.local/share/zandoplex
export HOME=$E2E_HOME
unset XDG_DATA_HOME
E2E_SHOTS="$E2E_BUILD/e2e-shots/$E2E_NAME"
E2E_X11_WINDOW=${E2E_X11_WINDOW:-$E2E_BUILD/tests/x11_window}
E2E_TIMEOUT=${E2E_TIMEOUT:-30}
E2E_POLL=0.02
E2E_XVFB_PID=
E2E_GAME_PID=
E2E_WID=
E2E_STATUS=
E2E_SCREEN=${E2E_SCREEN:-1024x800x24}
E2E_WINDOW_SIZE="700 750"
E2E_PLACEMENT=(700 750 0 0)
mkdir -p "$E2E_SHOTS"

# The empty square's grey, which also fills the board's panel.
E2E_EMPTY=2D2D2D

e2e_fail() {
  echo "FAIL ($E2E_NAME): $*" >&2
  if [ -n "$E2E_GAME_PID" ] && ! e2e_game_ended; then e2e_shot "$E2E_SHOTS/failure.png" || true; fi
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
  rm -rf "$E2E_HOME"
}
trap e2e_cleanup EXIT

# Writes "settings" as the game writes it: MODE SOUND MUSIC, by default the game's own defaults
# (marathon, medium sound, medium music).
e2e_settings() {
  mkdir -p "$E2E_DATA"
  printf '%2d Game Mode\r\n%2d Sound Volume\r\n%2d Music Volume\r\n' "${1:-1}" "${2:-3}" "${3:-3}" \
    >"$E2E_DATA/settings"
}

# The data folder a new player gets: default settings and an empty table.
e2e_prepare_data() {
  e2e_settings
  printf '0\r\n' >"$E2E_DATA/highscores"
}

e2e_start_display() {
  local fifo="$E2E_HOME/.displayfd"
  mkfifo "$fifo"
  # A black root window: a game window shows black until the game first draws into it. No reset
  # when the last client goes: a server resetting as a game ends refuses the next start's
  # connections for a moment.
  Xvfb -displayfd 3 -screen 0 "$E2E_SCREEN" -br -noreset -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  E2E_XVFB_PID=$!
  local number
  read -r -t 20 number <"$fifo" || e2e_fail "Xvfb did not start"
  rm -f "$fifo"
  export DISPLAY=":$number"
}

# Where the picture shows in each window size the tests make, worked out by hand: its size
# there and its top-left corner, into E2E_PLACEMENT. A window of the picture's shape shows it
# whole at its own scale; any other keeps the shape at the window's height or width, centred
# between black bars.
e2e_placement() {
  case "$E2E_WINDOW_SIZE" in
    "700 750") E2E_PLACEMENT=(700 750 0 0) ;;
    "1400 1500") E2E_PLACEMENT=(1400 1500 0 0) ;;
    "2100 2250") E2E_PLACEMENT=(2100 2250 0 0) ;;
    "672 720") E2E_PLACEMENT=(672 720 0 0) ;;   # 0.96x: a first start on a 1366 x 768 screen
    "900 750") E2E_PLACEMENT=(700 750 100 0) ;; # 1x with bars of 100 pixels
    *) e2e_fail "no figures for where a window of $E2E_WINDOW_SIZE shows the picture" ;;
  esac
}

e2e_refit() {
  local WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$E2E_WID" | grep -E '^(WIDTH|HEIGHT)=[0-9]+$')"
  E2E_WINDOW_SIZE="$WIDTH $HEIGHT"
  e2e_placement
}

# The window's pixels for picture pixels P to P + N - 1 on AXIS (x or y): from the one under
# the middle of the first to the one under the middle of the last. Sets E2E_SPAN_AT,
# E2E_SPAN_LENGTH and E2E_SPAN_MIDDLE, the one under the middle of P.
e2e_span() {
  local p=$1 n=$2 size shown offset last
  if [ "$3" = x ]; then
    size=700 shown=${E2E_PLACEMENT[0]} offset=${E2E_PLACEMENT[2]}
  else
    size=750 shown=${E2E_PLACEMENT[1]} offset=${E2E_PLACEMENT[3]}
  fi
  E2E_SPAN_MIDDLE=$((offset + (2 * p + 1) * shown / (2 * size)))
  last=$((offset + (2 * (p + n - 1) + 1) * shown / (2 * size)))
  E2E_SPAN_AT=$E2E_SPAN_MIDDLE
  E2E_SPAN_LENGTH=$((last - E2E_SPAN_AT + 1))
}

e2e_at() {
  local x
  e2e_span "$1" 1 x
  x=$E2E_SPAN_MIDDLE
  e2e_span "$2" 1 y
  echo "$x $E2E_SPAN_MIDDLE"
}
e2e_pixel() {
  local x
  e2e_span "$1" 1 x
  x=$E2E_SPAN_MIDDLE
  e2e_span "$2" 1 y
  "$E2E_X11_WINDOW" pixel "$E2E_WID" "$x" "$E2E_SPAN_MIDDLE"
}
e2e_sum() {
  local x w
  e2e_span "$3" "$1" x
  x=$E2E_SPAN_AT w=$E2E_SPAN_LENGTH
  e2e_span "$4" "$2" y
  "$E2E_X11_WINDOW" sum "$E2E_WID" "$x" "$E2E_SPAN_AT" "$w" "$E2E_SPAN_LENGTH"
}

e2e_shows() { [ "$(e2e_pixel "$1" "$2")" = "$3" ]; }
e2e_shows_not() {
  local pixel
  pixel=$(e2e_pixel "$1" "$2") && [ "$pixel" != "$3" ]
}
e2e_same() { [ "$(e2e_sum "$1" "$2" "$3" "$4")" = "$5" ]; }
e2e_changed() {
  local sum
  sum=$(e2e_sum "$1" "$2" "$3" "$4") && [ "$sum" != "$5" ]
}

e2e_until() {
  local what=$1 deadline=$((SECONDS + E2E_TIMEOUT))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "waited ${E2E_TIMEOUT}s in vain for $what ($*)"
    sleep "$E2E_POLL"
  done
}

# e2e_start [BIN [ARGUMENT ...]]
e2e_start() {
  local bin=${1:-$E2E_BIN}
  [ $# -eq 0 ] || shift
  [ -n "$E2E_XVFB_PID" ] || e2e_start_display
  export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
  # The tests click much faster than a player. A second press at the same place within the
  # double-click time is a double click, which the game does not take as a press; with a
  # double-click time of 0 no two of the tests' clicks join.
  (cd "$E2E_HOME" && SDL_MOUSE_DOUBLE_CLICK_TIME=0 exec "$bin" "$@") >"$E2E_SHOTS/console.txt" 2>&1 &
  E2E_GAME_PID=$!
  E2E_WID=$(timeout 20 xdotool search --sync --onlyvisible --name '^ZANDoPLEX$' | head -n 1)
  [ -n "$E2E_WID" ] || e2e_fail "the game window did not appear"
  timeout 5 xdotool windowfocus --sync "$E2E_WID" 2>/dev/null || xdotool windowfocus "$E2E_WID"
  e2e_refit
  # The title screen is up once the PLAY button is drawn on the fresh, black window (a replay's
  # play screen draws its board there).
  e2e_until "the first screen" e2e_shows_not 350 290 000000
}

e2e_move() {
  # shellcheck disable=SC2046
  xdotool mousemove --window "$E2E_WID" $(e2e_at "$1" "$2")
}

e2e_press() {
  local key=$1
  shift
  xdotool keydown "$key"
  e2e_until "$@"
  xdotool keyup "$key"
}

e2e_tap() {
  xdotool key "$1"
  shift
  e2e_until "$@"
}

e2e_click() {
  e2e_move "$1" "$2"
  xdotool click 1
  shift 2
  e2e_until "$@"
}

# A click on PLAY brings the play screen over the title's top; the countdown comes soon after
# over the empty board, whose panel is the empty grey where the countdown stands.
e2e_play() {
  local title
  title=$(e2e_sum 700 150 0 0)
  e2e_click 350 290 "the play screen" e2e_changed 700 150 0 0 "$title"
  e2e_until "the countdown" e2e_shows_not 350 390 "$E2E_EMPTY"
}

e2e_countdown_over() { e2e_until "the end of the countdown" e2e_shows 350 390 "$E2E_EMPTY"; }

# import waits for the player to pick a window when the one asked for is gone: never long.
e2e_shot() {
  timeout 10 import -window "$E2E_WID" "$1"
}

e2e_game_ended() { ! kill -0 "$E2E_GAME_PID" 2>/dev/null; }

e2e_audio_peak() {
  od -An -v -t d2 "$SDL_DISKAUDIOFILE" 2>/dev/null | tr -s ' ' '\n' |
    awk 'NF { v = $1 < 0 ? -$1 : $1; if (v > peak) peak = v } END { print peak + 0 }'
}
e2e_song_heard() { [ "$(e2e_audio_peak)" -gt 300 ]; }

e2e_wait_exit() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  E2E_STATUS=timeout
  until e2e_game_ended; do
    [ "$SECONDS" -lt "$deadline" ] || return 0
    sleep "$E2E_POLL"
  done
  E2E_STATUS=0
  wait "$E2E_GAME_PID" || E2E_STATUS=$?
  E2E_GAME_PID=
}

# Closes the window as the close box does.
e2e_close_window() {
  "$E2E_X11_WINDOW" close "$E2E_WID"
}
