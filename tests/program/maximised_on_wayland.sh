#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The board as a native Wayland client of weston and its desktop shell, maximised and restored
# by the shell's own keys (Super+Shift+M): maximised, it fills the output with the table at its
# place and pixels and the log pane to the right edge; restored, it has its normal size again;
# its peak memory stays near the figure at the normal size. weston runs on its X11 back end
# inside the test's own X server, which gives it a seat for the keys: its headless back end has
# none. The X server's synthetic pointer moves do not reach weston's pointer, so no drag is
# tried, and weston's shell has no keyboard resize.
set -euo pipefail
source "$(dirname "$0")/program_test_lib.sh"

readonly output_width=1024 output_height=768
readonly background='#204080'
readonly normal_width=498
readonly table_width=496 table_height=396
# The table down to the felt's lower edge: the buttons below light up under weston's pointer,
# wherever weston has it.
readonly felt_bottom=328

# weston draws its pointer over the output, first in its top left corner: the synthetic moves of
# the test's X server do not reach it. The board's box is measured without that corner.
readonly pointer_corner="rectangle 0,0 23,31"
readonly pointer_pixels=$((32 * 32))

# Width, height, left and top of what is not background on the output.
board_box() {
    local shot=$1
    import -window root -crop "${output_width}x${output_height}+0+0" +repage "$shot"
    convert "$shot" -fill "$background" -draw "$pointer_corner" \
        -bordercolor "$background" -border 1 -fuzz 1% -trim \
        -format '%w %h %[fx:page.x-1] %[fx:page.y-1]' info: 2>/dev/null
}

# Waits until the board's box is the given size; prints it.
wait_for_box() {
    local size=$1 what=$2 deadline=$((SECONDS + 15)) width height x y
    while true; do
        read -r width height x y <<<"$(board_box "$scratch/shown.png")"
        if [[ "$size" == "${width}x${height}" || ("$size" == normal && "$width" == "$normal_width") ]]; then
            echo "$width $height $x $y"
            return 0
        fi
        ((SECONDS < deadline)) || fail "$what, the board is ${width}x${height} at $x,$y"
        sleep 0.3
    done
}

# The table's rectangle down to the felt's edge into a file: below the menu bar at the board's
# top left, without the corner where weston's pointer may stand.
table_picture() {
    local file=$1 x=$2 y=$3
    import -window root -crop "${table_width}x${felt_bottom}+${x}+$((y + menu_height))" +repage "$file"
    mogrify -fill black -draw "$pointer_corner" "$file"
}

# Bright pixels in a strip of the log pane, as a fraction.
log_pane_ink() {
    local from=$1 to=$2
    import -window root -crop "$((to - from))x380+${from}+${menu_height}" +repage "$scratch/strip.png"
    convert "$scratch/strip.png" -colorspace Gray -threshold 40% -format '%[fx:mean]' info:
}

peak_memory_kb() {
    awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"
}

inside_display() {
    local program=$1
    scratch=$(mktemp -d)
    export XDG_RUNTIME_DIR=$scratch/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export WAYLAND_DISPLAY=dustdeal-test-$$
    printf '[core]\nidle-time=0\n[shell]\nbackground-color=0xff%s\npanel-position=none\nlocking=false\nanimation=none\nstartup-animation=none\n' \
        "${background#\#}" >"$scratch/weston.ini"
    weston --backend=x11-backend.so --use-pixman --width=$output_width --height=$output_height \
        --socket="$WAYLAND_DISPLAY" --shell=desktop-shell.so --config="$scratch/weston.ini" \
        >"$scratch/weston.log" 2>&1 &
    local weston_pid=$!
    local deadline=$((SECONDS + window_timeout))
    until [[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]] && weston-info >/dev/null 2>&1; do
        ((SECONDS < deadline)) || { cat "$scratch/weston.log" >&2; fail "weston did not start"; }
        sleep 0.2
    done
    QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1 "$program" >"$scratch/program.log" 2>&1 &
    program_pid=$!

    local width height x y
    read -r width height x y <<<"$(wait_for_box normal "opened")"
    local normal="${width}x${height}"
    menu_height=$((height - table_height - scroll_bar_height))
    ((menu_height > 10)) || fail "the board opened without its menu bar ($normal)"
    # A turn played by the focused play button gives the log pane lines to show.
    press_keys space
    expect_running "a turn was played"
    sleep 1
    local normal_peak
    normal_peak=$(peak_memory_kb "$program_pid")
    table_picture "$scratch/table.png" "$x" "$y"

    press_keys super+shift+m
    read -r width height x y <<<"$(wait_for_box "${output_width}x${output_height}" "maximised")"
    ((x == 0 && y == 0)) || fail "maximised, the board stands at $x,$y"
    sleep 1
    table_picture "$scratch/table_maximised.png" 0 0
    local differing
    differing=$(compare -metric AE "$scratch/table.png" "$scratch/table_maximised.png" null: 2>&1 || true)
    # Up to one cursor's picture may differ: weston draws its pointer over the output at a place
    # the test cannot set. A moved or stretched table changes nearly all of it.
    ((differing <= pointer_pixels)) || fail "maximised, $differing pixels of the table changed"
    local from
    for from in 500 $((output_width - 136)); do
        awk -v ink="$(log_pane_ink "$from" $((from + 130)))" 'BEGIN { exit !(ink > 0.002) }' ||
            fail "maximised, the log pane's lines beyond x=$from are not on the screen"
    done
    local maximised_peak
    maximised_peak=$(peak_memory_kb "$program_pid")

    press_keys super+shift+m
    read -r width height x y <<<"$(wait_for_box "$normal" "restored")"
    ((maximised_peak * 10 <= normal_peak * 13)) ||
        fail "the peak memory grew from $normal_peak kB to $maximised_peak kB when maximised"
    echo "peak memory: $normal_peak kB at ${normal}, $maximised_peak kB maximised"

    kill "$program_pid" "$weston_pid" 2>/dev/null || true
    wait "$program_pid" "$weston_pid" 2>/dev/null || true
    rm -rf "$scratch"
}

if [[ "${1:-}" == "--inside" ]]; then
    inside_display "$2"
else
    run_inside_display "$0" "$1"
    echo "PASS"
fi
