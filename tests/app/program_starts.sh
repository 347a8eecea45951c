#!/usr/bin/env bash
# Starts the program in a temporary home and waits until X shows a top-level
# window whose title names the program. Needs a display (the test command
# runs the tests under Xvfb).
set -u
program=$1
xwininfo=$2
home=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$home"' EXIT
mkdir -p "$home/run" && chmod 700 "$home/run"
HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/run \
  "$program" >"$home/out.txt" 2>&1 &
pid=$!
for _ in $(seq 1 100); do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the program ended early:"; cat "$home/out.txt"; exit 1
  fi
  if "$xwininfo" -root -tree | grep -q '"BrenvikCAD'; then
    echo "window found:"; "$xwininfo" -root -tree | grep '"BrenvikCAD'
    exit 0
  fi
  sleep 0.2
done
echo "no window titled BrenvikCAD appeared"; cat "$home/out.txt"; exit 1
