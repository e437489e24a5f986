#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# View, Zoom under a real window manager (openbox, metacity, xfwm4 or IceWM) on a 1920 x 1200
# screen: Ctrl+Plus grows the board at its normal size to the normal size at 2x, and at 3x,
# which is taller than the screen, to the screen's room, inside the screen; Ctrl+0 gives the
# normal size back, and File, Exit keeps the factor. A start at 3x from the settings file fits
# its frame on the screen too. The peak memory at 3x stays near the figure at 1x.
set -euo pipefail
source "$(dirname "$0")/program_test_lib.sh"
source "$(dirname "$0")/window_managers.sh"

readonly screen_width=1920 screen_height=1200

# The client and its frame's lower edge, which the window manager tells once it has framed it.
expect_inside_screen() {
    local window=$1 what=$2 width height x y left right top bottom
    read -r width height x y <<<"$(client_geometry "$window")"
    read -r left right top bottom <<<"$(xprop -id "$window" _NET_FRAME_EXTENTS |
        sed -n 's/.* = //p' | tr -d ,)"
    ((x >= 0 && y >= 0 && x + width <= screen_width && y + height + ${bottom:-0} <= screen_height)) ||
        fail "$what, the board is ${width}x${height} at $x,$y, not inside the screen"
}

inside_display() {
    local program=$1 wm=$WINDOW_MANAGER
    start_under_window_manager "$program" "$wm"
    xdotool mousemove $((screen_width - 8)) $((screen_height - 8))
    press_keys space
    expect_running "a turn was played"
    sleep 0.5
    local normal normal_width normal_height normal_peak
    normal=$(client_size "$board_window")
    IFS=x read -r normal_width normal_height <<<"$normal"
    normal_peak=$(peak_memory_kb "$program_pid")

    press_keys ctrl+plus
    local twice="$((2 * normal_width))x$((normal_height + 396))"
    wait_for_size "$board_window" is "$twice" ||
        fail "at 2x the board is $(client_size "$board_window"), expected $twice"
    expect_inside_screen "$board_window" "at 2x"

    press_keys ctrl+equal
    wait_for_size "$board_window" not "$twice" || fail "Ctrl+= did not grow the board to 3x"
    sleep 0.5
    local width height
    IFS=x read -r width height <<<"$(client_size "$board_window")"
    ((width == 3 * normal_width && height < normal_height + 2 * 396)) ||
        fail "at 3x the board is ${width}x${height}, expected $((3 * normal_width)) wide and" \
            "as tall as the screen's room"
    expect_inside_screen "$board_window" "at 3x"
    local peak
    peak=$(peak_memory_kb "$program_pid")
    echo "peak memory: $normal_peak kB at 1x, $peak kB after 2x and 3x"
    ((peak * 10 <= normal_peak * 13)) ||
        fail "the peak memory grew from $normal_peak kB to $peak kB through the zoom"

    press_keys ctrl+0
    wait_for_size "$board_window" is "$normal" ||
        fail "back at 1x the board is $(client_size "$board_window"), expected $normal"
    press_keys ctrl+plus
    wait_for_size "$board_window" is "$twice" || fail "Ctrl+Plus did not zoom in again"

    exit_by_menu
    local settings
    settings="$(dirname "$program")/dustdeal.ini"
    [[ "$(ini_value "$settings" View zoom)" == 2 ]] ||
        fail "File, Exit did not keep the zoom: $(cat "$settings")"

    sed -i 's/^zoom=2$/zoom=3/' "$settings"
    QT_QPA_PLATFORM=xcb "$program" &
    program_pid=$!
    board_window=$(visible_window "$board_caption") || fail "no window at the second start"
    local deadline=$((SECONDS + 10))
    until IFS=x read -r width height <<<"$(client_size "$board_window")" &&
        ((width == 3 * normal_width)); do
        ((SECONDS < deadline)) || fail "started at 3x, the board is $(client_size "$board_window")"
        sleep 0.2
    done
    sleep 1
    expect_inside_screen "$board_window" "started at 3x"
    exit_by_menu
    kill "$wm_pid" 2>/dev/null || true
    rm -rf "$scratch"
}

if [[ "${1:-}" == "--inside" ]]; then
    inside_display "$2"
else
    command -v "$2" >/dev/null || fail "no window manager $2"
    xvfb_screen=${screen_width}x${screen_height} WINDOW_MANAGER=$2 run_inside_display "$0" "$1"
    echo "PASS"
fi
