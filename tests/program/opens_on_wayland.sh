#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The board on Wayland, under weston's headless back end and its desktop shell: it opens at its
# normal size, the menu bar above the table and the scroll bar that reaches the log pane below.
# The headless back end has no seat, so no maximise or drag can reach the window there.
set -euo pipefail
source "$(dirname "$0")/program_test_lib.sh"

readonly output_width=1024 output_height=768
readonly background='#204080'
readonly normal_width=498
readonly table_height=396

scratch=$(mktemp -d)
weston_pid="" program_pid=""
stop_all() {
    [[ -z "$program_pid" ]] || kill "$program_pid" 2>/dev/null || true
    [[ -z "$weston_pid" ]] || kill "$weston_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap stop_all EXIT

export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=dustdeal-test-$$
cp "$1" "$scratch/dustdeal"
# A plain background and no panel, so that the board is all that is not background.
printf '[core]\nidle-time=0\n[shell]\nbackground-color=0xff%s\npanel-position=none\nlocking=false\nanimation=none\nstartup-animation=none\n' \
    "${background#\#}" >"$scratch/weston.ini"

start_weston() {
    local shell=$1
    rm -f "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
    # The screenshooter is offered to clients only with --debug.
    weston --backend=headless-backend.so --use-pixman --width=$output_width \
        --height=$output_height --socket="$WAYLAND_DISPLAY" --shell="$shell" \
        --config="$scratch/weston.ini" --debug >"$scratch/weston.log" 2>&1 &
    weston_pid=$!
    local deadline=$((SECONDS + window_timeout))
    until [[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]] && weston-info >/dev/null 2>&1; do
        ((SECONDS < deadline)) || { cat "$scratch/weston.log" >&2; fail "weston did not start"; }
        sleep 0.2
    done
}

stop_weston() {
    kill "$program_pid" "$weston_pid" 2>/dev/null || true
    wait "$program_pid" "$weston_pid" 2>/dev/null || true
    program_pid="" weston_pid=""
}

# The output as it is now, into the given file.
screenshot() {
    local file=$1
    rm -f "$scratch"/shots/*
    mkdir -p "$scratch/shots"
    (cd "$scratch/shots" && weston-screenshooter >/dev/null 2>&1) || fail "no screenshot of weston"
    mv "$scratch"/shots/*.png "$file"
}

# Width, height, left and top of what is not background on the screenshot.
board_box() {
    convert "$1" -bordercolor "$background" -border 1 -fuzz 1% -trim \
        -format '%w %h %[fx:page.x-1] %[fx:page.y-1]' info: 2>/dev/null
}

# Starts the program without the toolkit's own window decorations, which weston leaves to the
# client, so that the board's box on the screen is its client area; waits until it shows.
start_board_on_wayland() {
    (cd / && QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1 "$scratch/dustdeal") \
        >"$scratch/program.log" 2>&1 &
    program_pid=$!
    local deadline=$((SECONDS + window_timeout)) width=0 height x y
    while true; do
        sleep 0.5
        expect_running "it started on Wayland ($(cat "$scratch/program.log"))"
        screenshot "$scratch/shown.png"
        read -r width height x y <<<"$(board_box "$scratch/shown.png")"
        ((width < normal_width)) || break
        ((SECONDS < deadline)) || fail "the board did not show on weston"
    done
    # One more moment for the first paint after the window's size settled.
    sleep 1
    screenshot "$scratch/shown.png"
}

start_weston desktop-shell.so
start_board_on_wayland
read -r width height x y <<<"$(board_box "$scratch/shown.png")"
((width == normal_width && height > table_height && height < table_height + 80)) ||
    fail "on the desktop shell the board opened at ${width}x${height}, expected $normal_width wide"
# Below the table, the horizontal scroll bar that reaches the log pane.
menu_height=$((height - table_height - scroll_bar_height))
bar=$(convert "$scratch/shown.png" -crop "${normal_width}x1+${x}+$((y + height - scroll_bar_height / 2))" \
    +repage -colorspace Gray -threshold 40% -format '%[fx:mean]' info:)
awk -v lit="$bar" 'BEGIN { exit !(lit > 0.5) }' ||
    fail "the board opened without the scroll bar that reaches the log pane ($bar of its row lit)"
((menu_height > 10)) || fail "the board opened without its menu bar (${width}x${height})"
stop_weston
echo "PASS"
