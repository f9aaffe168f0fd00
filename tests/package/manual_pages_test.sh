#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages: man renders each at 80 columns without a warning, lexgrog finds its NAME line,
# and each page covers what its program's --help offers: every option of the game, every
# subcommand of landlord-sim.
# Usage: manual_pages_test.sh DOC_DIR LANDLORD_SIM [GAME]
set -euo pipefail
doc=$1 sim=$2 game=${3:-}
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v man >/dev/null && command -v lexgrog >/dev/null || { echo "man-db is not installed"; exit 77; }

for page in "$doc/landlord.6" "$doc/landlord-sim.6"; do
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [[ -z "$warnings" ]] || fail "$page renders with warnings: $warnings"
  lexgrog "$page" >/dev/null || fail "lexgrog finds no NAME line in $page"
done

# The rendered text, hyphens and line breaks undone, holds each name the program's help gives.
rendered() { MANWIDTH=200 man -l "$1" 2>/dev/null | col -b | tr -s ' \n' ' '; }
sim_page=$(rendered "$doc/landlord-sim.6")
for subcommand in $("$sim" --help | sed -n '/^subcommands:/,/^[^ ]/s/^  \([a-z]*\).*/\1/p'); do
  [[ $sim_page == *" $subcommand "* ]] || fail "landlord-sim(6) does not describe $subcommand"
done
for option in --help --version --seed --rounds --trace --check; do
  [[ $sim_page == *"$option"* ]] || fail "landlord-sim(6) does not describe $option"
done
if [[ -n "$game" ]]; then
  game_page=$(rendered "$doc/landlord.6")
  for option in $("$game" --help | grep -oE -- '--[a-z-]+'); do
    [[ $game_page == *"$option"* ]] || fail "landlord(6) does not describe $option"
  done
fi
echo "manual pages test passed"
