#!/usr/bin/env bash
# Runs one GUI test that saves screenshots into docs/, under Xvfb with
# openbox for the title bars (apt-get install openbox; needed only here).
#   docs/run-screenshot-test.sh <test program> <gtest filter>
set -euo pipefail
cd "$(dirname "$0")/.."
tests=$(realpath "$1")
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
