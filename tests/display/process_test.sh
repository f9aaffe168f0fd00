#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a process: without a display it says why in one line and exits 1; SIGTERM, SIGINT and
# SIGHUP end it as Exit does, with status 0; without fonts for its Chinese texts it names the Debian
# packages that have them. Runs on Qt's offscreen platform, so it needs no X server.
# Usage: process_test.sh GAME_BINARY
set -euo pipefail
game=$1
work=$(mktemp -d)
game_pid=
cleanup() {
  [[ -n "$game_pid" ]] && kill -KILL "$game_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [[ -s "$work/err" ]] && sed 's/^/  game: /' "$work/err" >&2
  exit 1
}
step() { echo "-- $*"; }
readonly WaitSeconds=20

mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
# run_game ENV...: the game in the background with a fresh home, stderr in $work/err.
run_game() {
  rm -rf "$work/home" && mkdir -p "$work/home/Desktop"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work/runtime" "$@" "$game" 2>"$work/err" &
  game_pid=$!
}
# finish: waits for the game to end, at most WaitSeconds; its exit status in $status.
finish() {
  local deadline=$((SECONDS + WaitSeconds))
  while kill -0 "$game_pid" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "the game did not end"
    sleep 0.1
  done
  status=0
  wait "$game_pid" || status=$?
  game_pid=
}
# started: the first activation has run (its launcher is on the desktop), so the event loop is going.
wait_started() {
  local deadline=$((SECONDS + WaitSeconds))
  until compgen -G "$work/home/Desktop/*.desktop" >/dev/null; do
    ((SECONDS < deadline)) || fail "the game did not start"
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended at start"
    sleep 0.1
  done
}
one_line_with() {
  [[ $(wc -l <"$work/err") == 1 ]] && grep -q "$1" "$work/err"
}

step "no display: one line, status 1"
free_display=99
while [[ -e /tmp/.X11-unix/X$free_display || -e /tmp/.X$free_display-lock ]]; do free_display=$((free_display + 1)); done
for setting in "" "QT_QPA_PLATFORM=xcb" "QT_QPA_PLATFORM=wayland;xcb" "DISPLAY=:$free_display"; do
  run_game $setting
  finish
  [[ $status == 1 ]] || fail "without a display ($setting) the game ended with status $status"
  one_line_with 'landlord: ' || fail "without a display ($setting) the game did not say why in one line"
  grep -q 'Reinstalling' "$work/err" && fail "Qt's abort message ($setting)"
done

for signal in TERM INT HUP; do
  step "SIG$signal ends the game as Exit does"
  run_game QT_QPA_PLATFORM=offscreen
  wait_started
  kill -s "$signal" "$game_pid"
  finish
  [[ $status == 0 ]] || fail "after SIG$signal the game ended with status $status"
done

step "fonts: the packages are named only when no font can draw the texts"
mkdir -p "$work/no-fonts"
cat >"$work/no-fonts/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$work/no-fonts</dir><cachedir>$work/no-fonts/cache</cachedir></fontconfig>
CONF
run_game QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE="$work/no-fonts/fonts.conf"
wait_started
kill -s TERM "$game_pid"
finish; [[ $status == 0 ]] || fail "without fonts the game did not end cleanly"
grep -q 'fonts-arphic-uming.*fonts-arphic-ukai' "$work/err" || fail "without fonts no package was named"
if fc-list :lang=zh-cn family | grep -q .; then
  run_game QT_QPA_PLATFORM=offscreen
  wait_started
  kill -s TERM "$game_pid"
  finish; [[ $status == 0 ]] || fail "the game did not end cleanly"
  grep -q 'fonts-arphic' "$work/err" && fail "packages named although Chinese fonts are installed"
fi
echo "process test passed"
