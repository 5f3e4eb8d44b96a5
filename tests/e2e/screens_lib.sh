# Helpers shared by the screen tests; source after lib.sh.

# Checksum of a rectangle of the window: W H X Y. Equal sums mean the same pixels.
region_sum() {
  import -window "$E2E_WID" "$E2E_DATA/.region.png"
  convert "$E2E_DATA/.region.png" -crop "$1x$2+$3+$4" +repage rgb:- | md5sum | cut -c1-32
}

# The screens poll held keys, some only every 100 ms: hold the key long enough to be seen
# (KEY [SECONDS]; name entry takes a held key again after 200 ms, so hold it shorter there).
hold_key() {
  e2e_keydown "$1"
  sleep "${2:-0.25}"
  e2e_keyup "$1"
  sleep 0.1
}

# A click that the next one will not join into a double click (which the window takes as a
# double click, not as a second press).
single_click() {
  e2e_click "$1" "$2"
  sleep 0.5
}
