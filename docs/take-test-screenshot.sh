#!/usr/bin/env bash
# Refreshes a docs/ picture that a GUI test saves of itself: runs one test
# under Xvfb, with openbox for a title bar (install-packages.sh installs it),
# and lets it save what the screen shows into docs/.
#   docs/take-test-screenshot.sh <test program> <test name> [build folder]
# e.g.
#   docs/take-test-screenshot.sh test_dialogs_wx CDlgPropertiesTest.OnTheScreenWithAProject
#   docs/take-test-screenshot.sh test_support_wx ListWindowTest.OnTheScreenWithGroups
set -euo pipefail
[ $# -ge 2 ] || { sed -n '2,8p' "$0"; exit 2; }
cd "$(dirname "$0")/.."
tests=$(realpath "${3:-build}/tests/$1")
output=$(realpath docs)
home=$(mktemp -d /tmp/bvk-shot-XXXXXX)
trap 'rm -rf "$home"' EXIT

xvfb-run -a -s "-screen 0 1600x1200x24" env HOME="$home" XDG_DATA_HOME="$home/data" \
  XDG_CONFIG_HOME="$home/config" BRENVIK_SCREENSHOT_DIR="$output" bash -c '
  openbox >/dev/null 2>&1 &
  manager=$!
  sleep 1
  "$1" --gtest_filter="$2"
  kill $manager' _ "$tests" "$2"
echo "saved into $output"
