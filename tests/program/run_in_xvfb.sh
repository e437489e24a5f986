#!/usr/bin/env bash
# Runs a command on a virtual X server of its own. The server picks a free display number
# itself and writes it once it accepts connections (-displayfd), so two runs that start together
# never share a server and no probe client connects before the command. It stays up when its
# last client leaves (-noreset): a reset would drop a client that is still connecting, such as
# the program or a window manager between two polls of a test.
#
#   run_in_xvfb.sh [-f AUTHORITY_FILE] [-s "SERVER ARGUMENTS"] COMMAND [ARGUMENT...]
#
# The command runs with DISPLAY and XAUTHORITY set; its exit status is the script's.
set -euo pipefail

readonly ready_seconds=60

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

# The server accepts every cookie of its file, whatever display an entry names; clients look
# theirs up by display number, known only once the server has chosen it.
cookie=$(mcookie)
touch "$scratch/server-authority"
xauth -q -f "$scratch/server-authority" add :0 . "$cookie"
mkfifo "$scratch/display"
# shellcheck disable=SC2086 # the server's arguments are words, as xvfb-run takes them
Xvfb -displayfd 3 -noreset -nolisten tcp -auth "$scratch/server-authority" $server_arguments \
    3>"$scratch/display" >"$scratch/server.log" 2>&1 &
server=$!
display=""
read -r -t "$ready_seconds" display <"$scratch/display" || true
if [[ ! $display =~ ^[0-9]+$ ]]; then
    echo "run_in_xvfb.sh: the X server did not start" >&2
    cat "$scratch/server.log" >&2
    exit 1
fi
touch "$authority"
xauth -q -f "$authority" add ":$display" . "$cookie"

status=0
DISPLAY=":$display" XAUTHORITY=$authority "$@" || status=$?
exit "$status"
