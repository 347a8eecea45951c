#!/usr/bin/env bash
# Refreshes docs/main-window.png: starts the built program in a temporary
# home under Xvfb, with openbox for a title bar (apt-get install openbox
# imagemagick x11-utils; needed only here), and grabs its main window.
#   docs/take-main-window-screenshot.sh [build folder]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build}/bin/BrenvikCAD")
output=$(realpath docs)/main-window.png
home=$(mktemp -d /tmp/bvk-shot-XXXXXX)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"

xvfb-run -a -s "-screen 0 1600x1200x24" env HOME="$home" XDG_DATA_HOME="$home/data" \
  XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run" bash -c '
  openbox >/dev/null 2>&1 &
  manager=$!
  sleep 1
  "$1" >/dev/null 2>&1 &
  program=$!
  for _ in $(seq 1 50); do
    window=$(xwininfo -root -tree | grep -E "\"[^\"]+ - BrenvikCAD\": \(" | awk "{print \$1}" | head -1)
    [ -n "$window" ] && break
    sleep 0.2
  done
  sleep 2 # the start picture goes after a second
  import -window "$window" -frame "$2"
  kill $program $manager' _ "$program" "$output"
echo "wrote $output"
