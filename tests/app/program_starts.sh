#!/usr/bin/env bash
# Starts the built program in a temporary home under the test display:
#  1. its main window appears ("<document> - BrenvikCAD");
#  2. a second start hands over to the first and ends with 0, leaving one
#     main window; a start with a drawing hands it over and the first opens
#     it; while the first is stopped, a start gives up after its time limit
#     and says so (a message window) instead of waiting for ever;
#  3. after the first is killed (its lock and socket stay behind) the next
#     start shows its window again, opening a drawing whose UTF-8 name it
#     got under LANG=C.
set -u
program=$1
xwininfo=$2
samples=$(dirname "$program")/samples
home=$(mktemp -d /tmp/bvk-XXXXXX)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT
mkdir -p "$home/run" && chmod 700 "$home/run"
export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/run

# The program's main windows, titled "<document> - BrenvikCAD" (GDK's own
# helper windows carry the bare program name, and are small).
main_windows() {
  LANG=C.UTF-8 "$xwininfo" -root -tree | grep -E '"[^"]+ - BrenvikCAD": \('
}
message_windows() {
  LANG=C.UTF-8 "$xwininfo" -root -tree | grep -E '"BrenvikCAD": \(.*\) +[0-9]{3,}x[0-9]{3,}'
}

# A main window whose title names $1 appears within about 10 s.
wait_for_title() {
  for _ in $(seq 1 50); do
    main_windows | grep -qF "\"$1 - BrenvikCAD\"" && return 0
    sleep 0.2
  done
  echo "no main window titled $1:"; main_windows; return 1
}

wait_for_window() {
  local pid=$1
  for _ in $(seq 1 150); do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "the program ended early:"; cat "$home/out.txt"; return 1
    fi
    [ "$(main_windows | wc -l)" -eq 1 ] && return 0
    sleep 0.2
  done
  echo "no main window appeared"; cat "$home/out.txt"; return 1
}

"$program" >"$home/out.txt" 2>&1 &
first=$!
pids+=("$first")
wait_for_window "$first" || exit 1
echo "window found:"; main_windows

"$program" >"$home/second.txt" 2>&1 &
second=$!
pids+=("$second")
for _ in $(seq 1 75); do kill -0 "$second" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$second" 2>/dev/null; then echo "the second start did not end"; exit 1; fi
wait "$second"; code=$?
[ "$code" -eq 0 ] || { echo "the second start ended with $code"; cat "$home/second.txt"; exit 1; }
[ "$(main_windows | wc -l)" -eq 1 ] || { echo "a second main window appeared"; main_windows; exit 1; }
echo "a second start handed over"

"$program" "$samples/Wasserleitung.bv2" >"$home/second.txt" 2>&1
[ $? -eq 0 ] || { echo "the start with a drawing did not hand over"; cat "$home/second.txt"; exit 1; }
wait_for_title "Wasserleitung.bv2" || exit 1
echo "a second start handed its drawing over"

kill -STOP "$first"
messages_before=$(message_windows | wc -l)
"$program" >"$home/stopped.txt" 2>&1 &
stopped=$!
pids+=("$stopped")
shown=0
for _ in $(seq 1 60); do
  [ "$(message_windows | wc -l)" -gt "$messages_before" ] && { shown=1; break; }
  sleep 0.2
done
kill -9 "$stopped"; wait "$stopped" 2>/dev/null
kill -CONT "$first"
[ "$shown" -eq 1 ] || { echo "a start while the first was stopped said nothing"; cat "$home/stopped.txt"; exit 1; }
echo "a start gave up on a stopped first instance and said so"

kill -9 "$first"; wait "$first" 2>/dev/null
for _ in $(seq 1 50); do [ "$(main_windows | wc -l)" -eq 0 ] && break; sleep 0.1; done
name=$'Pl\xc3\xa4ne \xe5\x9b\xb3.bv2'
cp "$samples/Gas-Hausanschluss.bv2" "$home/$name"
LANG=C LC_ALL=C "$program" "$home/$name" >"$home/out.txt" 2>&1 &
third=$!
pids+=("$third")
wait_for_window "$third" || exit 1
wait_for_title "$name" || exit 1
echo "a start after a crash works and opens a UTF-8 name under LANG=C"
