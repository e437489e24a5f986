#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window-manager tests' start waits for a manager that is slow to finish starting: openbox
# with a menu of 30000 items claims the screen at once and then reads the menu for a second or
# more, in which a window asking to be mapped would stay unmapped and unmanaged. The board
# started once start_window_manager has returned shows, framed.
set -euo pipefail
source "$(dirname "$0")/program_test_lib.sh"
source "$(dirname "$0")/window_managers.sh"

# A menu openbox reads in full as it starts, after it has claimed the screen.
write_long_menu() {
    mkdir -p "$1/openbox"
    {
        echo '<openbox_menu xmlns="http://openbox.org/3.4/menu"><menu id="root-menu" label="Games">'
        seq 30000 | sed 's|.*|<item label="Item &"><action name="Execute"><command>true</command></action></item>|'
        echo '</menu></openbox_menu>'
    } >"$1/openbox/menu.xml"
}

inside_display() {
    local program=$1
    export XDG_CONFIG_HOME
    XDG_CONFIG_HOME=$(dirname "$program")/config
    write_long_menu "$XDG_CONFIG_HOME"
    start_under_window_manager "$program" openbox
    wmctrl -l | grep -qF " $board_caption" || fail "openbox shows the board but has not managed it"
    exit_by_menu
    kill "$wm_pid" 2>/dev/null || true
    rm -rf "$scratch"
}

if [[ "${1:-}" == "--inside" ]]; then
    inside_display "$2"
else
    command -v openbox >/dev/null || fail "no openbox"
    run_inside_display "$0" "$1"
    echo "PASS"
fi
