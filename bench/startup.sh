#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times exec to the first window mapped, for the game and for a bare Qt window (bench_bare_window),
# interleaved under one Xvfb server, and prints the median of each and their ratio.
#   bench/startup.sh [build folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-11}
display=:87
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
export DISPLAY=$display
home=$(mktemp -d)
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

game=() bare=()
for ((i = 0; i < runs; ++i)); do
  game+=("$(time_start "$build/bin/landlord")")
  bare+=("$(time_start "$build/bin/bench_bare_window")")
done
g=$(printf '%s\n' "${game[@]}" | median)
b=$(printf '%s\n' "${bare[@]}" | median)
echo "exec to first window mapped, median of $runs: game $g ms, bare Qt window $b ms, ratio $(awk "BEGIN {printf \"%.2f\", $g / $b}")"
rm -rf "$home"
