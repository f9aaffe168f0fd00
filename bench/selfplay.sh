#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times headless selfplay as whole processes, one core each, for one or more build folders (another
# commit's, say), interleaved run by run so that the machine's other work weighs on all alike, and
# prints each build's median rounds per second and its signature (which must not differ).
#   bench/selfplay.sh [runs] [rounds] build-folder [more build folders...]
set -euo pipefail
runs=${1:-7}
rounds=${2:-3000}
builds=("${@:3}")
[[ ${#builds[@]} -gt 0 ]] || builds=(build)

declare -A times
signatures=()
for ((run = 0; run < runs; ++run)); do
  for build in "${builds[@]}"; do
    start=$(date +%s%N)
    out=$(taskset -c "${LANDLORD_BENCH_CORE:-2}" "$build/bin/landlord-sim" selfplay --seed 1 --rounds "$rounds" </dev/null 2>/dev/null)
    end=$(date +%s%N)
    times[$build]+="$(((end - start) / 1000)) "
    signature=${out##*signature }
    signatures[${#signatures[@]}]="$build ${signature%% *}"
  done
done

median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
for build in "${builds[@]}"; do
  micros=$(echo "${times[$build]}" | median)
  signature=$(printf '%s\n' "${signatures[@]}" | awk -v b="$build" '$1 == b {print $2}' | sort -u | tr '\n' ' ')
  awk -v b="$build" -v us="$micros" -v n="$rounds" -v s="$signature" \
    'BEGIN {printf "%-28s median %7.3f s  %6.0f rounds/s  signature %s\n", b, us / 1e6, n / (us / 1e6), s}'
done
