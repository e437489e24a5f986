# SPDX-License-Identifier: MIT
# What the whole-program tests share: running the copied binary under a virtual X server,
# finding its windows, clicking at client positions and reading the settings file.
# Sourced by the test scripts, which set -euo pipefail themselves.

readonly board_caption="Dust Deal 1.0"
# A virtual X server of the test's own, sure not to be another test's started at the same moment.
run_in_xvfb="$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/run_in_xvfb.sh"
readonly run_in_xvfb
readonly window_timeout=30
# Without a window manager a window has no frame, and the board's client area ends above
# its horizontal scroll bar.
readonly scroll_bar_height=16
readonly client_height=396

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits for a window with the exact caption and prints its id. Returns 1 after the timeout, and
# 2 as soon as the process given third, which was to show the window, has ended.
wait_for_window() {
    local caption=$1 deadline=$((SECONDS + ${2:-$window_timeout})) shower=${3:-}
    local id=""
    while [[ -z "$id" ]]; do
        ((SECONDS < deadline)) || return 1
        [[ -z $shower ]] || kill -0 "$shower" 2>/dev/null || return 2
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

# Starts a command in the background with its standard error shown as usual and copied into the
# file; sets started_pid, and copier_pid for the copy, which ends once the command and all it
# started have closed their standard error.
start_keeping_errors() {
    local errors=$1 pipe writer
    shift
    pipe=$(mktemp -u)
    mkfifo "$pipe"
    tee "$errors" <"$pipe" >&2 &
    copier_pid=$!
    # Opening the writing end waits for the copy to open its end; then the name can go.
    exec {writer}>"$pipe"
    rm "$pipe"
    "$@" 2>&"$writer" &
    started_pid=$!
    exec {writer}>&-
}

# Fails for a program whose board did not show, given its process, what wait_for_window returned,
# the file of its standard error and the process that copies it there.
fail_without_board() {
    local pid=$1 status=$2 errors=$3 copier=$4 tenth
    if ((status == 2)); then
        status=0
        wait "$pid" || status=$?
        # What the program wrote reaches the file once the copy has read it all.
        for ((tenth = 0; tenth < 50; ++tenth)); do
            kill -0 "$copier" 2>/dev/null || break
            sleep 0.1
        done
        fail "the program ended with exit status $status before its window showed;" \
            "it wrote: $(cat "$errors")"
    fi
    kill "$pid" 2>/dev/null || true
    fail "no window captioned '$board_caption' within $window_timeout s"
}

# Starts the program on the X server and sets program_pid, board_window and client_top (the
# window's y of the client area, below the menu bar). A program that ends before its window
# shows is reported at once, with its exit status and what it wrote on standard error.
start_board() {
    local program=$1 errors status=0
    errors=$(mktemp)
    # The test runner may ask for the offscreen platform; these tests need the X server.
    start_keeping_errors "$errors" env QT_QPA_PLATFORM=xcb "$program"
    program_pid=$started_pid
    board_window=$(wait_for_window "$board_caption" "$window_timeout" "$program_pid") || status=$?
    ((status == 0)) || fail_without_board "$program_pid" "$status" "$errors" "$copier_pid"
    rm -f "$errors"
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$board_window")"
    client_top=$((HEIGHT - scroll_bar_height - client_height))
    xdotool windowfocus --sync "$board_window" || true
}

# Fails unless the program is still running; names what was just done.
expect_running() {
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended after $1"
}

# A left click at a position of the board's client area.
click_client() {
    local x=$1 y=$2
    xdotool mousemove --window "$board_window" "$x" $((client_top + y)) click 1
    sleep 0.2
}

# Keys as the player types them, to the focused control of the board.
press_keys() {
    xdotool key --clearmodifiers "$@"
    sleep 0.2
}

# Chooses File, Exit by keyboard on the window until the process ends: on a loaded machine the
# menu may open after its letter was typed, and is then closed with Escape and chosen again.
# Then waits for the end as wait_for_exit does.
choose_file_exit() {
    local window=$1 pid=$2 attempt tenth
    for attempt in 1 2 3; do
        xdotool windowfocus --sync "$window" 2>/dev/null || true
        press_keys alt+f
        sleep 0.3
        press_keys x
        for tenth in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break 2
            sleep 0.2
        done
        xdotool key Escape Escape 2>/dev/null || true
    done
    wait_for_exit "$pid"
}

# File, Exit by keyboard, then the program must end with exit code 0.
exit_by_menu() {
    choose_file_exit "$board_window" "$program_pid" ||
        fail "the program did not end after File, Exit"
    [[ "$exit_code" == 0 ]] || fail "exit code $exit_code after File, Exit, expected 0"
}

# Sets settings_text, the file a scenario starts from: a valid table with the given standard bet,
# Collect, and the named seat sections seated.
seat_table() {
    local bet=$1 section
    shift
    settings_text=$(printf '[Nevada]\nfowl=teal\nfritter=1\nfriend=%s\nfirkin=0' "$bet")$'\n'
    for section; do
        settings_text+="[$section]"$'\n'"drunk=1"$'\n'
    done
}

# Prints the value of a key in a section of a profile file; nothing when it is missing.
ini_value() {
    local file=$1 section=$2 key=$3
    awk -v section="[$section]" -v key="$key" '
        /^\[/ { inside = ($0 == section) }
        inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$file"
}

expect_line() {
    local file=$1 section=$2 line=$3
    awk -v section="[$section]" -v line="$line" '
        /^\[/ { inside = ($0 == section) }
        inside && $0 == line { found = 1 }
        END { exit !found }' "$file" || fail "$file has no '$line' in [$section]"
}

# Runs the calling script again inside a virtual X server, from another folder, with the
# binary copied into a folder of its own, with the libraries it opens beside it: the settings
# file lands beside the copy. Sets folder; the caller checks the files after it returns.
run_inside_display() {
    local script binary
    script=$(realpath "$1")
    binary=$(realpath "$2")
    folder=$(mktemp -d)
    trap 'rm -rf "$folder"' EXIT
    cp "$binary" "$folder/dustdeal"
    cp "$(dirname "$binary")"/libdustdeal_*.so "$folder"
    [[ -z "${settings_text:-}" ]] || printf '%s' "$settings_text" >"$folder/dustdeal.ini"
    # A scenario may ask for another screen than 1024 x 768 (xvfb_screen=WIDTHxHEIGHT).
    (cd / && "$run_in_xvfb" -s "-screen 0 ${xvfb_screen:-1024x768}x24" "$script" --inside "$folder/dustdeal")
}

# Every file and folder under the given folders with its size and change time, one a line.
folder_snapshot() {
    find "$@" -printf '%p %s %C@\n' 2>/dev/null | sort
}

# dustdeal --help and --version print their answer and exit 0, and an unknown argument prints the
# usage on standard error and exits 2, without a display (a window would need one) and without
# creating or changing a file in the program's folder, the home folder or the current folder.
check_command_line_answers() {
    local program=$1
    local scratch errors
    scratch=$(mktemp -d)
    errors=$(mktemp)
    mkdir "$scratch/home" "$scratch/here"
    local folders=("$(dirname "$program")" "$scratch")
    local before
    before=$(folder_snapshot "${folders[@]}")
    local option output
    for option in --help -h --version -v; do
        output=$(cd "$scratch/here" && env -i PATH=/usr/bin:/bin HOME="$scratch/home" \
            "$program" "$option" 2>"$errors") ||
            fail "dustdeal $option ended with $?: $(cat "$errors")"
        [[ ! -s "$errors" ]] || fail "dustdeal $option wrote errors: $(cat "$errors")"
        case "$option" in
        --help | -h) [[ "$output" == "Usage: dustdeal [--help | --version]"* ]] ||
            fail "dustdeal $option printed: $output" ;;
        *) [[ "$output" == "Dust Deal 1.0" ]] || fail "dustdeal $option printed: $output" ;;
        esac
    done
    # An unknown argument is answered with the usage on standard error and status 2, whether a
    # display is named (one that would not answer) or none is.
    local display status arguments
    for display in "" ":4242"; do
        for arguments in --bogus "-style fusion extra.ini" "-- --help"; do
            status=0
            # shellcheck disable=SC2086 # the arguments are words
            output=$(cd "$scratch/here" && env -i PATH=/usr/bin:/bin HOME="$scratch/home" \
                ${display:+DISPLAY=$display} "$program" $arguments 2>"$errors") || status=$?
            ((status == 2)) || fail "dustdeal $arguments (display '$display') ended with $status"
            [[ -z "$output" ]] || fail "dustdeal $arguments printed on standard output: $output"
            [[ "$(head -n 1 "$errors")" == "Usage: dustdeal [--help | --version]" ]] ||
                fail "dustdeal $arguments wrote: $(cat "$errors")"
        done
    done
    rm "$errors"
    [[ "$(folder_snapshot "${folders[@]}")" == "$before" ]] ||
        fail "dustdeal --help, --version or an unknown argument created or changed a file"
    rm -rf "$scratch"
}
