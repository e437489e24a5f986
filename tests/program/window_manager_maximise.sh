#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The board under a real window manager (openbox, metacity, xfwm4 or IceWM) is resized as any
# window is: maximised, the whole log pane is on the screen; restored, it has its normal size at
# the place it had; the window manager's keyboard resize and a drag on its corner resize it
# without ever making it larger than the screen, while the table keeps its place and pixels.
# Through it all the program's peak memory stays near the figure at the normal size.
set -euo pipefail
source "$(dirname "$0")/program_test_lib.sh"
source "$(dirname "$0")/window_managers.sh"

readonly normal_width=498
readonly drag_by=80
readonly screen_width=1024 screen_height=768
readonly table_width=496 table_height=396

# Where a drag grabs the bottom right corner, from the client area's corner: openbox draws a
# one-pixel border and a five-pixel handle below; metacity's border is invisible, outside;
# xfwm4 and IceWM draw five pixels on every side.
corner_offset() {
    case "$1" in
    openbox) echo "0 2" ;;
    metacity) echo "4 4" ;;
    xfwm4 | icewm) echo "2 2" ;;
    *) fail "no corner offset known for $1" ;;
    esac
}

# Presses the left button on the window's bottom right border and drags it out and down.
drag_corner() {
    local window=$1 wm=$2 width height x y dx dy
    read -r width height x y <<<"$(client_geometry "$window")"
    read -r dx dy <<<"$(corner_offset "$wm")"
    local cx=$((x + width + dx)) cy=$((y + height + dy))
    xdotool mousemove "$cx" "$cy" sleep 0.3 mousedown 1 sleep 0.3 \
        mousemove $((cx + drag_by / 2)) $((cy + drag_by / 2)) sleep 0.3 \
        mousemove $((cx + drag_by)) $((cy + drag_by)) sleep 0.5 mouseup 1
    sleep 0.7
}

# The window manager's own keyboard resize: three steps right and down, then Return.
keyboard_resize() {
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    press_keys alt+F8
    sleep 0.5
    local key
    for key in Right Right Right Down Down Down; do
        press_keys "$key"
    done
    press_keys Return
    sleep 0.5
}

# Bright pixels in the strip of the screen where the given part of the log pane lies, as a
# fraction.
log_pane_ink() {
    local window=$1 client_top=$2 from=$3 to=$4 width height x y shot
    read -r width height x y <<<"$(client_geometry "$window")"
    shot=$(mktemp --suffix=.png)
    import -window root "$shot"
    convert "$shot" -crop "$((to - from))x380+$((x + from))+$((y + client_top))" +repage \
        -colorspace Gray -threshold 40% -format '%[fx:mean]' info:
    rm -f "$shot"
}

# The table's rectangle of the client area, as the screen shows it, into a file.
table_picture() {
    local window=$1 client_top=$2 file=$3 width height x y shot
    read -r width height x y <<<"$(client_geometry "$window")"
    shot=$(mktemp --suffix=.png)
    import -window root "$shot"
    convert "$shot" -crop "${table_width}x${table_height}+${x}+$((y + client_top))" +repage "$file"
    rm -f "$shot"
}

# Keeps the given pictures and one of the whole screen for a failure's report; prints the folder.
keep_screen() {
    local kept
    kept=$(mktemp -d "${TMPDIR:-/tmp}/dustdeal-maximise.XXXXXX")
    cp "$@" "$kept/"
    import -window root "$kept/screen.png"
    echo "$kept"
}

# Whether the picture shows the felt's green at both its ends. Under a loaded window manager a
# part of the window not drawn yet may stay black for longer than two pictures apart.
felt_at_both_ends() {
    local file=$1 point
    for point in 20,250 470,250; do
        [[ "$(convert "$file" -format "%[pixel:p{$point}]" info:)" == "srgb(0,128,0)" ]] || return 1
    done
}

# The table as it stands once painted: on a loaded machine the first pictures may show parts
# not drawn yet, so two pictures a moment apart must agree, with the felt drawn end to end.
settled_table_picture() {
    local window=$1 client_top=$2 file=$3 deadline=$((SECONDS + 10))
    table_picture "$window" "$client_top" "$file"
    while true; do
        sleep 0.5
        table_picture "$window" "$client_top" "$scratch/table_again.png"
        if [[ "$(compare -metric AE "$file" "$scratch/table_again.png" null: 2>&1 || true)" == 0 ]] &&
            felt_at_both_ends "$file"; then
            return 0
        fi
        ((SECONDS < deadline)) ||
            fail "the table never stood still drawn end to end (the screen is in $(keep_screen "$file"))"
        mv "$scratch/table_again.png" "$file"
    done
}

# The board repaints after the window manager has given it its new size, later on a loaded
# machine; a table that is not back as it was within the wait has changed.
expect_table_unchanged() {
    local window=$1 client_top=$2 before=$3 what=$4 differing deadline=$((SECONDS + 10))
    while true; do
        table_picture "$window" "$client_top" "$scratch/table_now.png"
        differing=$(compare -metric AE "$before" "$scratch/table_now.png" null: 2>&1 || true)
        [[ "$differing" != 0 ]] || return 0
        ((SECONDS < deadline)) || fail "$what, $differing pixels of the table changed" \
            "(the pictures are in $(keep_screen "$before" "$scratch/table_now.png"))"
        sleep 0.3
    done
}

expect_inside_screen() {
    local window=$1 what=$2 width height
    IFS=x read -r width height <<<"$(client_size "$window")"
    ((width <= screen_width && height <= screen_height)) ||
        fail "$what, the board is ${width}x${height}, larger than the screen"
}

inside_display() {
    local program=$1 wm=$WINDOW_MANAGER
    start_under_window_manager "$program" "$wm"

    # The icon the window manager and the task bars read, in every size installed up to 128
    # pixels: the toolkit's X back end leaves the 256-pixel one out of the property.
    local icons
    icons=$(xprop -id "$board_window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
    [[ "$icons" == "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) Icon (128 x 128)"* ]] ||
        fail "the window's _NET_WM_ICON holds only: $icons"

    local actions
    actions=$(xprop -id "$board_window" _NET_WM_ALLOWED_ACTIONS)
    [[ "$actions" == *_NET_WM_ACTION_MAXIMIZE_HORZ* && "$actions" == *_NET_WM_ACTION_RESIZE* ]] ||
        fail "$wm does not offer to maximise and resize: $actions"
    local normal width height place
    normal=$(client_size "$board_window")
    place=$(client_place "$board_window")
    IFS=x read -r width height <<<"$normal"
    ((width == normal_width)) || fail "the board is $normal, expected $normal_width wide"
    local client_top=$((height - scroll_bar_height - client_height))

    # Play a turn with the focused play button, so the log pane has lines to show; the pointer
    # waits in the screen's corner, away from the table, whose buttons light up under it.
    xdotool mousemove $((screen_width - 8)) $((screen_height - 8))
    press_keys space
    expect_running "a turn was played"
    sleep 0.5
    local normal_peak
    normal_peak=$(peak_memory_kb "$program_pid")
    settled_table_picture "$board_window" "$client_top" "$scratch/table.png"

    wmctrl -i -r "$board_window" -b add,maximized_vert,maximized_horz
    wait_for_size "$board_window" not "$normal" || fail "$wm did not maximise the board"
    xprop -id "$board_window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ ||
        fail "the board is not maximised"
    sleep 0.5
    IFS=x read -r width height <<<"$(client_size "$board_window")"
    ((width >= 640)) || fail "maximised, the board is only $width wide"
    expect_inside_screen "$board_window" "maximised"
    # The log pane's first and its last columns of text, up to the right edge of the screen's
    # width the board was given.
    local from
    for from in 500 $((width - 136)); do
        awk -v ink="$(log_pane_ink "$board_window" "$client_top" "$from" $((from + 130)))" \
            'BEGIN { exit !(ink > 0.002) }' ||
            fail "maximised to ${width}x${height}, the log pane's lines beyond x=$from are not on the screen"
    done
    [[ "$(log_pane_ink "$board_window" "$client_top" $((width - 4)) "$width")" != 0 ]] ||
        fail "maximised, the log pane does not reach the board's right edge"
    expect_table_unchanged "$board_window" "$client_top" "$scratch/table.png" "maximised"

    wmctrl -i -r "$board_window" -b remove,maximized_vert,maximized_horz
    wait_for_size "$board_window" is "$normal" ||
        fail "restored, the board is $(client_size "$board_window"), expected $normal"
    wait_for_place "$board_window" "$place" ||
        fail "restored, the board stands at $(client_place "$board_window"), expected $place"

    keyboard_resize "$board_window"
    wait_for_size "$board_window" not "$normal" || fail "$wm's keyboard resize did not resize the board"
    expect_inside_screen "$board_window" "after the keyboard resize"
    expect_table_unchanged "$board_window" "$client_top" "$scratch/table.png" "after the keyboard resize"

    local before
    before=$(client_size "$board_window")
    drag_corner "$board_window" "$wm"
    local after_width after_height before_width before_height
    IFS=x read -r before_width before_height <<<"$before"
    IFS=x read -r after_width after_height <<<"$(client_size "$board_window")"
    ((after_width > before_width + drag_by / 2 && after_height > before_height + drag_by / 2)) ||
        fail "a drag on the corner left the board at ${after_width}x${after_height} from $before"
    expect_inside_screen "$board_window" "after the drag"
    expect_table_unchanged "$board_window" "$client_top" "$scratch/table.png" "after the drag"

    local peak
    peak=$(peak_memory_kb "$program_pid")
    ((peak * 10 <= normal_peak * 13)) ||
        fail "the peak memory grew from $normal_peak kB to $peak kB through the resizes"

    exit_by_menu
    kill "$wm_pid" 2>/dev/null || true
    rm -rf "$scratch"
}

if [[ "${1:-}" == "--inside" ]]; then
    inside_display "$2"
else
    command -v "$2" >/dev/null || fail "no window manager $2"
    WINDOW_MANAGER=$2 run_inside_display "$0" "$1"
    echo "PASS"
fi
