#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# first_paint_on_x on programs it must tell apart, on a virtual X server of its own: a window
# that paints (the baseline window, and a picture shown by ImageMagick), a window that stays one
# colour and so never counts as painted, and a program that ends without a window.
set -euo pipefail

readonly watch=$1 baseline=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The figure named in a report.
figure() {
    sed -n "s/^$1 //p" <<<"$2"
}

# A window that paints: a first paint after the start and the peak memory of a running process.
expect_painted() {
    local report
    report=$("$watch" --timeout 30 "$@") || fail "no first paint reported for $*"
    [[ $(figure first-paint-ms "$report") =~ ^[0-9]+\.[0-9]$ ]] || fail "$*: no time in: $report"
    (($(figure peak-rss-kib "$report") > 1024)) || fail "$*: no peak memory in: $report"
}

# A program that never paints: a failure, said so, within the time given.
expect_unpainted() {
    local message status=0
    message=$("$watch" --timeout 3 "$@" 2>&1 >/dev/null) || status=$?
    ((status == 1)) || fail "$* gave exit status $status, not 1"
    grep -q "first_paint_on_x: " <<<"$message" || fail "$*: no reason given"
    echo "$*: $message"
}

export QT_QPA_PLATFORM=xcb
expect_painted "$baseline" --stay
# The window stays until it is ended; by the report it must have been (its path is this build's).
if pgrep -f "^$baseline" >/dev/null; then
    fail "$baseline is still running after its report"
fi
expect_painted display -size 320x200 gradient:red-blue
expect_unpainted display -size 320x200 xc:white
expect_unpainted true
echo "PASS"
