#!/usr/bin/env bash
# The program's start beside a bare wx frame: the time from exec to the main
# window mapped on the display, BrenvikCAD opening the Wasserleitung sample
# against bench_bare_frame with a frame of the program window's size. Both
# run alternately in one temporary home, after one start of each to warm the
# caches; prints every time, the medians and their ratio.
#
# Run under a display, e.g.:
#   xvfb-run -a -s "-screen 0 1600x1200x24" bench/start_time.sh build/bin/BrenvikCAD build/bench/bench_bare_frame 9
set -u
program=$1
bare=$2
runs=${3:-7}
sample=$(dirname "$program")/samples/Wasserleitung.bv2
home=$(mktemp -d /tmp/bvk-start-XXXXXX)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/run" && chmod 700 "$home/run"
export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/run

now() { date +%s.%N; }

# Waits until a window titled $1 is viewable; prints its width and height.
wait_mapped() {
  local info
  for _ in $(seq 1 6000); do
    if info=$(LANG=C.UTF-8 xwininfo -name "$1" 2>/dev/null) && grep -q "IsViewable" <<<"$info"; then
      awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}' <<<"$info"
      return 0
    fi
    sleep 0.005
  done
  return 1
}

# Starts "$@", waits for window $title and prints the seconds it took.
measure() {
  local title=$1; shift
  local start end pid size
  start=$(now)
  "$@" >/dev/null 2>&1 &
  pid=$!
  size=$(wait_mapped "$title") || { kill -9 "$pid" 2>/dev/null; echo "no window $title" >&2; exit 1; }
  end=$(now)
  kill "$pid" 2>/dev/null; sleep 0.2; kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  echo "$(echo "$end - $start" | bc) $size"
}

median() { sort -n | awk '{a[NR]=$1} END{print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

title="Wasserleitung.bv2 - BrenvikCAD"
read -r _ width height < <(measure "$title" "$program" "$sample")
[ -n "${height:-}" ] || exit 1
measure "Bare frame" "$bare" "$width" "$height" >/dev/null
programTimes=() bareTimes=()
for i in $(seq 1 "$runs"); do
  t=$(measure "$title" "$program" "$sample" | cut -d' ' -f1)
  [ -n "$t" ] || exit 1
  programTimes+=("$t")
  t=$(measure "Bare frame" "$bare" "$width" "$height" | cut -d' ' -f1)
  [ -n "$t" ] || exit 1
  bareTimes+=("$t")
  echo "run $i: program ${programTimes[-1]} s, bare frame $t s"
done
p=$(printf '%s\n' "${programTimes[@]}" | median)
b=$(printf '%s\n' "${bareTimes[@]}" | median)
echo "window ${width}x${height}: median program $p s, bare frame $b s, ratio $(echo "scale=2; $p / $b" | bc)"
