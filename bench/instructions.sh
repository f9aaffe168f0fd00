#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts what headless selfplay executes, for one or more build folders (another commit's, say): the
# instructions and the branch mispredictions of valgrind's simulated predictor, and the signature
# (which must not differ). The counts hardly move from run to run, so they show a change of a percent
# or less that the wall clock of a busy machine hides; bench/selfplay.sh tells what it is worth.
#   bench/instructions.sh [rounds] build-folder [more build folders...]
set -euo pipefail
rounds=${1:-300}
builds=("${@:2}")
[[ ${#builds[@]} -gt 0 ]] || builds=(build)
command -v valgrind >/dev/null || { echo "instructions.sh: needs valgrind (apt-get install valgrind)" >&2; exit 1; }

out=$(mktemp)
trap 'rm -f "$out"' EXIT
for build in "${builds[@]}"; do
  signature=$(valgrind --tool=callgrind --branch-sim=yes --callgrind-out-file=/dev/null --log-file="$out" \
    "$build/bin/landlord-sim" selfplay --seed 1 --rounds "$rounds" </dev/null 2>/dev/null)
  signature=${signature##*signature }
  instructions=$(awk '/I *refs:/ {gsub(",", "", $NF); print $NF}' "$out")
  mispredicts=$(awk '/Mispredicts:/ {gsub(",", "", $3); print $3}' "$out")
  awk -v b="$build" -v i="$instructions" -v m="$mispredicts" -v n="$rounds" -v s="${signature%% *}" \
    'BEGIN {printf "%-28s %9.1f M instructions  %6.2f M mispredictions  (%d rounds)  signature %s\n", b, i / 1e6, m / 1e6, n, s}'
done
