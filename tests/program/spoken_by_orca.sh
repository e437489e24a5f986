#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program with Orca, the screen reader, listening: a short game played by keys alone,
# and every line Orca speaks checked against what a player who cannot see the board must hear.
# Orca speaks through speech-dispatcher into a file; openbox manages the windows. Skipped, saying
# why, where Orca, speech-dispatcher or openbox is not installed.
set -euo pipefail
source "$(dirname "$0")/program_test_lib.sh"
source "$(dirname "$0")/accessibility_session.sh"
source "$(dirname "$0")/orca_session.sh"
source "$(dirname "$0")/window_managers.sh"

readonly skipped=77

# Standard bet 2; Tin and Brass seated.
seat_table 2 Anvil Harness

case "${1:-}" in
--in-session)
    start_accessibility_bus
    start_orca "$(dirname "$2")"
    trap stop_orca EXIT
    # Windows that close hand the focus back to the board through the window manager.
    scratch=$(dirname "$2")
    start_window_manager openbox
    start_board "$2"
    status=0
    hear_board played_with_orca || status=$?
    kill "$program_pid"
    stop_orca
    kill "$wm_pid"
    ((status == 0)) || fail "played_with_orca (Orca's record: $(dirname "$2")/orca-debug.txt)"
    ;;
--inside)
    cp "$(dirname "$0")/../../resources/dustdeal.hlp" "$(dirname "$2")/"
    run_in_session_bus "$0" "$2"
    ;;
*)
    reason=$(orca_missing)
    [[ -n $reason ]] || command -v openbox >/dev/null || reason="openbox is not installed"
    if [[ -n $reason ]]; then
        echo "SKIP: $reason (packages orca, speech-dispatcher and openbox)"
        exit "$skipped"
    fi
    run_inside_display "$0" "$1"
    echo "PASS"
    ;;
esac
