# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmarks that need an X server: StartXvfb runs Xvfb on the first free display, or
# on LANDLORD_BENCH_DISPLAY's number when it is set, waits until it accepts connections, and exports
# DISPLAY; XvfbPid is then the server's process, for the caller to stop. Scratch names a folder the
# caller removes.
StartXvfb() {
  local scratch=$1 number=
  # Xvfb writes the number of the display it took once it accepts connections.
  mkfifo "$scratch/display"
  local fixed=()
  [[ -n ${LANDLORD_BENCH_DISPLAY:-} ]] && fixed=(":$LANDLORD_BENCH_DISPLAY")
  Xvfb "${fixed[@]}" -displayfd 3 -screen 0 1280x1024x24 3>"$scratch/display" >/dev/null 2>&1 &
  XvfbPid=$!
  read -r -t 10 number < "$scratch/display" || true
  rm -f "$scratch/display"
  [[ -n $number ]] || { echo "${0##*/}: Xvfb did not start" >&2; return 1; }
  export DISPLAY=:$number
}
