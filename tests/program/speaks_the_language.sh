#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program started on a desktop in another language (LANG and LANGUAGE as a German,
# Spanish or French session sets them), read over AT-SPI: its menus, a deal's log lines, a warning
# and a question speak that language, their buttons in Qt's own words, and File, Exit ends it
# with exit code 0. Tin and Brass are seated, so that Brass can be asked whether it leaves.
# Arguments: the binary, the language (de, es, fr) and the locale.
set -euo pipefail
source "$(dirname "$0")/program_test_lib.sh"
source "$(dirname "$0")/accessibility_session.sh"

seat_table 2 Anvil Harness

case "${1:-}" in
--in-session)
    start_accessibility_bus
    start_board "$2"
    "$atspi_python" "$(dirname "$0")/language_reader.py" "$LANGUAGE" "$program_pid" ||
        { kill "$program_pid"; fail "the board does not speak $LANGUAGE"; }
    wait_for_exit "$program_pid" || fail "the program did not end after File, Exit"
    [[ "$exit_code" == 0 ]] || fail "exit code $exit_code after File, Exit, expected 0"
    ;;
--inside)
    run_in_session_bus "$0" "$2"
    ;;
*)
    export LANGUAGE=$2 LANG=$3
    unset LC_ALL LC_MESSAGES
    run_inside_display "$0" "$1"
    echo "PASS"
    ;;
esac
