#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The start-up benchmark's board needs the libraries the program needs, neither more nor fewer,
# so that its start-up figure pays for every library the program's start loads.
set -euo pipefail

readonly program=$1 bench=$2

# The DT_NEEDED entries of a binary, sorted, one a line.
needed() {
    readelf --dynamic "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p' | sort
}

program_needs=$(needed "$program")
bench_needs=$(needed "$bench")
grep -q '^libQt6Widgets\.so' <<<"$program_needs" ||
    { echo "FAIL: readelf lists no libQt6Widgets among $program's needs: $program_needs" >&2; exit 1; }
if [[ $program_needs != "$bench_needs" ]]; then
    echo "FAIL: $bench and $program need different libraries:" >&2
    diff <(echo "$program_needs") <(echo "$bench_needs") >&2 || true
    exit 1
fi
echo "PASS"
