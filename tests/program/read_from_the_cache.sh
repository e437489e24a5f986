#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program under a virtual X server, read over AT-SPI as Orca's library reads it: what it
# read once is kept and changed by the board's events alone. Keys bet, change seats, copper and
# deal; after each, every spot, stack and the case keeper must read as the board shows them.
set -euo pipefail
source "$(dirname "$0")/program_test_lib.sh"
source "$(dirname "$0")/accessibility_session.sh"

# Standard bet 2; Tin, Brass and Ridge seated.
seat_table 2 Anvil Harness Ridge

case "${1:-}" in
--in-session)
    start_accessibility_bus
    start_board "$2"
    read_board read_from_the_cache || fail "read_from_the_cache"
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
