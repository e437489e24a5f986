#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The manual page: groff formats it without a warning, in section 6, and it documents the options
# the program answers and where the settings are kept.
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

main() {
    local page=$1
    [[ -f "$page" ]] || fail "no $page"
    command -v groff >/dev/null || fail "groff is missing (package groff-base)"
    local warnings
    warnings=$(groff -man -ww -z "$page" 2>&1)
    [[ -z "$warnings" ]] || fail "groff warns: $warnings"
    grep -q '^\.TH DUSTDEAL 6 ' "$page" || fail "the title line is not .TH DUSTDEAL 6"
    local text
    text=$(MANWIDTH=80 groff -man -Tutf8 -P-cbou "$page" 2>/dev/null)
    local expected
    for expected in NAME SYNOPSIS DESCRIPTION OPTIONS FILES "EXIT STATUS" --help --version \
        dustdeal.ini XDG_CONFIG_HOME "File, Exit"; do
        grep -qF -- "$expected" <<<"$text" || fail "the page does not mention $expected"
    done
    echo "PASS"
}

main "$@"
