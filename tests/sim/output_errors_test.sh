#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# landlord-sim as a process whose output cannot be written: a full disk, a closed standard output, a
# reader that goes away (with SIGPIPE ignored and with its default action). Every case must end at
# once with the reason on standard error and a non-zero status.
#   output_errors_test.sh <landlord-sim>
set -uo pipefail
sim="$1"
# A game this long would run for days: a run that does not stop at the broken pipe hits the timeout.
endless=(selfplay --rounds 100000000 --trace)
limit=60
failures=0
err=$(mktemp)
trap 'rm -f "$err"' EXIT

# expect <name> <wanted status> <wanted stderr> <status> : compares and reports.
expect() {
  local name="$1" want_status="$2" want_err="$3" status="$4"
  local got_err
  got_err=$(cat "$err")
  if [[ "$status" != "$want_status" || "$got_err" != "$want_err" ]]; then
    echo "FAIL $name: status $status (wanted $want_status), stderr '$got_err' (wanted '$want_err')"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

echo 3334 | "$sim" classify >/dev/full 2>"$err"
expect "classify to a full disk" 1 "landlord-sim: cannot write output: No space left on device" $?

"$sim" selfplay --seed 1 --rounds 3 >&- 2>"$err"
expect "selfplay summary to a closed output" 1 "landlord-sim: cannot write output: Bad file descriptor" $?

echo "1 1 1 - 345678 9 T" | "$sim" decide >&- 2>"$err"
expect "decide to a closed output" 1 "landlord-sim: cannot write output: Bad file descriptor" $?

# With SIGPIPE ignored (as some shells and services start their children) the write fails with EPIPE.
(
  trap '' PIPE
  timeout "$limit" "$sim" "${endless[@]}" 2>"$err" | head -1 >/dev/null
  exit "${PIPESTATUS[0]}"
)
expect "selfplay trace into a closed pipe, SIGPIPE ignored" 1 "landlord-sim: cannot write output: Broken pipe" $?

(
  trap '' PIPE
  yes "1 1 1 - 345678 9 T" 2>/dev/null | timeout "$limit" "$sim" decide 2>"$err" | head -1 >/dev/null
  exit "${PIPESTATUS[1]}"
)
expect "decide on endless input into a closed pipe, SIGPIPE ignored" 1 \
  "landlord-sim: cannot write output: Broken pipe" $?

# With SIGPIPE's default action the signal ends the run (status 128 + 13). A shell started with
# SIGPIPE ignored cannot restore the default; the run then ends as above.
(
  trap - PIPE
  timeout "$limit" "$sim" "${endless[@]}" 2>"$err" | head -1 >/dev/null
  exit "${PIPESTATUS[0]}"
)
status=$?
if [[ $status == 1 ]]; then
  expect "selfplay trace into a closed pipe (SIGPIPE was ignored)" 1 \
    "landlord-sim: cannot write output: Broken pipe" $status
else
  expect "selfplay trace into a closed pipe, SIGPIPE by default" 141 "" $status
fi

echo 3334 | "$sim" classify >/dev/null 2>"$err"
expect "classify to a working output" 0 "" $?

exit $((failures > 0))
