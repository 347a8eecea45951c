#!/usr/bin/env bash
# Runs a GUI test on an X display of its own: a fresh Xvfb that picks a free
# display number itself (no race between tests starting together), so GUI
# tests run side by side and none sees the windows another leaves.
#   own_display.sh <program> [arguments...]
set -u
# Listing a program's tests (CTest's test discovery) needs no display.
case " $* " in *" --gtest_list_tests "*) exec "$@" ;; esac
folder=$(mktemp -d /tmp/bvk-display-XXXXXX)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$folder"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$folder/display" 2>"$folder/log" &
xvfb=$!
# Xvfb writes the display number once it accepts clients.
for _ in $(seq 1 600); do
  [ -s "$folder/display" ] && break
  if ! kill -0 "$xvfb" 2>/dev/null; then
    echo "Xvfb did not start:" >&2; cat "$folder/log" >&2; exit 1
  fi
  sleep 0.05
done
if [ ! -s "$folder/display" ]; then
  echo "Xvfb gave no display within 30 s:" >&2; cat "$folder/log" >&2; exit 1
fi
DISPLAY=:$(tr -d '\n' < "$folder/display") "$@"
