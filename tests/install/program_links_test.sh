#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Neither the program nor the statistics window's library needs Qt Charts or Qt's OpenGL
# libraries, directly or through another library: the plot is drawn with Qt Widgets alone. The
# library lies beside the program, where the program looks for it first. Nor does the program
# link Qt Network (its one copy per settings file is a plain local socket): that library and the
# nine it brings would cost every start their loading.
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

for binary in "$program" "$library"; do
    binary_needs=$(needed "$binary")
    grep -q '^libQt6Widgets\.so' <<<"$binary_needs" ||
        fail "readelf lists no libQt6Widgets among $binary's needs: $binary_needs"
    if grep -E "$plot_libraries" <<<"$binary_needs"; then
        fail "$binary needs Qt Charts or Qt's OpenGL libraries itself"
    fi
    if loaded "$binary" | grep -E "$plot_libraries"; then
        fail "$binary loads Qt Charts or Qt's OpenGL libraries"
    fi
done
if loaded "$program" | grep -E 'libQt6Network\.so'; then
    fail "$program loads Qt Network at start-up"
fi

[[ "$(dirname "$(readlink -f "$library")")" == "$(dirname "$(readlink -f "$program")")" ]] ||
    fail "$library is not beside $program"
echo "PASS"
