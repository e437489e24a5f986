#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The menu entry: desktop-file-validate when it is installed, and the keys the menus rely on.
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The value of key in [Desktop Entry]; nothing when the key is missing.
value_of() {
    awk -v key="$2" '
        /^\[/ { inside = ($0 == "[Desktop Entry]") }
        inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$1"
}

expect_key() {
    local file=$1 key=$2 expected=$3
    local actual
    actual=$(value_of "$file" "$key")
    [[ "$actual" == "$expected" ]] || fail "$key is '$actual', expected '$expected'"
}

main() {
    local file=$1
    [[ -f "$file" ]] || fail "no $file"
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$file" || fail "desktop-file-validate rejects $file"
    fi
    [[ "$(head -n 1 "$file")" == "[Desktop Entry]" ]] ||
        fail "the first line is not [Desktop Entry]"
    # Every line is blank, a comment, a group header or key=value, and no key repeats in a group.
    awk '/^\[/ { split("", seen) }
         !/^$/ && !/^#/ && !/^\[[^][]+\]$/ && !/^[A-Za-z0-9-]+(\[[^]]+\])?=/ { bad = 1; print }
         /=/ { key = substr($0, 1, index($0, "=") - 1); if (seen[key]++) { bad = 1; print } }
         END { exit bad }' "$file" || fail "malformed or repeated lines above"
    expect_key "$file" Type Application
    expect_key "$file" Name "Dust Deal"
    expect_key "$file" Exec dustdeal
    expect_key "$file" Icon dustdeal
    expect_key "$file" Terminal false
    expect_key "$file" Categories "Game;CardGame;"
    [[ -n "$(value_of "$file" Comment)" ]] || fail "no Comment"
    # The menus show the entry in each language the game speaks.
    local language
    for language in de es fr; do
        [[ -n "$(value_of "$file" "Name[$language]")" ]] || fail "no Name[$language]"
        [[ -n "$(value_of "$file" "Comment[$language]")" ]] || fail "no Comment[$language]"
    done
    echo "PASS"
}

main "$@"
