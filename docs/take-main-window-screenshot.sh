#!/usr/bin/env bash
# Refreshes docs/main-window.png: starts the built program with the sample
# water main in a temporary home under Xvfb, with openbox for a title bar
# (apt-get install imagemagick xdotool; needed only here),
# closes the project properties the start opens, and grabs the main window.
#   docs/take-main-window-screenshot.sh [build folder [sample [picture [tab]]]]
#   (default: build, Wasserleitung.bv2, main-window.png). With a tab number
#   the bottom pane shows that tab (1 the parts list) before the grab:
#   docs/take-main-window-screenshot.sh build Wasserleitung.bv2 parts-list.png 1
# With CATEGORY=1 the window is made taller and the catalogue pane shows
# only its first category (docs/catalogue-pane.png):
#   CATEGORY=1 docs/take-main-window-screenshot.sh build Wasserleitung.bv2 catalogue-pane.png
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build}/bin/BrenvikCAD")
sample=$(dirname "$program")/samples/${2:-Wasserleitung.bv2}
output=$(realpath docs)/${3:-main-window.png}
tab=${4:-}
home=$(mktemp -d /tmp/bvk-shot-XXXXXX)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"
# The usage question counts as answered.
mkdir -p "$home/data/BrenvikCAD"
printf '[Configuration]\nSendUsage=0\n' >"$home/data/BrenvikCAD/BrenvikCAD.ini"

xvfb-run -a -s "-screen 0 1600x1200x24" env HOME="$home" XDG_DATA_HOME="$home/data" \
  XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run" bash -c '
  openbox >/dev/null 2>&1 &
  manager=$!
  sleep 1
  "$1" "$3" >/dev/null 2>&1 &
  program=$!
  for _ in $(seq 1 50); do
    window=$(xwininfo -root -tree | grep -E "\"[^\"]+ - BrenvikCAD\": \(" | awk "{print \$1}" | head -1)
    [ -n "$window" ] && break
    sleep 0.2
  done
  sleep 2 # the start picture goes after a second, then the properties open
  dialog=$(timeout 10 xdotool search --sync --name "^Projekt" | head -1)
  # A click gives the dialog the keyboard; Esc cancels it.
  [ -n "$dialog" ] && xdotool mousemove --window "$dialog" 20 20 click 1 sleep 0.5 key Escape
  sleep 3
  if [ -n "$5" ]; then
    # Tall enough for rows of tiles. The category filter sits at a fixed
    # place near the top of the catalogue pane; a wheel step over it takes
    # its next entry (no popup).
    xdotool windowsize "$window" 1400 1150
    sleep 2
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + 170)) $((Y + 311)) sleep 1 click 5 sleep 1.5
    xdotool mousemove $((X + 700)) $((Y + 600)) sleep 1
  fi
  if [ -n "$4" ]; then
    # The tabs sit at the top of the bottom pane, left to right.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + 40 + ($4 - 1) * 110)) $((Y + HEIGHT - 222)) click 1
    sleep 1
  fi
  import -window "$window" -frame "$2"
  kill $program $manager' _ "$program" "$output" "$sample" "$tab" "${CATEGORY:-}"
echo "wrote $output"
