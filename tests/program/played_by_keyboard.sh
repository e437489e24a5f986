#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program under a virtual X server: the same short game typed with xdotool alone, the
# layout reached by Tab and walked with the arrow keys, bets by Space and Enter, D to deal, N and
# B for the seats, C and Shift for the copper; AT-SPI only reads what the board shows.
set -euo pipefail
source "$(dirname "$0")/program_test_lib.sh"
source "$(dirname "$0")/accessibility_session.sh"

# Standard bet 2; Tin and Brass seated.
seat_table 2 Anvil Harness

case "${1:-}" in
--in-session)
    start_accessibility_bus
    start_board "$2"
    read_board played_by_keyboard || fail "played_by_keyboard"
    kill "$program_pid"
    ;;
--inside)
    run_in_session_bus "$0" "$2"
    ;;
*)
    run_inside_display "$0" "$1"
    echo "PASS"
    ;;
esac
