#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a real X display, used as a person would: under Xvfb with a notification-area host
# (trayer), in a fresh home folder whose path holds blanks.
# First run: the desktop launcher and the marker are written, the about window is dismissed, F2 deals,
# a card is clicked, the window is zoomed to 150 % (where a card answers a click) and back, goes into
# the tray and comes back as it was (still waiting for the human), comes back by itself when the tray
# host dies while it is hidden, and Exit from the main menu ends the program with status 0.
# Second run: no new launcher; the about window from the tray menu while hidden; Exit from the tray
# menu while hidden ends the program.
# Third run (when openbox is installed), under a window manager: with the about window open its
# minimize box minimizes ordinarily and both windows come back, answering input; with the about window
# closed it sends the window into the tray and off the taskbar; with no tray host it minimizes
# ordinarily and the window stays reachable.
# Fourth run (under the window manager too), the score table open (SCORE_TABLE_PROBE shows it at once,
# as the game does after a round): minimizing stays ordinary, both windows come back and the table
# answers its button.
# Last, SIGTERM ends a game hidden in the tray with status 0.
# Usage: real_display_test.sh GAME_BINARY [SCORE_TABLE_PROBE]. Exits 77 (skipped) when a display tool is missing;
# LANDLORD_TEST_ARTIFACTS=DIR keeps a picture of the screen at a failure.
set -euo pipefail
game=$1
probe=${2:-}
for tool in Xvfb trayer xdotool xwininfo xprop import compare; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

readonly ClientWidth=576 ClientHeight=461   # the main window below its menu bar
readonly WaitSeconds=15                     # the longest any single step may take
work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  # LANDLORD_TEST_ARTIFACTS=DIR keeps a picture of the screen at the failure.
  if [[ -n "${LANDLORD_TEST_ARTIFACTS:-}" && -n "${DISPLAY:-}" ]]; then
    import -window root "$LANDLORD_TEST_ARTIFACTS/real-display-failure.png" 2>/dev/null || true
  fi
  local log
  for log in game xvfb trayer openbox; do
    [[ -s "$work/$log.log" ]] && sed "s/^/  $log: /" "$work/$log.log" >&2
  done
  exit 1
}
step() { echo "-- $*"; }
# A command that fails outside the checks above ends the test as a check does, saying which it was.
set -E
trap 'fail "line $LINENO: \"$BASH_COMMAND\" exited with status $?"' ERR

# wait_for DESCRIPTION COMMAND...: polls COMMAND until it succeeds, failing after WaitSeconds.
wait_for() {
  local what=$1; shift
  local deadline=$((SECONDS + WaitSeconds))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "timed out waiting for $what"
    sleep 0.1
  done
}

# An X server on a free display, and the tray host.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for "Xvfb" test -s "$work/display"
export DISPLAY=":$(head -n1 "$work/display")"
start_tray_host() {
  trayer --edge top --align right --widthtype request --height 32 --SetDockType true --transparent false \
    >"$work/trayer.log" 2>&1 &
  tray_pid=$!
  pids+=("$tray_pid")
  wait_for "the tray host" xdotool search --classname '^panel$'
  panel=$(xdotool search --classname '^panel$' | head -n1)
}
start_tray_host

home="$work/home with blanks"
mkdir -p "$home/Desktop"
# run_game [PROGRAM]: the game, or PROGRAM, in the background.
run_game() {
  env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb "${1:-$game}" >"$work/game.log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
}

# Window helpers: the geometry of a window, the program's visible windows of a given width.
geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
  /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'; }
is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }
is_unmapped() { ! is_viewable "$1"; }
window_of_width() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
    read -r _ _ w _ < <(geometry "$id") && [[ "$w" == "$1" ]] && { echo "$id"; return 0; }
  done
  return 1
}
tray_icon() { xwininfo -tree -id "$panel" | awk '/"landlord"/{print $1; exit}' | grep .; }
no_tray_icon() { ! tray_icon; }
shot() { import -window "$main" "$work/$1.png"; }
differs() { [[ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)" != 0 ]]; }
# stable NAME: two shots of the main window half a second apart are the same; leaves NAME.png.
stable() { shot "$1-a"; sleep 0.5; shot "$1"; ! differs "$1-a" "$1"; }
# click_client X Y [BUTTON [REPEAT]]: a click at client coordinates of the main window.
click_client() {
  xdotool mousemove --window "$main" "$1" $(($2 + menu_height)) click --repeat "${4:-1}" --delay 80 "${3:-1}"
}
# shot_hand NAME: the human's hand and the strip above it, where a clicked card pops up to.
shot_hand() { import -window "$main" -crop 380x115+100+$((320 + menu_height)) +repage "$work/$1.png"; }
process_gone() { ! kill -0 "$game_pid" 2>/dev/null; }
# The popup menu the program has just opened: a visible window of its own, narrower than the main
# window and wider than the tray icon.
popup_menu() {
  local win w
  for win in $(xdotool search --onlyvisible --pid "$game_pid"); do
    ((win == main)) && continue
    read -r _ _ w _ < <(geometry "$win")
    ((w > 60 && w < 300)) && { echo "$win"; return 0; }
  done
  return 1
}
no_popup_menu() { ! popup_menu; }
# retry DESCRIPTION ACTION CHECK: ACTION, then up to a second for CHECK, again until WaitSeconds are up
# (a tray icon just embedded may miss the first clicks).
retry() {
  local deadline=$((SECONDS + WaitSeconds)) i
  while :; do
    eval "$2"
    for i in $(seq 10); do eval "$3" >/dev/null 2>&1 && return 0; sleep 0.1; done
    ((SECONDS < deadline)) || fail "timed out waiting for $1"
  done
}
open_tray_menu() { retry "the tray menu" 'xdotool mousemove --window "$icon" 8 8 click 3' popup_menu; }
# click_popup_item FRACTION: a click at that height (in sixteenths) of the open popup menu.
click_popup_item() {
  wait_for "a popup menu" popup_menu
  local x y w h
  read -r x y w h < <(geometry "$(popup_menu)")
  xdotool mousemove $((x + w / 2)) $((y + h * $1 / 16)) && sleep 0.2 && xdotool click 1
}
# A visible window of the program other than the main window.
other_window() {
  local win
  for win in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
    ((win == main)) || { echo "$win"; return 0; }
  done
  return 1
}
# decline_resume: the question to go on with the round the last run left, answered "No" (Escape).
decline_resume() {
  wait_for "the question to go on with the last round" other_window
  local box
  box=$(other_window)
  xdotool windowfocus --sync "$box" key Escape 2>/dev/null || true
  wait_for "the question to close" is_unmapped "$box"
}
dismiss_about() {
  wait_for "the about window" window_of_width 354
  local about
  about=$(window_of_width 354)
  xdotool windowfocus --sync "$about" key Return 2>/dev/null || true
  wait_for "the about window to close" is_unmapped "$about"
}

step "first run: the main window and the about window"
run_game
wait_for "the main window" window_of_width "$ClientWidth"
main=$(window_of_width "$ClientWidth")
read -r _ _ width height < <(geometry "$main")
menu_height=$((height - ClientHeight))
((width == ClientWidth && menu_height > 0 && menu_height < 40)) || fail "main window is ${width}x${height}"
dismiss_about

step "first run: the desktop launcher and the marker"
launchers=("$home/Desktop/"*.desktop)
[[ ${#launchers[@]} == 1 && -x "${launchers[0]}" ]] || fail "no executable launcher on the desktop"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "${launchers[0]}" || fail "the launcher does not validate"
fi
grep -q '^Exec=.*landlord' "${launchers[0]}" || fail "the launcher does not run the game"
grep -q 'Version=' "$home/.config/landlord/landlord.conf" || fail "no first-run marker"

step "F2 deals"
wait_for "a still table" stable before
xdotool windowfocus --sync "$main" key F2
wait_for "the deal to change the table" bash -c "import -window $main '$work/dealing.png' &&
  [[ \"\$(compare -metric AE '$work/before.png' '$work/dealing.png' null: 2>&1)\" != 0 ]]"
wait_for "the deal to finish" stable dealt
differs before dealt || fail "the table looks the same after the deal"

step "a card clicked"
click_client 247 311   # "当地主" when the human is offered the landlord role; the bare table otherwise
# A card pops out of line when clicked and back when clicked again; nothing else on the table undoes
# itself that way, so the round trip tells a card click from the game moving on by itself.
deadline=$((SECONDS + 30))
while :; do
  wait_for "a still table" stable still
  shot_hand unclicked
  click_client 150 400
  sleep 0.7
  shot_hand clicked
  if differs unclicked clicked; then
    click_client 150 400
    sleep 0.7
    shot_hand unclicked-again
    differs unclicked unclicked-again || break
  fi
  ((SECONDS < deadline)) || fail "no card in the hand answered a click"
  sleep 1   # not the human's turn yet
done

step "zoomed to 150 % and back: the window grows with the table, whose hand still answers clicks"
# zoom_to N: 游戏 → 设置 (above 退出) → 缩放 (above the language menu) → its Nth item (0: 100 %).
zoom_to() {
  xdotool windowfocus --sync "$main" key alt+g
  wait_for "the game menu" popup_menu
  xdotool key Up Up Right && sleep 0.3 && xdotool key Up Up Right && sleep 0.3
  for ((i = 0; i < $1; i++)); do xdotool key Down; done
  xdotool key Return
}
main_width_is() { read -r _ _ w _ < <(geometry "$main") && ((w == $1)); }
zoom_to 1
wait_for "the window to grow" main_width_is 864
read -r _ _ width height < <(geometry "$main")
zoomed_menu=$((height - 692))
((zoomed_menu > menu_height && zoomed_menu < 60)) || fail "the window at 150 % is ${width}x${height}"
zoomed_hand() { import -window "$main" -crop 570x173+150+$((480 + zoomed_menu)) +repage "$work/$1.png"; }
wait_for "a still table" stable zoomed
zoomed_hand zoomed-unclicked
xdotool mousemove --window "$main" 225 $((600 + zoomed_menu)) click 1
sleep 0.7
zoomed_hand zoomed-clicked
differs zoomed-unclicked zoomed-clicked || fail "no card answered a click at 150 %"
xdotool mousemove --window "$main" 225 $((600 + zoomed_menu)) click 1
sleep 0.7
zoom_to 0
wait_for "the window to shrink" main_width_is "$ClientWidth"
read -r _ _ width height < <(geometry "$main")
((height == ClientHeight + menu_height)) || fail "back at 100 % the window is ${width}x${height}"

step "minimize into the tray and restore"
wait_for "a still table" stable shown
click_client 12 250 1 2
wait_for "the window to hide" is_unmapped "$main"
wait_for "the tray icon" tray_icon
icon=$(tray_icon)
is_viewable "$icon" || fail "the tray icon is not shown"
retry "the window to come back" 'xdotool mousemove --window "$icon" 8 8 click --repeat 2 --delay 80 1' \
  'is_viewable "$main"'
wait_for "the tray icon to go" no_tray_icon
read -r _ _ width height < <(geometry "$main")
((width == ClientWidth && height == ClientHeight + menu_height)) || fail "restored window is ${width}x${height}"
wait_for "a still table" stable restored
differs shown restored && fail "the restored table differs from the one minimized"
shot_hand waiting
click_client 150 400
sleep 0.7
shot_hand answered
differs waiting answered || fail "the restored table no longer waits for the human"

step "the tray host goes away while the window is hidden: the window comes back"
click_client 12 250 1 2
wait_for "the window to hide" is_unmapped "$main"
wait_for "the tray icon" tray_icon
sleep 1   # Xvfb has been seen to crash when the host dies in the middle of embedding the icon
kill "$tray_pid"
wait "$tray_pid" 2>/dev/null || true
wait_for "the window to come back" is_viewable "$main"
start_tray_host

step "Exit from the main menu"
click_client 20 $((-menu_height / 2))
click_popup_item 15   # the last item, "退出"
wait_for "the program to end" process_gone
wait "$game_pid" || fail "the program ended with status $?"

step "second run: no new launcher; the tray menu while hidden"
touch -d '2000-01-01' "${launchers[0]}"
stamp=$(stat -c %Y "${launchers[0]}")
run_game
wait_for "the main window" window_of_width "$ClientWidth"
main=$(window_of_width "$ClientWidth")
dismiss_about
# The first run ended in the middle of a round, which was kept.
[[ -s "$home/.local/state/landlord/game" ]] || fail "the round under way was not kept"
decline_resume
[[ -e "$home/.local/state/landlord/game" ]] && fail "the declined round was kept"
[[ $(stat -c %Y "${launchers[0]}") == "$stamp" ]] || fail "the launcher was written again"
click_client 12 250 1 2
wait_for "the tray icon" tray_icon
icon=$(tray_icon)
open_tray_menu
click_popup_item 7   # the second item, "关于本软件": the about window while the main window is hidden
dismiss_about
sleep 0.5
process_gone && fail "closing the about window ended the program"
is_unmapped "$main" || fail "the about window brought the hidden window back"
open_tray_menu
click_popup_item 15   # "退出"
wait_for "the program to end" process_gone
wait "$game_pid" || fail "the program ended with status $?"

# Third run, with a window manager, whose minimize box is what a person uses: into the tray while a
# tray host runs, an ordinary minimize (the window stays reachable) when none does.
if command -v openbox >/dev/null; then
  step "third run: the window manager's minimize box, with and without a tray host"
  HOME="$home" openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wait_for "the window manager" xprop -root -notype _NET_SUPPORTING_WM_CHECK
  run_game
  wait_for "the main window" window_of_width "$ClientWidth"
  main=$(window_of_width "$ClientWidth")
  wm_state() { xprop -id "$main" WM_STATE 2>/dev/null | grep -q "window state: $1"; }
  # The about window of the start is modal: in the tray it would block the icon and, once the window
  # is back, hold its input unseen. Minimizing stays ordinary, and both come back together.
  wait_for "the about window" window_of_width 354
  about=$(window_of_width 354)
  xdotool windowminimize "$main"
  wait_for "an ordinary minimize with the about window open" wm_state Iconic
  sleep 0.5
  tray_icon 2>/dev/null && fail "the window went into the tray with the about window open"
  xdotool windowactivate "$main"
  wait_for "the minimized window to come back" is_viewable "$main"
  wait_for "the about window to come back with it" is_viewable "$about"
  dismiss_about
  retry "the main menu: the window answers input again" 'click_client 20 $((-menu_height / 2))' popup_menu
  xdotool key Escape
  wait_for "the main menu to close" no_popup_menu
  in_taskbar() { xprop -root _NET_CLIENT_LIST | grep -qi "$(printf '0x%x' "$main")"; }
  not_in_taskbar() { ! in_taskbar; }
  in_taskbar || fail "the shown window is not in the window manager's client list"
  xdotool windowminimize "$main"
  wait_for "the window to hide" is_unmapped "$main"
  wait_for "the tray icon" tray_icon
  wait_for "the hidden window to leave the taskbar" not_in_taskbar
  icon=$(tray_icon)
  retry "the window to come back" 'xdotool mousemove --window "$icon" 8 8 click --repeat 2 --delay 80 1' \
    'is_viewable "$main"'
  wait_for "the window to be back in normal state" wm_state Normal
  kill "$tray_pid"
  wait "$tray_pid" 2>/dev/null || true
  xdotool windowminimize "$main"
  wait_for "an ordinary minimize" wm_state Iconic
  sleep 0.5
  process_gone && fail "minimizing without a tray host ended the program"
  tray_icon 2>/dev/null && fail "a tray icon without a tray host"
  xdotool windowactivate "$main"
  wait_for "the minimized window to come back" is_viewable "$main"
  wait_for "a still table" stable wm-restored
  click_client 20 $((-menu_height / 2))
  click_popup_item 15   # "退出"
  wait_for "the program to end" process_gone
  wait "$game_pid" || fail "the program ended with status $?"

  if [[ -n "$probe" ]]; then
    step "fourth run: minimizing while the score table is open"
    kill -0 "$tray_pid" 2>/dev/null || start_tray_host
    run_game "$probe"
    wait_for "the main window" window_of_width "$ClientWidth"
    main=$(window_of_width "$ClientWidth")
    wait_for "the score table" window_of_width 423
    table=$(window_of_width 423)
    xdotool windowminimize "$main"
    wait_for "an ordinary minimize with the score table open" wm_state Iconic
    sleep 0.5
    tray_icon 2>/dev/null && fail "the window went into the tray with the score table open"
    xdotool windowactivate "$main"
    wait_for "the minimized window to come back" is_viewable "$main"
    wait_for "the score table to come back with it" is_viewable "$table"
    # "继续玩", the table's first button.
    retry "the score table to answer" 'xdotool mousemove --window "$table" 150 276 click 1' process_gone
    wait "$game_pid" || fail "the probe ended with status $?"
    grep -qx continue "$work/game.log" || fail "the score table did not answer 继续玩"
  fi
else
  echo "-- third and fourth runs skipped: openbox is not installed"
fi

step "SIGTERM while hidden in the tray ends the game with status 0"
kill -0 "$tray_pid" 2>/dev/null || start_tray_host
run_game
wait_for "the main window" window_of_width "$ClientWidth"
main=$(window_of_width "$ClientWidth")
dismiss_about
click_client 12 250 1 2
wait_for "the window to hide" is_unmapped "$main"
wait_for "the tray icon" tray_icon
kill -TERM "$game_pid"
wait_for "the program to end" process_gone
wait "$game_pid" || fail "after SIGTERM the program ended with status $?"
echo "real display test passed"
