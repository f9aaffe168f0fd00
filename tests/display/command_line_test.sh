#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's command line as a process on a machine without a display: help and the version on
# standard output with status 0, an unknown option or a stray argument on standard error with status
# 2, and Qt's own options taken (-platform offscreen starts the game without a display).
# Usage: command_line_test.sh GAME_BINARY VERSION
set -euo pipefail
game=$1 version=$2
work=$(mktemp -d)
game_pid=
cleanup() {
  [[ -n "$game_pid" ]] && kill -KILL "$game_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  sed 's/^/  out: /' "$work/out" >&2
  sed 's/^/  err: /' "$work/err" >&2
  exit 1
}
mkdir -p "$work/home" "$work/runtime" && chmod 700 "$work/runtime"
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
            XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work/runtime")

# status | stream holding the text (out, err) | extended regex it must match | arguments
cases=(
  "0|out|^Usage: landlord \[options\]|--help"
  "0|out|^Usage: landlord \[options\]|-h"
  "0|out|^  -platform <value>|--help-all"
  "0|out|^landlord $version\$|--version"
  "0|out|^landlord $version\$|-v"
  "2|err|^landlord: Unknown option 'bogus'|--bogus"
  "2|err|^landlord: Unknown option 'x'|-x"
  "2|err|^landlord: unexpected argument 'deal'|deal"
  "2|err|^landlord: Missing value after '-style'|--version -style"
  "2|err|^Try 'landlord --help'|--help --bogus"
  "1|err|^landlord: .*DISPLAY|-style Fusion"
)
for row in "${cases[@]}"; do
  IFS='|' read -r want stream pattern args <<<"$row"
  status=0
  # shellcheck disable=SC2086 # the arguments are words
  "${no_display[@]}" "$game" $args </dev/null >"$work/out" 2>"$work/err" || status=$?
  [[ $status == "$want" ]] || fail "'$args' ended with status $status, not $want"
  grep -Eq -- "$pattern" "$work/$stream" || fail "'$args' printed no line matching '$pattern' on $stream"
  other=$([[ $stream == out ]] && echo err || echo out)
  [[ ! -s "$work/$other" ]] || fail "'$args' also printed on $other"
done

# -platform offscreen stands for QT_QPA_PLATFORM: the game starts (its first run writes its launcher)
# and SIGTERM ends it.
mkdir -p "$work/home/Desktop"
"${no_display[@]}" "$game" -platform offscreen >"$work/out" 2>"$work/err" &
game_pid=$!
for _ in $(seq 200); do
  compgen -G "$work/home/Desktop/*.desktop" >/dev/null && break
  kill -0 "$game_pid" 2>/dev/null || fail "-platform offscreen: the game ended at start"
  sleep 0.1
done
compgen -G "$work/home/Desktop/*.desktop" >/dev/null || fail "-platform offscreen: the game did not start"
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=
[[ $status == 0 ]] || fail "-platform offscreen: SIGTERM ended the game with status $status"
echo "command line test passed"
