#!/usr/bin/env bash
# Builds BrenvikCAD and runs every test (each GUI test on an Xvfb display of
# its own) on a fresh Debian 12 machine: installs what is missing first.
# Arguments go to CMake's configuration, e.g. CI's sanitizer build:
#   BUILD_DIR=build-sanitize ./test.sh -DBRENVIK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
set -euo pipefail
cd "$(dirname "$0")"
./install-packages.sh

build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build"
# GUI tests start a display of their own; this one is there for any other
# test that opens one.
xvfb-run -a -s "-screen 0 1600x1200x24" \
  ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
