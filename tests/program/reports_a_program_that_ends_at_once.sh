#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The whole-program tests' library reports a program that ends before its window shows as soon
# as it ends, with its exit status and what it wrote on standard error, instead of waiting for a
# window that cannot come.
set -euo pipefail
source "$(dirname "$0")/program_test_lib.sh"

if [[ "${1:-}" == "--inside" ]]; then
    start_board "$2"
    echo "start_board returned for a program that had ended"
    exit 0
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf '#!/bin/sh\necho "the table is missing" >&2\nexit 3\n' >"$scratch/ends_at_once"
chmod +x "$scratch/ends_at_once"
status=0
output=$("$run_in_xvfb" "$0" --inside "$scratch/ends_at_once" 2>&1) || status=$?
[[ $status == 1 ]] || fail "the test ended with $status, expected 1; it wrote: $output"
[[ $output == *"FAIL: the program ended with exit status 3 before its window showed;"* ]] ||
    fail "the exit status was not reported: $output"
[[ $output == *"it wrote: the table is missing"* ]] ||
    fail "the program's standard error was not reported: $output"
echo "PASS"
