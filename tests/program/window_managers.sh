# SPDX-License-Identifier: MIT
# What the tests under real window managers share: starting one as a desktop does, and reading
# the board's client window and its process. Sourced after program_test_lib.sh; the caller's
# scratch folder holds what a window manager is configured with.

# Each window manager as a desktop starts it, then waits until it manages new windows. openbox's
# default keys offer the keyboard resize only through its window menu, whose items have no access
# letters; bound to Alt+F8 as the others have it, it is the same resize. Its configuration goes in
# the caller's scratch folder.
start_window_manager() {
    local wm=$1
    case "$wm" in
    openbox)
        sed 's|<keyboard>|<keyboard><keybind key="A-F8"><action name="Resize"/></keybind>|' \
            /etc/xdg/openbox/rc.xml >"$scratch/rc.xml"
        openbox --config-file "$scratch/rc.xml" >/dev/null 2>&1 &
        ;;
    # Their compositors redraw the screen from the windows' pictures, and on a loaded machine
    # leave parts of it stale for seconds (the board's menu bar and half its table black); off,
    # the screen shows what the board drew.
    xfwm4) xfwm4 --compositor=off --sm-client-disable >/dev/null 2>&1 & ;;
    metacity) metacity --no-composite >/dev/null 2>&1 & ;;
    *) "$wm" >/dev/null 2>&1 & ;;
    esac
    wm_pid=$!
    wait_until_managing "$wm"
}

readonly probe_caption="Window manager probe"
readonly wake_property=_DUSTDEAL_WAKE

# A manager answers wmctrl -m as soon as it has claimed the screen, and only then reads its
# configuration and theme. openbox reads the X events that arrive meanwhile into a queue of its
# own and then sleeps on the connection until another event comes: a window asking to be mapped
# in that time stays unmapped and unmanaged, and nothing more happens. So the manager counts as
# started once it has managed a probe window started after it; until then each poll changes a
# root property, an event every manager receives, which wakes a manager that holds the probe's
# request. The probe is gone again before the caller goes on.
wait_until_managing() {
    local wm=$1 probe deadline=$((SECONDS + window_timeout))
    until wmctrl -m >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "$wm did not start"
        kill -0 "$wm_pid" 2>/dev/null || fail "$wm ended as it started"
        sleep 0.2
    done
    xlogo -title "$probe_caption" -geometry 64x64 >/dev/null 2>&1 &
    probe=$!
    until wmctrl -l 2>/dev/null | grep -qF " $probe_caption"; do
        ((SECONDS < deadline)) ||
            fail "$wm claimed the screen but managed no window: $(windows_so_captioned "$probe_caption")"
        xprop -root -f "$wake_property" 32c -set "$wake_property" "$SECONDS"
        sleep 0.2
    done
    kill "$probe"
    wait "$probe" 2>/dev/null || true
    until ! wmctrl -l 2>/dev/null | grep -qF " $probe_caption"; do
        ((SECONDS < deadline)) || fail "$wm kept the closed probe window among its clients"
        sleep 0.1
    done
    xprop -root -remove "$wake_property"
}

# Starts the window manager in a scratch folder of its own and the program under it; sets
# scratch, wm_pid, program_pid and board_window.
start_under_window_manager() {
    local program=$1 wm=$2
    scratch=$(mktemp -d)
    start_window_manager "$wm"
    QT_QPA_PLATFORM=xcb "$program" &
    program_pid=$!
    board_window=$(visible_window "$board_caption") ||
        fail "no window captioned '$board_caption' shown under $wm: $(windows_so_captioned "$board_caption")"
    xdotool windowactivate --sync "$board_window" 2>/dev/null || true
}

# Waits until the manager has made the window the active one, asking it to on each poll. A window
# that exists is not yet managed: keys the manager acts on, as Alt+F4, reach no window before.
activate_window() {
    local window=$1 deadline=$((SECONDS + window_timeout))
    until [[ "$(xdotool getactivewindow 2>/dev/null)" == "$window" ]]; do
        ((SECONDS < deadline)) ||
            fail "the window manager did not make $window active: $(windows_so_captioned "$board_caption")"
        xdotool windowactivate "$window" 2>/dev/null || true
        sleep 0.2
    done
}

# For a failure's report: each window with the caption and its map state, whether the program
# (when started) still runs, and the window manager's list of clients.
windows_so_captioned() {
    local caption=$1 id
    for id in $(xdotool search --name "^${caption}\$" 2>/dev/null); do
        printf '%s %s; ' "$id" "$(xwininfo -id "$id" | awk '/Map State:/ { print $NF }')"
    done
    if [[ -n ${program_pid:-} ]]; then
        if kill -0 "$program_pid" 2>/dev/null; then
            printf 'the program runs; '
        else
            printf 'the program ended; '
        fi
    fi
    printf 'clients: %s' "$(wmctrl -l 2>&1 | tr '\n' ';')"
}

# Width, height and the absolute top left of a client window.
client_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
        END { print w, h, x, y }'
}

client_size() {
    local width height x y
    read -r width height x y <<<"$(client_geometry "$1")"
    echo "${width}x${height}"
}

client_place() {
    local width height x y
    read -r width height x y <<<"$(client_geometry "$1")"
    echo "${x},${y}"
}

# Waits until the window's client area stands at the given place.
wait_for_place() {
    local window=$1 place=$2 deadline=$((SECONDS + 10))
    until [[ "$(client_place "$window")" == "$place" ]]; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Waits until the window's size is (or, with "not", is no longer) the given one.
wait_for_size() {
    local window=$1 relation=$2 size=$3 deadline=$((SECONDS + 10))
    while true; do
        local now
        now=$(client_size "$window")
        if [[ "$relation" == is && "$now" == "$size" ]] ||
            [[ "$relation" == not && "$now" != "$size" ]]; then
            return 0
        fi
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

visible_window() {
    local caption=$1 deadline=$((SECONDS + window_timeout)) id=""
    while [[ -z "$id" ]]; do
        ((SECONDS < deadline)) || return 1
        id=$(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null | head -n 1 || true)
        [[ -n "$id" ]] || sleep 0.2
    done
    echo "$id"
}

peak_memory_kb() {
    awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"
}
