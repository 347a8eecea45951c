#!/usr/bin/env bash
# Refreshes docs/dialog-project.png: the project properties dialog's screen
# test saves what the screen shows.
#   docs/take-dialog-screenshot.sh [build folder]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
docs/run-screenshot-test.sh "${1:-build}/tests/test_dialogs_wx" CDlgPropertiesTest.OnTheScreenWithAProject
echo "wrote docs/dialog-project.png"
