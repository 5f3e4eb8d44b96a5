# With music on, the title screen plays its song: through SDL's disk audio driver the song's
# samples land in a file, and they are not silence.
source "$(dirname "$0")/lib.sh"

export SDL_AUDIODRIVER=disk
export SDL_DISKAUDIOFILE="$E2E_HOME/audio.raw"

e2e_start
e2e_until "the title song in the audio file" e2e_song_heard
e2e_click 350 610 "the end of the game" e2e_game_ended
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "quitting ended the game with status $E2E_STATUS"
echo "peak sample of the title song: $(e2e_audio_peak) of 32767"
echo "PASS: the title song plays at the music level of the settings"
