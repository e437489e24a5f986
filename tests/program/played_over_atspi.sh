#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program under a virtual X server, on a session bus of its own with the accessibility
# bus: a short game played through AT-SPI alone. Tin bets on the Ace, the turn is dealt and its
# lines are announced on the log, the cards and the case keeper are read, Brass is made current
# through its stack and bets and coppers on the Ace, and the help opens as a window with a
# document.
set -euo pipefail
source "$(dirname "$0")/program_test_lib.sh"
source "$(dirname "$0")/accessibility_session.sh"

# Standard bet 2; Tin and Brass seated.
seat_table 2 Anvil Harness

case "${1:-}" in
--in-session)
    start_accessibility_bus
    start_board "$2"
    read_board played_over_atspi || fail "played_over_atspi"
    kill "$program_pid"
    ;;
--inside)
    # The help file beside the copied program, where the help viewer looks first.
    cp "$(dirname "$0")/../../resources/dustdeal.hlp" "$(dirname "$2")/"
    run_in_session_bus "$0" "$2"
    ;;
*)
    run_inside_display "$0" "$1"
    echo "PASS"
    ;;
esac
