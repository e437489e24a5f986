#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program under a virtual X server: View, Odds and View, Statistics open their windows,
# a deal is played to its last three cards, Tin calls the turn through Edit, Call the Turn, the
# last turn settles the call and File, Exit saves. Tin bets on nothing else, so the saved purse
# tells the call's fate: 108 when it won four to one, 98 when it lost its stake of 2.
set -euo pipefail
source "$(dirname "$0")/program_test_lib.sh"

settings_text='[Nevada]
fowl=teal
fritter=1
friend=2
firkin=0
[Anvil]
drunk=1
'

readonly play_button="458 346"

focus_board() {
    xdotool windowfocus --sync "$board_window" || true
    sleep 0.2
}

open_view_windows() {
    focus_board
    press_keys alt+v
    press_keys o
    wait_for_window "Odds" >/dev/null || fail "View, Odds opened no window captioned 'Odds'"
    focus_board
    press_keys alt+v
    press_keys s
    wait_for_window "Statistics" >/dev/null ||
        fail "View, Statistics opened no window captioned 'Statistics'"
    expect_running "opening the odds and the statistics"
}

call_the_turn() {
    focus_board
    press_keys alt+e
    press_keys t
    local dialog
    dialog=$(wait_for_window "Call the Turn") || fail "Edit, Call the Turn opened no dialog"
    xdotool windowfocus --sync "$dialog" || true
    # The first order is chosen and Call is the default button.
    press_keys Return
    expect_running "the call"
}

inside_display() {
    start_board "$1"
    open_view_windows
    local turn
    for turn in $(seq 24); do
        click_client $play_button
    done
    expect_running "24 turns"
    call_the_turn
    click_client $play_button
    expect_running "the last turn"
    exit_by_menu
}

if [[ "${1:-}" == "--inside" ]]; then
    inside_display "$2"
else
    run_inside_display "$0" "$1"
    file="$folder/dustdeal.ini"
    [[ -f "$file" ]] || fail "no $file"
    tin=$(ini_value "$file" Anvil cheque)
    case "$tin" in
        108 | 98) ;;
        *) fail "Tin saved $tin checks: the call was not made and settled" ;;
    esac
    echo "PASS"
fi
