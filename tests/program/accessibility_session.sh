# SPDX-License-Identifier: MIT
# A private session bus with the accessibility bus on it, for the tests that read the board
# over AT-SPI. Sourced after program_test_lib.sh.

# The system's own Python, which has the AT-SPI bindings (python3-gi, gir1.2-atspi-2.0).
readonly atspi_python=/usr/bin/python3

# Runs the calling script again (with --in-session and the binary) inside a session bus of its
# own, so that no test shares a bus or an accessibility registry with another.
run_in_session_bus() {
    local script=$1 binary=$2
    exec dbus-run-session -- "$script" --in-session "$binary"
}

# Starts the accessibility bus, which the session bus activates along with its registry, and
# makes every Qt program started afterwards publish its widgets on it.
start_accessibility_bus() {
    local deadline=$((SECONDS + window_timeout))
    until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "the accessibility bus did not start (package at-spi2-core)"
        sleep 0.2
    done
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# Runs a scenario of board_reader.py against the running program.
read_board() {
    "$atspi_python" "$(dirname "$0")/board_reader.py" "$1" "$program_pid"
}
