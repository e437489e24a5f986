#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program under a virtual X server, started at 2x from its settings file: the mouse
# clicks the spots and stacks in the middle of where AT-SPI says they lie, so the reader's
# places, the clicks and the drawing agree; Ctrl+Minus and Ctrl+Plus take every place with them.
set -euo pipefail
source "$(dirname "$0")/program_test_lib.sh"
source "$(dirname "$0")/accessibility_session.sh"

# Standard bet 2; Tin and Brass seated; the board at 2x.
seat_table 2 Anvil Harness
settings_text+=$'[View]\nzoom=2\n'

case "${1:-}" in
--in-session)
    start_accessibility_bus
    start_board "$2"
    read_board played_zoomed || fail "played_zoomed"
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
