#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program under a virtual X server: a bet by key, then Edit, Options by keyboard, the
# only seat unchecked and the dialog confirmed with Enter. The Banker's warning is answered, the
# program ends with 1859 (67 as a POSIX parent sees it) and the settings file keeps the bytes and
# the time that the first run's start gave it.
set -euo pipefail
source "$(dirname "$0")/program_test_lib.sh"

readonly options_caption="Dust Deal Options"
readonly warning_caption="Warning"
# CheckBox0 ("Tin") in the dialog's client area: the players' group at 136, 0, the box at 8, 16.
readonly tin_box="164 24"

inside_display() {
    local program=$1
    local file
    file="$(dirname "$program")/dustdeal.ini"
    start_board "$program"
    # The first run's start has written the first-run keys by the time the board shows.
    [[ -f "$file" ]] || fail "no $file after the start"
    cp -p "$file" "$file.first"
    local first_time
    first_time=$(stat -c %y "$file")

    press_keys a
    press_keys alt+e
    press_keys o
    local dialog
    dialog=$(wait_for_window "$options_caption") || fail "no options dialog after Edit, Options"
    xdotool mousemove --window "$dialog" $tin_box click 1
    sleep 0.2
    press_keys Return
    wait_for_window "$warning_caption" >/dev/null || fail "no warning after OK with no seat"
    press_keys Return

    wait_for_exit "$program_pid" || fail "the program did not end after the Banker's warning"
    [[ "$exit_code" == 67 ]] || fail "exit code $exit_code, expected 67 (1859 & 0xFF)"
    cmp -s "$file" "$file.first" || fail "the settings file was rewritten"
    [[ "$(stat -c %y "$file")" == "$first_time" ]] || fail "the settings file was touched"
}

if [[ "${1:-}" == "--inside" ]]; then
    inside_display "$2"
else
    run_inside_display "$0" "$1"
    echo "PASS"
fi
