#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's memory under Xvfb: resident (RSS) and proportional (PSS) size from /proc/PID/smaps_rollup,
# once the start has settled and again after a number of rounds played through the keyboard (the hint,
# keyboard play and round statistics switched on in a fresh settings file, at the fast pace; the keys
# H, Enter and Y are sent with xdotool until the statistics count the rounds).
#   bench/memory.sh [build folder] [rounds] [more build folders...]
# Every build is measured the same way, one after the other, and the figures are printed side by side.
# The X server takes the first free display, or LANDLORD_BENCH_DISPLAY's number when it is set.
set -euo pipefail
first=${1:-build}
rounds=${2:-30}
builds=("$first" "${@:3}")
settle=3
caption=桌上地主  # the main window's title; the about window's holds it between other words
home=$(mktemp -d)
game=
XvfbPid=
cleanup() {
  [[ -n $game ]] && kill "$game" 2>/dev/null
  [[ -n $XvfbPid ]] && kill "$XvfbPid" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT
source "$(dirname "$0")/xvfb.sh"
StartXvfb "$home"

write_settings() {
  rm -rf "$home/.config"
  mkdir -p "$home/.config/landlord"
  printf '[Software]\nLandlord\\Version=1.0\nLandlord\\HintButton=1\nLandlord\\KeyboardPlay=1\nLandlord\\RecordStatistics=1\nLandlord\\Pace=fast\n' \
    > "$home/.config/landlord/landlord.conf"
}

# "RSS PSS fonts" in kB; fonts is the PSS of the mappings of font files. PSS shares each page among
# the processes that map it, so it moves with whatever else runs (other Qt programs share the
# libraries, other windows the fonts): compare builds measured in one run, and repeat it.
memory() {
  awk '/^Rss:/ {r = $2} /^Pss:/ {p = $2} END {printf "%s %s ", r, p}' "/proc/$1/smaps_rollup"
  awk '/^[0-9a-f]+-[0-9a-f]+ / {font = tolower($NF) ~ /\.(ttf|ttc|otf|otc)$/}
       font && /^Pss:/ {f += $2} END {print f + 0}' "/proc/$1/smaps"
}

rounds_played() {
  sed -n 's/^Landlord\\StatisticsRounds=//p' "$home/.config/landlord/landlord.conf" 2>/dev/null | tail -1
}

# The game's window in front of the main window (given), else the main window.
front() {
  local other
  other=$(xdotool search --pid "$game" --onlyvisible 2>/dev/null | grep -vx "$1" | tail -1) || true
  echo "${other:-$1}"
}

# One build: prints "RSS PSS RSS PSS" (at start, after the rounds) in kB.
measure() {
  write_settings
  HOME=$home XDG_CONFIG_HOME=$home/.config XDG_STATE_HOME=$home/.state "$1/bin/landlord" >/dev/null 2>&1 &
  game=$!
  local window=
  for ((i = 0; i < 200; ++i)); do
    window=$(xdotool search --pid "$game" --onlyvisible --name "^$caption\$" 2>/dev/null | head -1) || true
    [[ -n $window ]] && break
    sleep 0.05
  done
  sleep "$settle"
  local start
  start=$(memory "$game")
  # The about window of the start goes first; then New game, and the keys of every moment of a round,
  # each time to the window in front (the about window or the score table, else the main window: with
  # no window manager the keys go where xdotool puts the focus).
  xdotool windowfocus --sync "$(front "$window")" key Escape
  sleep 0.5
  xdotool windowfocus --sync "$window" key F2
  local deadline=$((SECONDS + 60 * rounds))
  while (($(rounds_played || echo 0) + 0 < rounds)) && ((SECONDS < deadline)); do
    xdotool windowfocus "$(front "$window")" key y h Return 2>/dev/null || true
    sleep 0.1
  done
  sleep "$settle"
  echo "$start $(memory "$game") $(rounds_played)" > "$home/figures"
  kill "$game"
  wait "$game" 2>/dev/null || true
  game=
}

mb() { awk "BEGIN {printf \"%.1f\", $1 / 1024}"; }
echo "MB: at start ($settle s after the first window) and after the rounds; fonts = PSS of the font files"
printf '%-28s %8s %8s %8s   %8s %8s %8s %7s\n' build RSS PSS fonts RSS PSS fonts rounds
for build in "${builds[@]}"; do
  measure "$build"
  read -r rs ps fs rr pr fr played < "$home/figures"
  printf '%-28s %8s %8s %8s   %8s %8s %8s %7s\n' "$build" "$(mb "$rs")" "$(mb "$ps")" "$(mb "$fs")" \
    "$(mb "$rr")" "$(mb "$pr")" "$(mb "$fr")" "${played:-0}"
done
