#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program started on a desktop in another language (LANG and LANGUAGE as a German,
# Spanish or French session sets them), read over AT-SPI: its menus and a deal's log lines
# speak that language. Arguments: the binary, the language (de, es, fr) and the locale.
set -euo pipefail
source "$(dirname "$0")/program_test_lib.sh"
source "$(dirname "$0")/accessibility_session.sh"

seat_table 2 Anvil

case "${1:-}" in
--in-session)
    start_accessibility_bus
    start_board "$2"
    "$atspi_python" "$(dirname "$0")/language_reader.py" "$LANGUAGE" "$program_pid" ||
        fail "the board does not speak $LANGUAGE"
    kill "$program_pid"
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
