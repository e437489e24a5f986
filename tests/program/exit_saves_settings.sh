#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program under a virtual X server: play one turn with the mouse, choose File, Exit by
# keyboard, and check the exit code and the settings file written beside the copied binary.
set -euo pipefail
source "$(dirname "$0")/program_test_lib.sh"

inside_display() {
    start_board "$1"
    # The play button's middle.
    click_client 458 346
    expect_running "the play button was clicked"
    exit_by_menu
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

if [[ "${1:-}" == "--inside" ]]; then
    inside_display "$2"
else
    run_inside_display "$0" "$1"
    check_settings "$folder/dustdeal.ini"
    echo "PASS"
fi
