#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The board under a real window manager (openbox or metacity): it may be maximised, and then the
# log pane is on the screen; restored, it has its normal size again at the place it had; a drag
# on its border does not resize it, while the same drag on an ordinary window does.
set -euo pipefail
source "$(dirname "$0")/program_test_lib.sh"

readonly normal_width=498
readonly drag_by=80

# Where a drag grabs the bottom right corner, from the client area's corner: openbox draws a
# one-pixel border and a five-pixel handle below; metacity's border is invisible, outside.
corner_offset() {
    case "$1" in
    openbox) echo "0 2" ;;
    metacity) echo "4 4" ;;
    *) fail "no corner offset known for $1" ;;
    esac
}

# Width, height and the absolute top left of a client window.
client_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
        END { print w, h, x, y }'
}

client_size() {
    local width height x y
    read -r width height x y <<<"$(client_geometry "$1")"
    echo "${width}x${height}"
}

client_place() {
    local width height x y
    read -r width height x y <<<"$(client_geometry "$1")"
    echo "${x},${y}"
}

# Waits until the window's client area stands at the given place.
wait_for_place() {
    local window=$1 place=$2 deadline=$((SECONDS + 10))
    until [[ "$(client_place "$window")" == "$place" ]]; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Waits until the window's size is (or, with "not", is no longer) the given one.
wait_for_size() {
    local window=$1 relation=$2 size=$3 deadline=$((SECONDS + 10))
    while true; do
        local now
        now=$(client_size "$window")
        if [[ "$relation" == is && "$now" == "$size" ]] ||
            [[ "$relation" == not && "$now" != "$size" ]]; then
            return 0
        fi
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

visible_window() {
    local caption=$1 deadline=$((SECONDS + window_timeout)) id=""
    while [[ -z "$id" ]]; do
        ((SECONDS < deadline)) || return 1
        id=$(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null | head -n 1 || true)
        [[ -n "$id" ]] || sleep 0.2
    done
    echo "$id"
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

# Bright pixels in the strip of the screen where the log pane's text lies, as a fraction.
log_pane_ink() {
    local window=$1 client_top=$2 width height x y shot
    read -r width height x y <<<"$(client_geometry "$window")"
    shot=$(mktemp --suffix=.png)
    import -window root "$shot"
    convert "$shot" -crop "136x380+$((x + 500))+$((y + client_top))" +repage -colorspace Gray \
        -threshold 40% -format '%[fx:mean]' info:
    rm -f "$shot"
}

start_window_manager() {
    local wm=$1
    "$wm" >/dev/null 2>&1 &
    wm_pid=$!
    local deadline=$((SECONDS + window_timeout))
    until wmctrl -m >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "$wm did not start"
        sleep 0.2
    done
}

inside_display() {
    local program=$1 wm=$WINDOW_MANAGER
    start_window_manager "$wm"
    QT_QPA_PLATFORM=xcb "$program" &
    program_pid=$!
    board_window=$(visible_window "$board_caption") || fail "no window captioned '$board_caption'"
    xdotool windowactivate --sync "$board_window" 2>/dev/null || true

    local actions
    actions=$(xprop -id "$board_window" _NET_WM_ALLOWED_ACTIONS)
    [[ "$actions" == *_NET_WM_ACTION_MAXIMIZE_HORZ* && "$actions" == *_NET_WM_ACTION_MAXIMIZE_VERT* ]] ||
        fail "$wm does not offer to maximise: $actions"
    local normal width height place
    normal=$(client_size "$board_window")
    place=$(client_place "$board_window")
    IFS=x read -r width height <<<"$normal"
    ((width == normal_width)) || fail "the board is $normal, expected $normal_width wide"
    local client_top=$((height - scroll_bar_height - client_height))

    # Play a turn with the focused play button, so the log pane has lines to show.
    press_keys space
    expect_running "a turn was played"

    wmctrl -i -r "$board_window" -b add,maximized_vert,maximized_horz
    wait_for_size "$board_window" not "$normal" || fail "$wm did not maximise the board"
    xprop -id "$board_window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ ||
        fail "the board is not maximised"
    IFS=x read -r width height <<<"$(client_size "$board_window")"
    ((width >= 640)) || fail "maximised, the board is only $width wide"
    sleep 0.5
    awk -v ink="$(log_pane_ink "$board_window" "$client_top")" 'BEGIN { exit !(ink > 0.002) }' ||
        fail "maximised, the log pane's lines are not on the screen"

    wmctrl -i -r "$board_window" -b remove,maximized_vert,maximized_horz
    wait_for_size "$board_window" is "$normal" ||
        fail "restored, the board is $(client_size "$board_window"), expected $normal"
    wait_for_place "$board_window" "$place" ||
        fail "restored, the board stands at $(client_place "$board_window"), expected $place"

    drag_corner "$board_window" "$wm"
    [[ "$(client_size "$board_window")" == "$normal" ]] ||
        fail "a drag on the border resized the board to $(client_size "$board_window")"
    expect_drag_resizes_an_ordinary_window "$wm"

    exit_by_menu
    kill "$wm_pid" 2>/dev/null || true
}

# The control: the same drag does resize a window that may be resized.
expect_drag_resizes_an_ordinary_window() {
    local wm=$1
    xclock -geometry 300x300+600+50 -title resizable &
    local clock_pid=$!
    local clock
    clock=$(visible_window resizable) || fail "no xclock window"
    sleep 0.5
    local before
    before=$(client_size "$clock")
    drag_corner "$clock" "$wm"
    local after
    after=$(client_size "$clock")
    kill "$clock_pid" 2>/dev/null || true
    [[ "$after" != "$before" ]] || fail "the drag under $wm did not reach the border"
}

if [[ "${1:-}" == "--inside" ]]; then
    inside_display "$2"
else
    command -v "$2" >/dev/null || fail "no window manager $2"
    WINDOW_MANAGER=$2 run_inside_display "$0" "$1"
    echo "PASS"
fi
