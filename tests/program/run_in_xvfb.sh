#!/usr/bin/env bash
# Runs a command on a virtual X server of its own, as `xvfb-run -a` does, but sure that the
# server is its own: two runs that start together may both find the same display number free,
# and the one whose server then fails would run its program against the other's server (which
# refuses its cookie). Here the display's lock file must name this run's server before the
# command starts; otherwise the next number is tried.
#
#   run_in_xvfb.sh [-f AUTHORITY_FILE] [-s "SERVER ARGUMENTS"] COMMAND [ARGUMENT...]
#
# The command runs with DISPLAY and XAUTHORITY set; its exit status is the script's.
set -euo pipefail

readonly first_display=99 last_display=999 ready_tries=600

authority="" server_arguments=""
while getopts f:s: option; do
    case $option in
        f) authority=$OPTARG ;;
        s) server_arguments=$OPTARG ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
(($# > 0)) || { echo "usage: run_in_xvfb.sh [-f file] [-s args] command..." >&2; exit 2; }

scratch=$(mktemp -d)
server=""
stop_server() {
    if [[ -n $server ]]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap stop_server EXIT
[[ -n $authority ]] || authority=$scratch/xauthority

# Starts a server on the given display; true once it answers and the lock is its own.
start_server() {
    local display=$1 try
    touch "$authority"
    xauth -q -f "$authority" add ":$display" . "$(mcookie)"
    # shellcheck disable=SC2086 # the server's arguments are words, as xvfb-run takes them
    Xvfb ":$display" -noreset -nolisten tcp -auth "$authority" $server_arguments \
        >"$scratch/server.log" 2>&1 &
    server=$!
    for ((try = 0; try < ready_tries; ++try)); do
        if ! kill -0 "$server" 2>/dev/null; then
            wait "$server" 2>/dev/null || true
            server=""
            return 1
        fi
        if [[ "$(cat "/tmp/.X$display-lock" 2>/dev/null | tr -d ' \n')" == "$server" ]] &&
            DISPLAY=":$display" XAUTHORITY=$authority xdpyinfo >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.05
    done
    echo "run_in_xvfb.sh: the server on :$display never answered" >&2
    cat "$scratch/server.log" >&2
    exit 1
}

for ((display = first_display; display <= last_display; ++display)); do
    [[ -e "/tmp/.X$display-lock" ]] && continue
    if start_server "$display"; then
        status=0
        DISPLAY=":$display" XAUTHORITY=$authority "$@" || status=$?
        exit "$status"
    fi
done
echo "run_in_xvfb.sh: no free display between :$first_display and :$last_display" >&2
exit 1
