# Installed like a Linux game: `cmake --install` into a fresh prefix puts the program, its
# pictures and sounds, the menu entry, the icons, the AppStream file, the manual page and the
# licence where a desktop looks for them. The installed program, started from an unrelated
# folder by a new player with an empty home, shows its title with its pictures, plays its song,
# and makes the player's data folder with both files; a second start keeps what is there.
source "$(dirname "$0")/lib.sh"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/zandoplex-install.XXXXXX")
trap 'rm -rf "$scratch"; e2e_cleanup' EXIT
prefix=$scratch/prefix
bin=$prefix/bin/zandoplex
share=$prefix/share

cmake --install "$E2E_BUILD" --prefix "$prefix" >"$E2E_SHOTS/install.txt" || e2e_fail "cmake --install failed"

# Every file where it belongs.
[ -x "$bin" ] || e2e_fail "no program in bin/"
[ "$(find "$share/zandoplex/bitmaps" -name '*.bmp' | wc -l)" = 149 ] || e2e_fail "not 149 pictures"
for sound in linemade.wav countdown_secs.wav countdown_go.wav timeup.mp3 \
  korvex_titlescreen.mid korvex_dance.mid korvex_gameover.mid; do
  [ -s "$share/zandoplex/sound/$sound" ] || e2e_fail "no sound/$sound"
done
for file in applications/zandoplex.desktop man/man6/zandoplex.6.gz doc/zandoplex/LICENSE doc/zandoplex/README.md \
  doc/zandoplex/copyright doc/zandoplex/changelog.gz doc/zandoplex/docs/screenshot.png \
  icons/hicolor/scalable/apps/zandoplex.svg; do
  [ -s "$share/$file" ] || e2e_fail "no share/$file"
done
metainfo=$(find "$share/metainfo" -name '*.metainfo.xml')
[ "$(echo "$metainfo" | wc -w)" = 1 ] || e2e_fail "not one AppStream file: $metainfo"
grep -q '^Copyright (c) 2026 The ZANDoPLEX developers$' "$share/doc/zandoplex/LICENSE" || e2e_fail "LICENSE"

# The menu entry, the AppStream file and the manual page pass their checkers.
desktop=$share/applications/zandoplex.desktop
desktop-file-validate "$desktop" >"$E2E_SHOTS/desktop-file-validate.txt" 2>&1 ||
  e2e_fail "desktop-file-validate: $(cat "$E2E_SHOTS/desktop-file-validate.txt")"
[ ! -s "$E2E_SHOTS/desktop-file-validate.txt" ] || e2e_fail "desktop-file-validate: $(cat "$E2E_SHOTS/desktop-file-validate.txt")"
grep -qx 'Categories=Game;LogicGame;' "$desktop" || e2e_fail "the menu entry is not in Game;LogicGame;"
grep -qx 'Exec=zandoplex' "$desktop" || e2e_fail "the menu entry does not start zandoplex"
appstreamcli validate --no-net "$metainfo" >"$E2E_SHOTS/appstreamcli.txt" 2>&1 ||
  e2e_fail "appstreamcli: $(cat "$E2E_SHOTS/appstreamcli.txt")"
grep -q '<launchable type="desktop-id">zandoplex.desktop</launchable>' "$metainfo" ||
  e2e_fail "the AppStream file does not name the menu entry"
grep -q '<image[^>]*>https://[^<]*/screenshot.png</image>' "$metainfo" || e2e_fail "the AppStream file has no screenshot"
zcat "$share/man/man6/zandoplex.6.gz" | groff -man -Tutf8 -ww -z 2>"$E2E_SHOTS/groff.txt" &&
  [ ! -s "$E2E_SHOTS/groff.txt" ] || e2e_fail "the manual page: $(cat "$E2E_SHOTS/groff.txt")"

# The icon in every size, clear around the tile; the scalable one draws the same picture.
for size in 16 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/zandoplex.png
  [ "$(identify -format '%m %w %h' "$png")" = "PNG $size $size" ] ||
    e2e_fail "icon $size: $(identify -format '%m %w %h' "$png")"
  [ "$(convert "$png" -format '%[fx:p{0,0}.a] %[fx:p{w/2,h/2}.a]' info:)" = "0 1" ] ||
    e2e_fail "icon $size is not clear at its corner and solid in its middle"
done
rsvg-convert -w 256 -h 256 "$share/icons/hicolor/scalable/apps/zandoplex.svg" -o "$scratch/scalable.png" ||
  e2e_fail "the scalable icon does not draw"
difference=$(compare -metric RMSE "$scratch/scalable.png" "$share/icons/hicolor/256x256/apps/zandoplex.png" null: 2>&1 |
  sed 's/.*(\(.*\))/\1/')
awk -v d="$difference" 'BEGIN { exit !(d < 0.01) }' || e2e_fail "the scalable icon differs from the others by $difference"

# The command line answers without touching the player's home.
version=$(cd / && "$bin" --version) || e2e_fail "--version failed"
[[ "$version" =~ ^ZANDoPLEX\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || e2e_fail "--version says: $version"
help=$(cd / && "$bin" --help) || e2e_fail "--help failed"
grep -qF "$E2E_DATA" <<<"$help" || e2e_fail "--help does not name the data folder: $help"
grep -q "Arrow keys" <<<"$help" || e2e_fail "--help does not list the keys"
status=0
(cd / && "$bin" --bogus) >"$scratch/out.txt" 2>"$scratch/err.txt" || status=$?
[ "$status" = 2 ] || e2e_fail "an unknown option ended with status $status"
[ ! -s "$scratch/out.txt" ] || e2e_fail "an unknown option printed to stdout"
grep -q "^Usage: zandoplex" "$scratch/err.txt" || e2e_fail "an unknown option shows no usage on stderr"
[ -z "$(ls -A "$E2E_HOME")" ] || e2e_fail "the command line left files in the home folder: $(ls -A "$E2E_HOME")"

# First start: the title with the installed pictures and the song at the audio device.
export SDL_AUDIODRIVER=disk
export SDL_DISKAUDIOFILE=$scratch/audio.raw
# QUIT on the title screen, which ends the game with status 0.
quit() {
  e2e_click 350 610 "the end of the game" e2e_game_ended
  e2e_wait_exit
  [ "$E2E_STATUS" = 0 ] || e2e_fail "quitting $1 ended the game with status $E2E_STATUS"
}
# "settings" holds MODE SOUND MUSIC in the game's layout.
settings_are() {
  [ "$(cat "$E2E_DATA/settings")" = "$(printf '%2d Game Mode\r\n%2d Sound Volume\r\n%2d Music Volume\r' "$@")" ]
}
title_pixel() { convert "$share/zandoplex/bitmaps/titlescreen.bmp" -format "%[hex:p{$(($1 - 1)),$(($2 - 1))}]" info:; }
e2e_start "$bin"
for point in "350 150" "100 100" "600 700"; do
  set -- $point
  e2e_until "the title picture at $1,$2" e2e_shows "$1" "$2" "$(title_pixel "$1" "$2")"
done
e2e_until "the title song in the audio file" e2e_song_heard
e2e_shot "$E2E_SHOTS/title.png"
quit "the first time"
settings_are 1 3 3 || e2e_fail "the new settings are: $(od -c "$E2E_DATA/settings")"
[ "$(wc -l <"$E2E_DATA/highscores")" = 31 ] || e2e_fail "the new highscores have not 31 lines"
for said in "Created the data folder $E2E_DATA." "Created $E2E_DATA/settings with the default settings." \
  "Created $E2E_DATA/highscores with empty tables."; do
  grep -qxF "$said" "$E2E_SHOTS/console.txt" || e2e_fail "the console does not say: $said"
done

# Second start: the player's files stay theirs.
e2e_settings 2 4 2
table=$(sed "2s/.*/  4200 ANN\r/" "$E2E_DATA/highscores")
printf '%s\n' "$table" >"$E2E_DATA/highscores"
cp "$E2E_SHOTS/console.txt" "$E2E_SHOTS/first-console.txt"
e2e_start "$bin"
quit "the second time"
settings_are 2 4 2 || e2e_fail "the second start changed the settings: $(od -c "$E2E_DATA/settings")"
[ "$(cat "$E2E_DATA/highscores")" = "$table" ] || e2e_fail "the second start changed the highscores"
! grep -q "^Created" "$E2E_SHOTS/console.txt" || e2e_fail "the second start made files: $(cat "$E2E_SHOTS/console.txt")"
echo "PASS: installed under a prefix, checked, started twice from anywhere by a new player"
