#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program under openbox, closed by another way than File, Exit:
#   yes, no, cancel  Alt+F4, then that answer to "Save the table before leaving?"
#   nothing          Alt+F4 right after a start whose table the file already holds: no question
#   sigterm, sighup  the desktop's end of session: saved without a question
# and the settings file checked afterwards: saved, or as it was.
set -euo pipefail
source "$(dirname "$0")/program_test_lib.sh"
source "$(dirname "$0")/window_managers.sh"

readonly question_caption="Confirm"

# The table as the scenario starts: seated, but without the purses a save writes.
seat_table 5 Anvil Harness

press_alt_f4() {
    activate_window "$board_window"
    press_keys alt+F4
}

# Waits for the question after Alt+F4. In a fresh root, about once in forty starts, the press
# brought no question though the board was shown and the active window: while none has come,
# Alt+F4 is pressed again.
wait_for_question() {
    local attempt
    for attempt in 1 2 3; do
        if ((attempt > 1)); then
            expect_running "Alt+F4 without a question"
            press_alt_f4
        fi
        wait_for_window "$question_caption" 10 && return 0
    done
    fail "no question after Alt+F4, three times; the active window $(xdotool getactivewindow 2>&1)," \
        "the board $(windows_so_captioned "$board_caption")"
}

# Answers the question with the given key; fails when no question comes. A key typed before
# the box took the focus is lost, so it is typed again while the box stays.
answer_question() {
    local key=$1 question attempt
    question=$(wait_for_question)
    for attempt in 1 2 3 4 5; do
        xdotool windowactivate --sync "$question" 2>/dev/null || true
        sleep 0.3
        press_keys "$key"
        sleep 0.5
        xdotool search --name "^${question_caption}\$" >/dev/null 2>&1 || return 0
    done
    fail "the question stayed after $key"
}

expect_ends_with_success() {
    wait_for_exit "$program_pid" || fail "the program did not end after $1"
    [[ "$exit_code" == 0 ]] || fail "exit code $exit_code after $1, expected 0"
}

# The file as the scenario wrote it, byte for byte.
file_untouched() {
    cmp -s "$1" <(printf '%s' "$settings_text")
}

expect_file_untouched() {
    file_untouched "$settings_file" || fail "$1 changed the settings file"
}

inside_display() {
    local program=$1 way=$WAY scratch
    settings_file=$(dirname "$program")/dustdeal.ini
    scratch=$(dirname "$program")
    start_window_manager openbox
    start_board "$program"
    case "$way" in
    yes)
        press_alt_f4
        # Yes is the default button.
        answer_question Return
        expect_ends_with_success "Yes"
        ;;
    no)
        press_alt_f4
        answer_question alt+n
        expect_ends_with_success "No"
        ;;
    cancel)
        press_alt_f4
        answer_question Escape
        sleep 0.5
        expect_running "Cancel"
        expect_file_untouched "Cancel"
        # A second close, answered No, still leaves.
        press_alt_f4
        answer_question alt+n
        expect_ends_with_success "Cancel, then No"
        ;;
    nothing)
        exit_by_menu
        start_board "$program"
        press_alt_f4
        wait_for_exit "$program_pid" || fail "with nothing to save, Alt+F4 did not close the board"
        [[ "$exit_code" == 0 ]] || fail "exit code $exit_code after Alt+F4, expected 0"
        ;;
    sigterm | sighup)
        kill -"${way#sig}" "$program_pid"
        expect_ends_with_success "$way"
        ;;
    *) fail "no scenario $way" ;;
    esac
    kill "$wm_pid" 2>/dev/null || true
}

if [[ "${1:-}" == "--inside" ]]; then
    inside_display "$2"
else
    WAY=$2 run_inside_display "$0" "$1"
    case "$2" in
    no | cancel)
        file_untouched "$folder/dustdeal.ini" || fail "after $2 the settings file changed"
        ;;
    *)
        expect_line "$folder/dustdeal.ini" Anvil "cheque=100"
        expect_line "$folder/dustdeal.ini" Harness "cheque=100"
        expect_line "$folder/dustdeal.ini" Nevada "friend=5"
        ;;
    esac
    echo "PASS"
fi
