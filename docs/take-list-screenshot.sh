#!/usr/bin/env bash
# Refreshes docs/list-control.png: runs the list control's screen test under
# Xvfb, with openbox for a title bar (apt-get install openbox; needed only
# here), and lets it save what the screen shows.
#   docs/take-list-screenshot.sh [build folder]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
tests=$(realpath "${1:-build}/tests/test_support_wx")
output=$(realpath docs)
home=$(mktemp -d /tmp/bvk-shot-XXXXXX)
trap 'rm -rf "$home"' EXIT

xvfb-run -a -s "-screen 0 1600x1200x24" env HOME="$home" XDG_DATA_HOME="$home/data" \
  XDG_CONFIG_HOME="$home/config" BRENVIK_SCREENSHOT_DIR="$output" bash -c '
  openbox >/dev/null 2>&1 &
  manager=$!
  sleep 1
  "$1" --gtest_filter=ListWindowTest.OnTheScreenWithGroups
  kill $manager' _ "$tests"
echo "wrote $output/list-control.png"
