#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program under a virtual X server: View, Odds and View, Statistics open their windows,
# a deal is played to its last three cards, Tin calls the turn through Edit, Call the Turn, the
# last turn settles the call and File, Exit saves. Tin bets on nothing else, so the saved purse
# tells the call's fate: 108 when it won four to one, 104 when a cat-hop's call won two to one
# (the house's default), 98 when it lost its stake of 2.
set -euo pipefail
source "$(dirname "$0")/program_test_lib.sh"

seat_table 2 Anvil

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

# Returns 1 when the item gives no dialog: the box's last three cards are then of one rank, the
# order is certain and the item rightly stays disabled.
call_the_turn() {
    focus_board
    press_keys alt+e
    press_keys t
    local dialog
    if ! dialog=$(wait_for_window "Call the Turn" 5); then
        press_keys Escape
        return 1
    fi
    xdotool windowfocus --sync "$dialog" || true
    # The first order is chosen and Call is the default button.
    press_keys Return
    expect_running "the call"
}

# On a screen too narrow for the odds beside the board they lie over its right part, where the
# play button is; the player brings the board forward before each press.
press_play() {
    xdotool windowraise "$board_window"
    sleep 0.1
    click_client $play_button
}

play_turns() {
    local turn
    for turn in $(seq "$1"); do
        press_play
    done
}

# About one deal in five hundred leaves three cards of one rank in the box: that deal is played
# out and the next one tried.
inside_display() {
    start_board "$1"
    open_view_windows
    local deal
    for deal in 1 2 3; do
        play_turns 24
        expect_running "24 turns"
        if call_the_turn; then
            press_play
            expect_running "the last turn"
            exit_by_menu
            return
        fi
        # The last turn, then the press that shuffles and shows the next soda.
        play_turns 2
    done
    fail "Edit, Call the Turn opened no dialog in three deals"
}

if [[ "${1:-}" == "--inside" ]]; then
    inside_display "$2"
else
    run_inside_display "$0" "$1"
    file="$folder/dustdeal.ini"
    [[ -f "$file" ]] || fail "no $file"
    tin=$(ini_value "$file" Anvil cheque)
    case "$tin" in
        108 | 104 | 98) ;;
        *) fail "Tin saved $tin checks: the call was not made and settled" ;;
    esac
    echo "PASS"
fi
