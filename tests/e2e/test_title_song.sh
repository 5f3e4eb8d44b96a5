# With music on, the title screen plays its song: through SDL's disk audio driver the song's
# samples land in a file, and they are not silence.
source "$(dirname "$0")/lib.sh"

export SDL_AUDIODRIVER=disk
export SDL_DISKAUDIOFILE="$E2E_HOME/audio.raw"

# The loudest of the signed 16-bit samples written so far.
peak() {
  od -An -v -t d2 "$SDL_DISKAUDIOFILE" 2>/dev/null | tr -s ' ' '\n' |
    awk 'NF { v = $1 < 0 ? -$1 : $1; if (v > peak) peak = v } END { print peak + 0 }'
}
song_heard() { [ "$(peak)" -gt 300 ]; }

e2e_start
e2e_until "the title song in the audio file" song_heard
e2e_click 350 610 "the end of the game" e2e_game_ended
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "quitting ended the game with status $E2E_STATUS"
echo "peak sample of the title song: $(peak) of 32767"
echo "PASS: the title song plays at the music level of the settings"
