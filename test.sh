#!/usr/bin/env bash
# Builds BrenvikCAD and runs every test (GUI tests under Xvfb) on a fresh
# Debian 12 machine: installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")"
./install-packages.sh

build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build"
xvfb-run -a -s "-screen 0 1600x1200x24" \
  ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
