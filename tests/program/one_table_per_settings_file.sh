#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One running copy per settings file, under a real window manager (openbox): a second start on
# the same file, directly or through a link to it, raises the running copy's minimised window
# and ends with exit code 0 without a window of its own; --help and --version still answer; a
# copy on another settings file opens its own table.
set -euo pipefail
source "$(dirname "$0")/program_test_lib.sh"
source "$(dirname "$0")/window_managers.sh"

board_windows() {
    xdotool search --name "^${board_caption}\$" 2>/dev/null | sort || true
}

map_state() {
    xwininfo -id "$1" | awk '/Map State:/ { print $NF }'
}

# Waits until the window is shown again and the active one.
wait_for_raised() {
    local window=$1 deadline=$((SECONDS + 10))
    until [[ "$(map_state "$window")" == IsViewable && "$(xdotool getactivewindow 2>/dev/null)" == "$window" ]]; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

minimise() {
    local window=$1 deadline=$((SECONDS + 10))
    xdotool windowminimize --sync "$window" || true
    until [[ "$(map_state "$window")" != IsViewable ]]; do
        ((SECONDS < deadline)) || fail "openbox did not minimise the board"
        sleep 0.2
    done
}

# Starts the program given, which must end with exit code 0 and show no board of its own.
expect_handed_over() {
    local program=$1 how=$2 before second
    before=$(board_windows)
    QT_QPA_PLATFORM=xcb "$program" &
    second=$!
    wait_for_exit "$second" || fail "a second start $how did not end"
    [[ "$exit_code" == 0 ]] || fail "a second start $how ended with exit code $exit_code"
    [[ "$(board_windows)" == "$before" ]] || fail "a second start $how opened a board of its own"
}

inside_display() {
    local program=$1 scratch deadline
    scratch=$(mktemp -d)
    start_window_manager openbox
    start_board "$program"
    local first=$board_window first_pid=$program_pid

    minimise "$first"
    expect_handed_over "$program" "on the same file"
    wait_for_raised "$first" || fail "the running copy's window was not raised (map state $(map_state "$first"))"

    # The same settings file through a link beside another copy of the program.
    mkdir "$scratch/linked"
    cp "$program" "$(dirname "$program")"/libdustdeal_*.so "$scratch/linked/"
    ln -s "$(dirname "$program")/dustdeal.ini" "$scratch/linked/dustdeal.ini"
    minimise "$first"
    expect_handed_over "$scratch/linked/dustdeal" "through a link to the same file"
    wait_for_raised "$first" || fail "the window was not raised for a start through a link"

    local option output
    for option in --help --version; do
        output=$("$program" "$option") || fail "dustdeal $option ended with $? beside a running copy"
        [[ -n "$output" ]] || fail "dustdeal $option printed nothing beside a running copy"
    done

    # Another settings file is another table.
    mkdir "$scratch/other"
    cp "$program" "$(dirname "$program")"/libdustdeal_*.so "$scratch/other/"
    QT_QPA_PLATFORM=xcb "$scratch/other/dustdeal" &
    local other=$!
    deadline=$((SECONDS + window_timeout))
    until (($(board_windows | wc -l) == 2)); do
        ((SECONDS < deadline)) || fail "a copy on another settings file opened no board"
        kill -0 "$other" 2>/dev/null || fail "a copy on another settings file ended at once"
        sleep 0.2
    done
    kill "$other"
    wait "$other" 2>/dev/null || true

    board_window=$first program_pid=$first_pid
    exit_by_menu
    kill "$wm_pid" 2>/dev/null || true
    rm -rf "$scratch"
}

if [[ "${1:-}" == "--inside" ]]; then
    inside_display "$2"
else
    command -v openbox >/dev/null || fail "no openbox"
    run_inside_display "$0" "$1"
    echo "PASS"
fi
