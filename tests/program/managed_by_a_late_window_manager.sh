#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A window manager that starts while the board is already shown, as one started late in a
# session or restarted on a running desktop (openbox, metacity, xfwm4 or IceWM): it takes the
# board among its clients and frames it, and the board goes on playing and closes as usual.
set -euo pipefail
source "$(dirname "$0")/program_test_lib.sh"
source "$(dirname "$0")/window_managers.sh"

# Whether the window is in the manager's client list and has a frame around it.
managed_and_framed() {
    local window=$1 client parent
    parent=$(xwininfo -id "$window" -tree | awk '/Parent window id:/ { print $4 }')
    ((parent != $(xwininfo -root | awk '/Window id:/ { print $4 }'))) || return 1
    for client in $(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'); do
        ((client == window)) && return 0
    done
    return 1
}

inside_display() {
    local program=$1 wm=$WINDOW_MANAGER scratch deadline
    scratch=$(dirname "$program")
    start_board "$program"
    visible_window "$board_caption" >/dev/null || fail "the board did not show without a window manager"
    start_window_manager "$wm"
    deadline=$((SECONDS + window_timeout))
    until managed_and_framed "$board_window"; do
        ((SECONDS < deadline)) || fail "$wm left the board unmanaged: $(windows_so_captioned "$board_caption")"
        sleep 0.2
    done
    [[ "$(xwininfo -id "$board_window" | awk '/Map State:/ { print $NF }')" == IsViewable ]] ||
        fail "$wm framed the board but left it hidden"
    xdotool windowactivate --sync "$board_window" 2>/dev/null || true
    press_keys space
    expect_running "a turn was played under $wm"
    exit_by_menu
    kill "$wm_pid" 2>/dev/null || true
}

if [[ "${1:-}" == "--inside" ]]; then
    inside_display "$2"
else
    command -v "$2" >/dev/null || fail "no window manager $2"
    WINDOW_MANAGER=$2 run_inside_display "$0" "$1"
    echo "PASS"
fi
