#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The board's cursors as the X server shows them at a device pixel ratio (QT_SCALE_FACTOR):
# with the pointer over a spot, the coin while placing, the copper penny while a copper is
# armed and the hand while pulling a bet placed there, each its art blown up by the whole factor with its hot spot
# on the middle of the art pixel that does the clicking (the coin's and the penny's centre, the
# finger's tip), read back through XFixes.
#
#   cursor_hot_spots.sh PROGRAM READ_CURSOR CURSOR_ART_FOLDER RATIO
set -euo pipefail
source "$(dirname "$0")/program_test_lib.sh"

# The Ace's spot and the buttons' middles, in the client area's own pixels.
readonly spot_x=450 spot_y=190
readonly copper_x=362 place_x=410 buttons_y=346

inside_display() {
    local program=$1 read_cursor=$2 art=$3 ratio=$4
    export QT_SCALE_FACTOR=$ratio
    start_board "$program"
    # The window's own pixels are the device's: the client area lies above the scroll bar.
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$board_window")"
    local top=$((HEIGHT - (scroll_bar_height + client_height) * ratio))
    at() { xdotool mousemove --window "$board_window" $(($1 * ratio)) $((top + $2 * ratio)); }
    click_at() {
        at "$1" "$2"
        xdotool click 1
        sleep 0.3
    }
    # Each cursor with its hot spot at this ratio, in the cursor's pixels.
    local coin copper hand
    case $ratio in
    1) coin="15 15" hand="9 0" ;;
    2) coin="30 30" hand="18 0" ;;
    3) coin="46 46" hand="28 1" ;;
    *) fail "no hot spots written down for ratio $ratio" ;;
    esac
    copper=$coin
    expect_cursor() {
        local name=$1 hot=$2 tries
        at "$spot_x" "$spot_y"
        # The pointer's move reaches the program, which then sets its cursor.
        for tries in 1 2 3 4 5 6 7 8 9 10; do
            sleep 0.3
            # shellcheck disable=SC2086 # the hot spot is two words
            if "$read_cursor" "$art/$name.png" "$ratio" $hot >/dev/null 2>&1; then
                echo "ratio $ratio: $name $("$read_cursor" "$art/$name.png" "$ratio" $hot)"
                return
            fi
        done
        # shellcheck disable=SC2086
        "$read_cursor" "$art/$name.png" "$ratio" $hot ||
            fail "at ratio $ratio the $name cursor over a spot is not its art at hot spot $hot"
    }
    expect_cursor coin2 "$coin"
    # A bet, so that there is something to pull.
    click_at "$spot_x" "$spot_y"
    click_at "$copper_x" "$buttons_y"
    expect_cursor copper2 "$copper"
    click_at "$copper_x" "$buttons_y"
    click_at "$place_x" "$buttons_y"
    expect_cursor hand2 "$hand"
    kill "$program_pid"
}

if [[ "${1:-}" == "--inside" ]]; then
    inside_display "$2" "$3" "$4" "$5"
else
    ratio=$4
    # Room for the board at three times its size.
    width=$((1024 * ratio)) height=$((768 * ratio))
    folder=$(mktemp -d)
    trap 'rm -rf "$folder"' EXIT
    cp "$1" "$folder/dustdeal"
    (cd / && "$run_in_xvfb" -s "-screen 0 ${width}x${height}x24" "$(realpath "$0")" --inside \
        "$folder/dustdeal" "$(realpath "$2")" "$(realpath "$3")" "$ratio")
    echo "PASS"
fi
