# With music on, the title screen plays its song: through SDL's disk audio driver the song's
# samples land in a file, and they are not silence.
source "$(dirname "$0")/lib.sh"

export SDL_AUDIODRIVER=disk
export SDL_DISKAUDIOFILE="$E2E_DATA/audio.raw"
e2e_start
sleep 6
e2e_click 350 610
e2e_wait_exit 10
[ "$E2E_STATUS" = 0 ] || e2e_fail "quitting ended the game with status $E2E_STATUS"

[ -s "$SDL_DISKAUDIOFILE" ] || e2e_fail "nothing was written to the audio file"
# Signed 16-bit samples: the loudest of them tells music from silence.
peak=$(od -An -v -t d2 "$SDL_DISKAUDIOFILE" | tr -s ' ' '\n' |
  awk 'NF { v = $1 < 0 ? -$1 : $1; if (v > peak) peak = v } END { print peak + 0 }')
echo "peak sample of the title song: $peak of 32767"
[ "$peak" -gt 300 ] || e2e_fail "the title song is silent (peak $peak)"
echo "PASS: the title song plays at the music level of the settings"
