#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a test program on the X platform with Qt's accessibility bridge live, as a screen reader's
# user has it: a virtual X server and a session bus of its own, whose accessibility bus is
# started, so that the program's events reach the bridge's update handler.
#
#   with_accessibility_bridge.sh PROGRAM [ARGUMENT...]
set -euo pipefail
readonly here=$(dirname "$(readlink -f "$0")")

case "${1:-}" in
--in-session)
    shift
    deadline=$((SECONDS + 30))
    until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; do
        ((SECONDS < deadline)) || { echo "FAIL: the accessibility bus did not start (package at-spi2-core)" >&2; exit 1; }
        sleep 0.2
    done
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$@"
    ;;
*)
    exec "$here/../program/run_in_xvfb.sh" dbus-run-session -- "$0" --in-session "$@"
    ;;
esac
