#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds landlord-sim's fuzzer with clang and runs it for N seconds (default 60):
#   fuzz/run.sh [seconds] [build folder]
# The corpus grows in <build folder>/corpus; crashes are written to <build folder>/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build="${2:-build-fuzz}"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DLANDLORD_FUZZ=ON -DLANDLORD_WITH_GUI=OFF -DLANDLORD_WITH_TESTS=OFF -DLANDLORD_WITH_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_rules

corpus="$build/corpus"
mkdir -p "$corpus" "$build/artifacts"
if [[ -z "$(ls -A "$corpus")" ]]; then
  # Seeds: the first byte picks classify (0), compare (1), decompose (2), decide (3) or selfplay (4);
  # from 128 up the output fails after (byte - 128) * 16 bytes.
  printf '\x00''33345\nBR\nTJQKA\n-\n' >"$corpus/classify"
  printf '\x01''7777 9999 0\nBR 7777 1\n- 34 0\n' >"$corpus/compare"
  printf '\x02''lead 33445566\nbeat 225555 AA\nbeat 3334445556667778 33344456\n' >"$corpus/decompose"
  printf '\x03''1 1 1 - 345678 9 T\n2 1 1 BR 3 45 67\n3 1 2 22 3 4 BR\n1 2 3 3 4 5 -\n' >"$corpus/decide"
  printf '\x04''--seed 7 --rounds 1 --trace' >"$corpus/selfplay"
  printf '\x84''--rounds 2 --trace --check' >"$corpus/selfplay-full-output"
  printf '\x83''1 1 1 - 345678 9 T\n1 1 1 - 345678 9 T\n' >"$corpus/decide-full-output"
fi
exec "$build/bin/fuzz_rules" "$corpus" -dict=fuzz/rules.dict -max_len=512 -timeout=20 \
  -max_total_time="$seconds" -artifact_prefix="$build/artifacts/" -print_final_stats=1
