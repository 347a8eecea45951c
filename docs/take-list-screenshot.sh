#!/usr/bin/env bash
# Refreshes docs/list-control.png: the list control's screen test saves what
# the screen shows.
#   docs/take-list-screenshot.sh [build folder]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
docs/run-screenshot-test.sh "${1:-build}/tests/test_support_wx" ListWindowTest.OnTheScreenWithGroups
echo "wrote docs/list-control.png"
