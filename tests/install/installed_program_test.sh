#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installed tree in a temporary prefix: binary, statistics library, help file, menu entry,
# metainfo, manual page and icons in their places, and the installed binary answering --help and
# --version; the installed program, run by a user who cannot write its folder, finds its help
# and its statistics window and keeps dustdeal.ini in that user's configuration folder, reading
# an old file beside it until then; so does an install the user may write; a copy in a folder
# the user owns keeps it beside itself.
set -euo pipefail

readonly help_caption="Dust Deal Help"
readonly statistics_caption="Statistics"
readonly skip_code=77

# The copy that the unprivileged user runs keeps the shared library beside it.
here=$(dirname "$(readlink -f "$0")")
shared_library="$here/program_test_lib.sh"
[[ -f "$shared_library" ]] || shared_library="$here/../program/program_test_lib.sh"
# shellcheck source=../program/program_test_lib.sh
source "$shared_library"

# --- inside the virtual X server -------------------------------------------------------------

# Opens Help, Contents by keyboard and waits for the help window: the help file was found.
check_help() {
    local board=$1
    xdotool key --clearmodifiers alt+h
    sleep 0.5
    xdotool key --clearmodifiers c
    wait_for_window "$help_caption" >/dev/null || fail "Help, Contents showed no help window"
    xdotool windowfocus --sync "$board" || true
}

# Opens View, Statistics by keyboard and waits for its window: the library that holds it was
# found and loaded.
# The help window has just taken the focus, and on a loaded machine the board may get it back
# after the menu's letter was typed: the menu is then closed with Escape and chosen again.
check_statistics() {
    local board=$1 attempt
    for attempt in 1 2 3; do
        xdotool windowactivate --sync "$board" 2>/dev/null ||
            xdotool windowfocus --sync "$board" 2>/dev/null || true
        xdotool key --clearmodifiers alt+v
        sleep 0.5
        xdotool key --clearmodifiers s
        if wait_for_window "$statistics_caption" 10 >/dev/null; then
            xdotool windowfocus --sync "$board" || true
            return 0
        fi
        xdotool key Escape Escape 2>/dev/null || true
    done
    fail "View, Statistics showed no statistics window"
}

# Runs the program from / as the chosen user, with a clean environment of its own folders under
# home.
run_as_user() {
    local home=$1 program=$2
    cd /
    "${runner[@]}" env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XAUTHORITY="$XAUTHORITY" \
        HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
        QT_QPA_PLATFORM=xcb "$program"
}

# Runs program as the chosen user with a clean environment of its own folders under home,
# opens the help and the statistics when asked, chooses File, Exit by keyboard and checks the exit code.
inside_display() {
    local home=$1 program=$2 help=$3
    choose_user
    # The program may run as another user: let it read this display's cookie.
    chmod a+r "$XAUTHORITY"
    local errors
    errors=$(mktemp)
    start_keeping_errors "$errors" run_as_user "$home" "$program"
    local pid=$started_pid window status=0
    window=$(wait_for_window "$board_caption" "$window_timeout" "$pid") || status=$?
    ((status == 0)) || fail_without_board "$pid" "$status" "$errors" "$copier_pid"
    rm -f "$errors"
    xdotool windowfocus --sync "$window" || true
    if [[ "$help" == with-help ]]; then
        check_help "$window"
        check_statistics "$window"
    fi
    choose_file_exit "$window" "$pid" || fail "the program did not end after File, Exit"
    [[ "$exit_code" == 0 ]] || fail "exit code $exit_code, expected 0"
}

# --- the installed tree ----------------------------------------------------------------------

# Width and height of a PNG picture, from its header.
png_size() {
    local bytes
    bytes=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' ')
    local w1 w2 w3 w4 h1 h2 h3 h4
    read -r w1 w2 w3 w4 h1 h2 h3 h4 <<<"$bytes"
    local width=$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))
    local height=$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))
    echo "${width}x${height}"
}

check_tree() {
    local prefix=$1 bindir=$2 datadir=$3 mandir=$4 sources=$5 libdir=$6 statistics=$7
    [[ -x "$prefix/$bindir/dustdeal" ]] || fail "no executable $prefix/$bindir/dustdeal"
    [[ -f "$prefix/$libdir/dustdeal/$statistics" ]] ||
        fail "the statistics window's library is not $prefix/$libdir/dustdeal/$statistics"
    cmp -s "$sources/dustdeal.hlp" "$prefix/$datadir/dustdeal/dustdeal.hlp" ||
        fail "the help file is not $prefix/$datadir/dustdeal/dustdeal.hlp"
    cmp -s "$sources/help_board.png" "$prefix/$datadir/dustdeal/help_board.png" ||
        fail "the help's picture is not $prefix/$datadir/dustdeal/help_board.png"
    cmp -s "$sources/dustdeal.desktop" "$prefix/$datadir/applications/dustdeal.desktop" ||
        fail "the menu entry is not $prefix/$datadir/applications/dustdeal.desktop"
    local size icon
    for size in 16 32 48 64 128 256; do
        icon="$prefix/$datadir/icons/hicolor/${size}x${size}/apps/dustdeal.png"
        [[ -f "$icon" ]] || fail "no icon $icon"
        [[ "$(png_size "$icon")" == "${size}x${size}" ]] || fail "$icon is $(png_size "$icon")"
    done
    cmp -s "$sources/icons/hicolor/scalable/apps/dustdeal.svg" \
        "$prefix/$datadir/icons/hicolor/scalable/apps/dustdeal.svg" ||
        fail "the scalable icon is not $prefix/$datadir/icons/hicolor/scalable/apps/dustdeal.svg"
    local metainfo="$prefix/$datadir/metainfo/org.example.dustdeal.metainfo.xml"
    cmp -s "$sources/org.example.dustdeal.metainfo.xml" "$metainfo" || fail "no metainfo $metainfo"
    appstreamcli validate --no-net "$metainfo" >/dev/null || fail "appstreamcli rejects $metainfo"
    cmp -s "$sources/dustdeal.6" "$prefix/$mandir/man6/dustdeal.6" ||
        fail "the manual page is not $prefix/$mandir/man6/dustdeal.6"
    cmp -s "$sources/fonts/LICENSE" "$prefix/$datadir/doc/dustdeal/LICENSE.fonts" ||
        fail "the fonts' licence is not $prefix/$datadir/doc/dustdeal/LICENSE.fonts"
    [[ -f "$prefix/$datadir/doc/dustdeal/LICENSE" ]] ||
        fail "the program's licence is not in $prefix/$datadir/doc/dustdeal"
    check_command_line_answers "$prefix/$bindir/dustdeal"
}

# --- the settings file after the run ---------------------------------------------------------

check_settings() {
    local file=$1
    [[ -f "$file" ]] || fail "no $file"
    expect_line "$file" Nevada "fowl=teal"
    expect_line "$file" Anvil "drunk=1"
    expect_line "$file" Ridge "cheque=100"
}

# --- the runs --------------------------------------------------------------------------------

# A folder (or file, when it exists) that the user the program runs as owns.
user_folder() {
    [[ -e "$1" ]] || mkdir -p "$1"
    chown "$user_id:$group_id" "$1"
}

# Runs program under a virtual X server as the chosen user, with home as its home folder;
# with-help as the third argument opens the help first.
run_program() {
    local program=$1 home=$2 help=${3:-}
    user_folder "$home"
    user_folder "$home/runtime"
    chmod 700 "$home/runtime"
    "$run_in_xvfb" -f "$work/xauthority" -s "-screen 0 1024x768x24" \
        "$script" --inside "$home" "$program" "$help"
}

# Root drops to nobody; anyone else runs the program as themselves on a tree they cannot write.
choose_user() {
    runner=()
    user_id=$(id -u)
    group_id=$(id -g)
    if ((user_id != 0)); then
        return 0
    fi
    command -v setpriv >/dev/null && id nobody >/dev/null 2>&1 || return 1
    user_id=$(id -u nobody)
    group_id=$(id -g nobody)
    runner=(setpriv --reuid="$user_id" --regid="$group_id" --clear-groups)
}

main() {
    local build=$1 bindir=$2 datadir=$3 mandir=$4 sources=$5 libdir=$6 statistics=$7
    if ! choose_user; then
        echo "SKIP: running as root and no unprivileged user to switch to"
        exit $skip_code
    fi

    work=$(mktemp -d)
    trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
    chmod 755 "$work"
    script="$work/$(basename "$0")"
    cp "$0" "$script"
    cp "$shared_library" "$work/program_test_lib.sh"

    local prefix="$work/prefix"
    cmake --install "$build" --prefix "$prefix" >/dev/null
    check_tree "$prefix" "$bindir" "$datadir" "$mandir" "$sources" "$libdir" "$statistics"
    chmod -R a-w,a+rX "$prefix"

    # The prefix is not the configured one: the help must be found from the binary's place.
    run_program "$prefix/$bindir/dustdeal" "$work/installed" with-help
    check_settings "$work/installed/config/dustdeal/dustdeal.ini"
    [[ ! -e "$prefix/$bindir/dustdeal.ini" ]] ||
        fail "dustdeal.ini was written into $prefix/$bindir"

    # An old file beside the installed program is read until the user's own exists, and kept.
    local old="$prefix/$bindir/dustdeal.ini"
    printf '[Nevada]\nfowl=teal\nfriend=7\nfirkin=1\nfritter=5\n\n[Wagon]\ndrunk=1\ncheque=345\n' \
        >"$work/old.ini"
    install -m 444 "$work/old.ini" "$old"
    run_program "$prefix/$bindir/dustdeal" "$work/upgraded"
    check_settings "$work/upgraded/config/dustdeal/dustdeal.ini"
    expect_line "$work/upgraded/config/dustdeal/dustdeal.ini" Nevada "friend=7"
    expect_line "$work/upgraded/config/dustdeal/dustdeal.ini" Wagon "cheque=345"
    cmp -s "$work/old.ini" "$old" || fail "the old $old was changed"
    rm -f "$old"

    # Installed where the user may write, as under ~/.local: still the user's folder.
    cp -a "$prefix" "$work/local"
    chown -R "$user_id:$group_id" "$work/local"
    chmod -R u+w "$work/local"
    run_program "$work/local/$bindir/dustdeal" "$work/local-home"
    check_settings "$work/local-home/config/dustdeal/dustdeal.ini"
    [[ ! -e "$work/local/$bindir/dustdeal.ini" ]] ||
        fail "an install the user may write kept dustdeal.ini in $work/local/$bindir"

    user_folder "$work/copy"
    cp "$prefix/$bindir/dustdeal" "$work/copy/dustdeal"
    user_folder "$work/copy/dustdeal"
    run_program "$work/copy/dustdeal" "$work/copied"
    check_settings "$work/copy/dustdeal.ini"
    [[ ! -e "$work/copied/config/dustdeal" ]] ||
        fail "a writable copy used the configuration folder"
    echo "PASS"
}

if [[ "${1:-}" == "--inside" ]]; then
    shift
    inside_display "$@"
else
    main "$@"
fi
