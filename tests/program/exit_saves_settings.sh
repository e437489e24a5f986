#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program under a virtual X server: play one turn with the mouse, choose File, Exit by
# keyboard, and check the exit code and the settings file written beside the copied binary.
set -euo pipefail

readonly caption="Dust Deal 1.0"
readonly window_timeout=30

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits for a window with the exact caption and prints its id.
wait_for_window() {
    local deadline=$((SECONDS + window_timeout))
    local id=""
    while [[ -z "$id" ]]; do
        ((SECONDS < deadline)) || return 1
        id=$(xdotool search --name "^${caption}\$" 2>/dev/null | head -n 1 || true)
        [[ -n "$id" ]] || sleep 0.2
    done
    echo "$id"
}

# Waits for the process to end and sets exit_code; fails after the timeout.
wait_for_exit() {
    local pid=$1 deadline=$((SECONDS + window_timeout))
    while kill -0 "$pid" 2>/dev/null; do
        if ((SECONDS >= deadline)); then
            kill "$pid"
            return 1
        fi
        sleep 0.2
    done
    exit_code=0
    wait "$pid" || exit_code=$?
}

inside_display() {
    local program=$1
    # The test runner may ask for the offscreen platform; this test needs the X server.
    QT_QPA_PLATFORM=xcb "$program" &
    local pid=$!
    local window
    window=$(wait_for_window) || { kill "$pid"; fail "no window captioned '$caption'"; }

    # Without a window manager the board has no frame: window and client share their left
    # edge, and the client area starts under the menu bar and ends above the horizontal
    # scroll bar (about 16 pixels). The play button's middle is at client (458, 346).
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local scroll_bar=16
    local client_top=$((HEIGHT - scroll_bar - 396))
    xdotool mousemove --window "$window" 458 $((client_top + 346)) click 1
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || fail "the program ended after the play button was clicked"

    xdotool windowfocus --sync "$window" || true
    xdotool key --clearmodifiers alt+f
    sleep 0.5
    xdotool key --clearmodifiers x

    wait_for_exit "$pid" || fail "the program did not end after File, Exit"
    [[ "$exit_code" == 0 ]] || fail "exit code $exit_code, expected 0"
}

expect_line() {
    local file=$1 section=$2 line=$3
    awk -v section="[$section]" -v line="$line" '
        /^\[/ { inside = ($0 == section) }
        inside && $0 == line { found = 1 }
        END { exit !found }' "$file" || fail "$file has no '$line' in [$section]"
}

check_settings() {
    local file=$1
    [[ -f "$file" ]] || fail "no $file"
    expect_line "$file" Welcome "title=Dust Deal"
    expect_line "$file" Nevada "fowl=teal"
    expect_line "$file" Nevada "friend=2"
    expect_line "$file" Nevada "firkin=0"
    local section
    for section in Anvil Harness Kettle Lantern Mesquite Wagon Ridge; do
        expect_line "$file" "$section" "cheque=100"
        expect_line "$file" "$section" "eighty6=-100"
    done
    expect_line "$file" Anvil "drunk=1"
    expect_line "$file" Ridge "drunk=0"
}

main() {
    local binary=$1
    folder=$(mktemp -d)
    trap 'rm -rf "$folder"' EXIT
    cp "$binary" "$folder/dustdeal"
    # Started from another folder: the settings file must still land beside the binary.
    (cd / && xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside "$folder/dustdeal")
    check_settings "$folder/dustdeal.ini"
    echo "PASS"
}

if [[ "${1:-}" == "--inside" ]]; then
    inside_display "$2"
else
    main "$1"
fi
