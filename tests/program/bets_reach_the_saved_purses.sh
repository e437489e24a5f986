#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program under a virtual X server: Tin bets by keys and pulls most of it back, Brass
# bets and coppers by mouse, turns are played and File, Exit saves. Both seats keep one bet on
# High Card, Tin's 5 plain and Brass's 10 coppered, which the first turn decides, so the saved
# purses must be one of three pairs: High Card won, lost or split.
set -euo pipefail
source "$(dirname "$0")/program_test_lib.sh"

# Standard bet 5, Collect: every decided bet leaves the layout. Tin and Brass seated.
seat_table 5 Anvil Harness

# Client positions of the middles of the controls used.
readonly high_card_coin="246 132"
readonly brass_stack="72 336"
readonly copper_button="362 346"
readonly play_button="458 346"

tin_bets_by_keys() {
    # Ace 10 and Deuce 5; Shift with a digit still reads as the digit, Shift alone arms copper
    # and its second key-down disarms it again.
    press_keys a a shift+2
    # Pulling: each key takes back one standard bet, and an empty spot would stop on a warning.
    press_keys p a a 2
    # No bets left, so P lands on placing; King 10 goes back by Edit, Pull All Bets.
    press_keys p k k
    press_keys alt+e
    press_keys a
    expect_running "Tin's keys"
    press_keys shift+h
}

brass_bets_by_mouse() {
    click_client $brass_stack
    click_client $high_card_coin
    click_client $high_card_coin
    click_client $copper_button
    click_client $high_card_coin
    expect_running "Brass's clicks"
}

inside_display() {
    start_board "$1"
    tin_bets_by_keys
    brass_bets_by_mouse
    local turn
    for turn in 1 2 3; do
        click_client $play_button
    done
    expect_running "three turns"
    exit_by_menu
}

check_purses() {
    local file=$1
    [[ -f "$file" ]] || fail "no $file"
    local tin brass
    tin=$(ini_value "$file" Anvil cheque)
    brass=$(ini_value "$file" Harness cheque)
    # Tin's plain 5 and Brass's coppered 10 on High Card: won, lost or split (half back).
    case "$tin/$brass" in
        105/90 | 95/110 | 97/95) ;;
        *) fail "saved purses Tin $tin, Brass $brass: not what one High Card turn pays" ;;
    esac
    expect_line "$file" Anvil "eighty6=-100"
    expect_line "$file" Harness "eighty6=-100"
    expect_line "$file" Anvil "drunk=1"
    expect_line "$file" Harness "drunk=1"
    expect_line "$file" Kettle "cheque=100"
    expect_line "$file" Nevada "friend=5"
    expect_line "$file" Nevada "fritter=1"
}

if [[ "${1:-}" == "--inside" ]]; then
    inside_display "$2"
else
    run_inside_display "$0" "$1"
    check_purses "$folder/dustdeal.ini"
    echo "PASS"
fi
