#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The plain C++ tally code plays the very games of the SSE2 code: a landlord-sim built with
# LANDLORD_PORTABLE_TALLY plays a long selfplay, every invariant checked, to the same summary line
# (signature included) as a landlord-sim built without it.
# Usage: portable_tally_test.sh PORTABLE_SIM REFERENCE_SIM
set -euo pipefail
selfplay=(selfplay --seed 20261218 --rounds 2000)
portable=$("$1" "${selfplay[@]}" --check 2>/dev/null)
reference=$("$2" "${selfplay[@]}" 2>/dev/null)
echo "portable:  $portable"
echo "reference: $reference"
[[ "$portable" == "$reference" ]]
