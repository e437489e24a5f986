#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# dustdeal --help and --version: answered on the terminal, with no display and no file touched.
set -euo pipefail
source "$(dirname "$0")/program_test_lib.sh"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$1" "$folder/dustdeal"
check_command_line_answers "$folder/dustdeal"
echo "PASS"
