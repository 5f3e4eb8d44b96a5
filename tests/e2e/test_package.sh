# The Debian package: CPack makes it from the same install rules as `cmake --install`, so it
# holds exactly the installed files under /usr, but for the program, which Debian keeps in
# /usr/games; lintian finds no error in it; its dependencies name the package of every library
# the program links, of the synthesiser its songs play through and of their soundfont; and the
# program unpacked from it shows its title with its own pictures.
source "$(dirname "$0")/lib.sh"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/zandoplex-package.XXXXXX")
trap 'rm -rf "$scratch"; e2e_cleanup' EXIT

cpack --config "$E2E_BUILD/CPackConfig.cmake" -B "$scratch" >"$E2E_SHOTS/cpack.txt" 2>&1 ||
  e2e_fail "cpack: $(cat "$E2E_SHOTS/cpack.txt")"
deb=$(find "$scratch" -maxdepth 1 -name 'zandoplex_*.deb')
[ "$(echo "$deb" | wc -w)" = 1 ] || e2e_fail "not one package: $deb"
dpkg-deb --info "$deb" >"$E2E_SHOTS/info.txt" || e2e_fail "dpkg-deb cannot read the package"
dpkg-deb --contents "$deb" >"$E2E_SHOTS/contents.txt" || e2e_fail "dpkg-deb cannot list the package"

# The same files as an install under /usr, the program in games.
DESTDIR=$scratch/root cmake --install "$E2E_BUILD" --prefix /usr >/dev/null || e2e_fail "cmake --install failed"
(cd "$scratch/root" && find . -type f | sed 's|^\./usr/bin/zandoplex$|./usr/games/zandoplex|' | sort) >"$scratch/installed.txt"
awk '$1 !~ /^d/ { print $6 }' "$E2E_SHOTS/contents.txt" | sort >"$scratch/packaged.txt"
diff "$scratch/installed.txt" "$scratch/packaged.txt" >"$E2E_SHOTS/contents-diff.txt" ||
  e2e_fail "the package and the install differ: $(cat "$E2E_SHOTS/contents-diff.txt")"
for file in ./usr/games/zandoplex ./usr/share/zandoplex/bitmaps/titlescreen.bmp \
  ./usr/share/zandoplex/sound/korvex_titlescreen.mid ./usr/share/applications/zandoplex.desktop \
  ./usr/share/icons/hicolor/48x48/apps/zandoplex.png ./usr/share/man/man6/zandoplex.6.gz \
  ./usr/share/doc/zandoplex/copyright ./usr/share/doc/zandoplex/changelog.gz; do
  grep -qxF "$file" "$scratch/packaged.txt" || e2e_fail "the package has no $file"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || e2e_fail "the package is not filed with the games"

# Debian's own judge of a package; its notes (warnings, information) land beside the shots.
lintian --fail-on error --info "$deb" >"$E2E_SHOTS/lintian.txt" 2>&1 ||
  e2e_fail "lintian: $(grep '^E:' "$E2E_SHOTS/lintian.txt" || cat "$E2E_SHOTS/lintian.txt")"

# The package that holds a file of this machine, whichever of /lib and /usr/lib it names.
package_of() {
  local path candidate found
  path=$(realpath "$1")
  for candidate in "$1" "$path" "/usr$1" "${path#/usr}"; do
    found=$(dpkg-query -S "$candidate" 2>/dev/null | head -n 1 | sed 's/:.*//; s/, .*//')
    [ -z "$found" ] || { echo "$found"; return 0; }
  done
  return 1
}

depends=$(dpkg-deb -f "$deb" Depends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')
needs() {
  local what=$1 package
  package=$(package_of "$what") || e2e_fail "no package holds $what"
  grep -qx "$package" <<<"$depends" || e2e_fail "the package does not depend on $package, which holds $what"
}
program=$E2E_BUILD/zandoplex
for library in $(readelf -d "$program" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p'); do
  needs "$(ldd "$program" | awk -v lib="$library" '$1 == lib { print $3 }')"
done
needs "$(ldd "$program" | awk '$1 ~ /^libfluidsynth/ { print $3 }')"
needs /usr/share/sounds/sf2/TimGM6mb.sf2
for package in $depends; do
  dpkg-query -W "$package" >/dev/null 2>&1 || e2e_fail "the package depends on $package, which is not a package here"
done
# Unpacked anywhere, the program finds its pictures beside its games folder.
dpkg-deb -x "$deb" "$scratch/unpacked" || e2e_fail "dpkg-deb cannot unpack the package"
share=$scratch/unpacked/usr/share/zandoplex
title_pixel() { convert "$share/bitmaps/titlescreen.bmp" -format "%[hex:p{$(($1 - 1)),$(($2 - 1))}]" info:; }
e2e_start "$scratch/unpacked/usr/games/zandoplex"
e2e_until "the title picture" e2e_shows 100 100 "$(title_pixel 100 100)"
e2e_click 350 610 "the end of the game" e2e_game_ended
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "quitting the packaged game ended it with status $E2E_STATUS"
echo "PASS: $(basename "$deb"), depending on $(echo $depends)"
