#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The board's peak resident memory once resized to the screen, against the figure at its normal
# size: the real program under openbox on a virtual X server of each size given, five turns
# played at the normal size, then maximised, three more turns, then restored.
#
#   resized_board_memory.sh PROGRAM WIDTHxHEIGHT...
set -euo pipefail

# Resolved before any change of folder, since it may be called by a relative path.
readonly self=$(readlink -f "$0")
readonly xvfb=$(dirname "$self")/../tests/program/run_in_xvfb.sh
source "$(dirname "$self")/../tests/program/program_test_lib.sh"
source "$(dirname "$self")/../tests/program/window_managers.sh"

peak_kb() {
    awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"
}

turns() {
    local turn
    for ((turn = 0; turn < $1; ++turn)); do
        xdotool key space
        sleep 0.4
    done
    sleep 1
}

# One screen: prints the figures at the normal size and maximised.
inside() {
    local program=$1 screen=$2 scratch
    scratch=$(dirname "$program")
    start_window_manager openbox
    QT_QPA_PLATFORM=xcb "$program" &
    local pid=$! window=""
    until [[ -n "$window" ]]; do
        sleep 0.3
        window=$(xdotool search --onlyvisible --name '^Dust Deal 1.0$' | head -n 1 || true)
    done
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    turns 5
    local normal size maximised
    normal=$(peak_kb "$pid")
    wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
    sleep 2
    turns 3
    maximised=$(peak_kb "$pid")
    size=$(xwininfo -id "$window" | awk '/^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print w "x" h }')
    awk -v screen="$screen" -v size="$size" -v normal="$normal" -v maximised="$maximised" 'BEGIN {
        printf "peak memory maximised on a %s screen (%s) %.2fx the normal size (goal <= 1.3x): %.1f against %.1f MiB\n",
               screen, size, maximised / normal, maximised / 1024, normal / 1024 }'
    kill "$pid" "$wm_pid" 2>/dev/null || true
}

if [[ "${1:-}" == "--inside" ]]; then
    inside "$2" "$3"
    exit 0
fi
program=$(readlink -f "$1")
shift
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# A copy of its own, so that its settings file lands in the scratch folder.
cp "$program" "$folder/dustdeal"
for screen in "$@"; do
    (cd "$folder" && "$xvfb" -s "-screen 0 ${screen}x24" "$self" --inside "$folder/dustdeal" "$screen") \
        2>/dev/null
done
