#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program links neither Qt Charts nor Qt's OpenGL libraries, directly or through another
# library: they come with the statistics window's library, which must need Qt Charts itself
# and lie beside the program, where the program looks for it first. Nor does it link Qt Network
# (its one copy per settings file is a plain local socket): that library and the nine it brings
# would cost every start their loading.
set -euo pipefail

readonly program=$1 library=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The DT_NEEDED entries of a binary, one a line.
needed() {
    readelf --dynamic "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p'
}

# The libraries the dynamic linker loads for a binary, its own and theirs, one a line.
loaded() {
    ldd "$1" | awk '{ print $1 }'
}

readonly plot_libraries='libQt6(Charts|OpenGL|OpenGLWidgets)\.so'

program_needs=$(needed "$program")
grep -q '^libQt6Widgets\.so' <<<"$program_needs" ||
    fail "readelf lists no libQt6Widgets among $program's needs: $program_needs"
if grep -E "$plot_libraries" <<<"$program_needs"; then
    fail "$program needs the plot's libraries itself"
fi
if loaded "$program" | grep -E "$plot_libraries"; then
    fail "$program loads the plot's libraries at start-up"
fi
if loaded "$program" | grep -E 'libQt6Network\.so'; then
    fail "$program loads Qt Network at start-up"
fi

[[ "$(dirname "$(readlink -f "$library")")" == "$(dirname "$(readlink -f "$program")")" ]] ||
    fail "$library is not beside $program"
needed "$library" | grep -q '^libQt6Charts\.so' || fail "$library does not need Qt Charts"
echo "PASS"
