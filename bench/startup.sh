#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times exec to the first window mapped, for the game and for a bare Qt window (bench_bare_window),
# interleaved under one Xvfb server, and prints the median of each and their ratio. Further build
# folders (another commit's, say) have their game timed in the same rounds, against the same bare window.
#   bench/startup.sh [build folder] [runs] [more build folders...]
# The X server takes the first free display, or LANDLORD_BENCH_DISPLAY's number when it is set.
set -euo pipefail
build=${1:-build}
runs=${2:-11}
others=("${@:3}")
home=$(mktemp -d)
XvfbPid=
trap '[[ -n $XvfbPid ]] && kill $XvfbPid 2>/dev/null; rm -rf "$home"' EXIT
source "$(dirname "$0")/xvfb.sh"
StartXvfb "$home"
# A start that is not the first: the first-run launcher is not written.
mkdir -p "$home/.config/landlord"
printf '[Software]\nLandlord\\Version=1.0\n' > "$home/.config/landlord/landlord.conf"

# Milliseconds from exec to the first window the X server maps (the server reports every map of a
# top-level window to a client that watches the root window's substructure).
time_start() {
  local mapped start end pid
  mapped=$(mktemp)
  (stdbuf -oL xev -root -event substructure 2>/dev/null | while read -r line; do
     if [[ $line == MapNotify* ]]; then date +%s%N > "$mapped"; break; fi
   done) &
  local watcher=$!
  sleep 0.2
  start=$(date +%s%N)
  HOME=$home XDG_CONFIG_HOME=$home/.config "$@" >/dev/null 2>&1 &
  pid=$!
  while [[ ! -s $mapped ]]; do sleep 0.005; done
  end=$(cat "$mapped")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  pkill -P "$watcher" 2>/dev/null || true; kill "$watcher" 2>/dev/null || true
  rm -f "$mapped"
  echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

spread() { sort -n | awk '{a[NR]=$1} END {printf "%d-%d", a[int((NR + 3) / 4)], a[int((3 * NR + 3) / 4)]}'; }

games=("$build" "${others[@]}")
declare -A times
bare=()
for ((i = 0; i < runs; ++i)); do
  bare+=("$(time_start "$build/bin/bench_bare_window")")
  for game in "${games[@]}"; do
    times[$game]+="$(time_start "$game/bin/landlord") "
  done
done
b=$(printf '%s\n' "${bare[@]}" | median)
echo "exec to first window mapped, median of $runs (quartiles), in ms:"
echo "  bare Qt window: $b ($(printf '%s\n' "${bare[@]}" | spread))"
for game in "${games[@]}"; do
  g=$(printf '%s\n' ${times[$game]} | median)
  echo "  game of $game: $g ($(printf '%s\n' ${times[$game]} | spread)), ratio $(awk "BEGIN {printf \"%.2f\", $g / $b}")"
done
