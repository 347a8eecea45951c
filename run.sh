#!/usr/bin/env bash
# Builds BrenvikCAD and starts it with the bundled demo catalogue on a fresh
# Debian 12 machine: installs what is missing first. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")"
./install-packages.sh

build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target BrenvikCAD
exec "$build/bin/BrenvikCAD" "$@"
