#!/usr/bin/env bash
# Refreshes a dialog's picture in docs/: runs the dialog's screen test under
# Xvfb, with openbox for a title bar (apt-get install openbox; needed only
# here), and lets it save what the screen shows.
#   docs/take-dialog-screenshot.sh [build folder [test]]
#   (default: build, CDlgPropertiesTest.OnTheScreenWithAProject, which writes
#   dialog-project.png; CDlgObjectPropertiesTest.OnTheScreenWithAnObject
#   writes object-properties.png)
set -euo pipefail
cd "$(dirname "$0")/.."
tests=$(realpath "${1:-build}/tests/test_dialogs_wx")
test=${2:-CDlgPropertiesTest.OnTheScreenWithAProject}
output=$(realpath docs)
home=$(mktemp -d /tmp/bvk-shot-XXXXXX)
trap 'rm -rf "$home"' EXIT

xvfb-run -a -s "-screen 0 1600x1200x24" env HOME="$home" XDG_DATA_HOME="$home/data" \
  XDG_CONFIG_HOME="$home/config" BRENVIK_SCREENSHOT_DIR="$output" bash -c '
  openbox >/dev/null 2>&1 &
  manager=$!
  sleep 1
  "$1" --gtest_filter="$2"
  kill $manager' _ "$tests" "$test"
echo "ran $test with pictures to $output"
