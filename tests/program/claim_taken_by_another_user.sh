#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The name that claims a settings file lies in the abstract namespace, where anyone may take it.
# Taken by another user's process, which accepts every connection and answers as a running copy
# would, it must not keep the player from the table: the program opens its board all the same.
# Run by root, which can act as another user; skipped (77) otherwise. The system's own Python, as
# the other user cannot reach the caller's.
set -euo pipefail
source "$(dirname "$0")/program_test_lib.sh"

readonly squatter_user=nobody

# The claim's name for a settings file: the user's id and the start of the SHA-256 of the file's
# canonical path.
claim_name() {
    local digest
    digest=$(printf '%s' "$(realpath -m "$1")" | sha256sum)
    echo "dustdeal-$(id -u)-${digest:0:32}"
}

inside_display() {
    local program=$1 name
    name=$(claim_name "$(dirname "$program")/dustdeal.ini")
    setpriv --reuid="$squatter_user" --regid="$(id -g "$squatter_user")" --clear-groups \
        /usr/bin/python3 -c '
import socket, sys
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind("\0" + sys.argv[1])
server.listen(8)
print("listening", flush=True)
while True:
    connection, _ = server.accept()
    try:
        connection.recv(64)
        connection.sendall(b"raised\n")
    except OSError:
        pass  # the start hung up first
    connection.close()' "$name" >"$folder_of_squatter/ready" 2>&1 &
    squatter=$!
    # Gone with the test, however it ends, so that it holds neither the name nor the test's output.
    trap 'kill "$squatter" 2>/dev/null || true' EXIT
    local deadline=$((SECONDS + 10))
    until grep -q listening "$folder_of_squatter/ready" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "the other user's process did not take the name $name"
        sleep 0.1
    done
    start_board "$program"
    exit_by_menu
    kill -0 "$squatter" 2>/dev/null || fail "the other user's process ended early: $(cat "$folder_of_squatter/ready")"
}

if [[ "${1:-}" == "--inside" ]]; then
    inside_display "$2"
else
    if (($(id -u) != 0)); then
        echo "SKIP: only root can run a process as $squatter_user"
        exit 77
    fi
    folder_of_squatter=$(mktemp -d)
    export folder_of_squatter
    run_inside_display "$0" "$1"
    rm -rf "$folder_of_squatter"
    echo "PASS"
fi
