#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# landlord-sim's command line as a process: help and the version on standard output with status 0,
# mistakes on standard error with status 2, and a subcommand's --help that runs nothing.
# Usage: command_line_test.sh LANDLORD_SIM VERSION
set -euo pipefail
sim=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  sed 's/^/  out: /' "$work/out" >&2
  sed 's/^/  err: /' "$work/err" >&2
  exit 1
}

# status | stream holding the text (out, err) | extended regex it must match | arguments
cases=(
  "0|out|^usage: landlord-sim <subcommand>|--help"
  "0|out|^usage: landlord-sim <subcommand>|-h"
  "0|out|^landlord-sim $version\$|--version"
  "0|out|^usage: landlord-sim classify < requests|classify --help"
  "0|out|^usage: landlord-sim selfplay \[--seed S . --deal N\]|selfplay -h"
  "0|out|^usage: landlord-sim selfplay|selfplay --seed 7 --help"
  "0|out|one computer turn|decide --help"
  "2|err|no subcommand given|"
  "2|err|unknown subcommand '--bogus'|--bogus"
  "2|err|unknown subcommand 'play'|play"
  "2|err|takes no options or arguments: -x|classify -x"
  "2|err|selfplay: unknown option '--fast'|selfplay --fast"
  "2|err|--rounds needs a number from 1|selfplay --rounds 0"
)
for row in "${cases[@]}"; do
  IFS='|' read -r want stream pattern args <<<"$row"
  status=0
  # shellcheck disable=SC2086 # the arguments are words
  "$sim" $args </dev/null >"$work/out" 2>"$work/err" || status=$?
  [[ $status == "$want" ]] || fail "'$args' ended with status $status, not $want"
  grep -Eq -- "$pattern" "$work/$stream" || fail "'$args' printed no line matching '$pattern' on $stream"
  other=$([[ $stream == out ]] && echo err || echo out)
  [[ ! -s "$work/$other" ]] || fail "'$args' also printed on $other"
done

# Help runs nothing: a subcommand's help reads no input even when some waits.
echo "3334" | "$sim" classify --help >"$work/out" 2>"$work/err" || fail "classify --help with input failed"
grep -q '^131' "$work/out" && fail "classify --help answered its input"

# A help text that cannot be written is an error, not silence.
if [[ -e /dev/full ]]; then
  status=0
  "$sim" --help >/dev/full 2>"$work/err" || status=$?
  [[ $status == 1 ]] || fail "--help into a full disk ended with status $status"
fi
echo "command line test passed"
