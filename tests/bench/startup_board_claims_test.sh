#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The start-up benchmark's board starts as the program does, claiming its settings file first:
# beside a running copy of the program on the same file it hands over and reports no start-up;
# once that copy has ended, it starts and reports one.
#
#   startup_board_claims_test.sh DUSTDEAL BENCH_STARTUP_BOARD
set -euo pipefail
source "$(dirname "$0")/../program/program_test_lib.sh"

# The benchmark on the copy's folder, so on the copy's settings file; sets report and bench_status.
run_bench() {
    bench_status=0
    report=$(QT_QPA_PLATFORM=xcb "$bench" "$(dirname "$1")") || bench_status=$?
}

inside_display() {
    local program=$1
    start_board "$program"
    run_bench "$program"
    ((bench_status != 0)) || fail "the benchmark started beside a running copy on the same file"
    if grep -q '^first-paint-ns ' <<<"$report"; then
        fail "the benchmark reported a start-up beside a running copy: $report"
    fi
    expect_running "the benchmark's start on the same file"
    exit_by_menu

    run_bench "$program"
    ((bench_status == 0)) || fail "the benchmark ended with $bench_status on a file no copy plays on"
    grep -q '^first-paint-ns [0-9]' <<<"$report" || fail "the benchmark reported no start-up: $report"
}

if [[ "${1:-}" == "--inside" ]]; then
    inside_display "$2"
else
    bench=$(realpath "$2")
    export bench
    run_inside_display "$0" "$1"
    echo "PASS"
fi
