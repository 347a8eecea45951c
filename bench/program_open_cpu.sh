#!/usr/bin/env bash
# The program's own start with a drawing, in CPU time of its process: from
# exec until it has settled (less than 0.05 s of CPU in 3 s, longer than
# the start picture's 1 s, so the end of the start-up with its project
# properties dialog is counted; its timers tick now and then), once with the Wasserleitung sample and once with the
# 20,000-object drawing that bench_open writes (the sample copied on a
# grid), and their ratio. Run it on a display, e.g.
#   xvfb-run -a -s "-screen 0 1600x1200x24" bench/program_open_cpu.sh build/bin/BrenvikCAD build/bench/bench_open
# Each start runs in a temporary home whose settings have the usage
# question answered; the program is killed once it has settled.
set -u
program=$1
bench_open=$2
home=$(mktemp -d /tmp/bvk-cpu-XXXXXX)
pid=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT
"$bench_open" --save_drawings="$home" || { echo "bench_open could not write the drawings"; exit 1; }
ticks=$(getconf CLK_TCK)

# CPU seconds of process $1 (user + system), or nothing once it is gone.
cpu_of() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return
  # Fields 14 and 15, counted after the command name in brackets.
  echo "${stat##*) }" | awk -v t="$ticks" '{ printf "%.2f", ($12 + $13) / t }'
}

# Starts the program with drawing $1 and prints its CPU seconds once settled.
settled_cpu() {
  local run=$home/run-$RANDOM
  mkdir -p "$run/data/BrenvikCAD" "$run/config" "$run/runtime" && chmod 700 "$run/runtime"
  printf '[Configuration]\nSendUsage=0\n' >"$run/data/BrenvikCAD/BrenvikCAD.ini"
  HOME=$run XDG_DATA_HOME=$run/data XDG_CONFIG_HOME=$run/config XDG_RUNTIME_DIR=$run/runtime \
    "$program" "$1" >"$run/out.txt" 2>&1 &
  pid=$!
  local before=-1 now
  sleep 3
  while now=$(cpu_of "$pid") && [ -n "$now" ]; do
    awk -v a="$now" -v b="$before" 'BEGIN { exit !(a - b < 0.05) }' && break
    before=$now
    sleep 3
  done
  [ -n "$now" ] || { echo "the program ended:" >&2; cat "$run/out.txt" >&2; return 1; }
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=
  echo "$now"
}

sample=$(dirname "$program")/samples/Wasserleitung.bv2
small=$(settled_cpu "$sample") || exit 1
big=$(settled_cpu "$home/Grid20000.bv2") || exit 1
echo "Wasserleitung.bv2: $small s CPU"
echo "Grid20000.bv2 (20,000 objects): $big s CPU"
awk -v a="$big" -v b="$small" 'BEGIN { printf "ratio: %.2f (at most 2 wanted)\n", a / b }'
