#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The AppStream metainfo: valid without the network, and naming what software centres show: the
# menu entry it launches, the binary, a screenshot and a release of this version, with the
# summary, the description and the release notes in German, Spanish and French too.
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The text of the first element matching the XPath expression.
xpath_text() {
    xmllint --xpath "string($2)" "$1"
}

main() {
    local file=$1 version=$2
    [[ -f "$file" ]] || fail "no $file"
    command -v appstreamcli >/dev/null || fail "appstreamcli is missing (package appstream)"
    appstreamcli validate --no-net --pedantic "$file" || fail "appstreamcli rejects $file"
    [[ "$(basename "$file")" == "$(xpath_text "$file" /component/id).metainfo.xml" ]] ||
        fail "the file is not named after the component's id"
    [[ "$(xpath_text "$file" "/component/launchable[@type='desktop-id']")" == dustdeal.desktop ]] ||
        fail "the metainfo does not launch dustdeal.desktop"
    [[ "$(xpath_text "$file" /component/provides/binary)" == dustdeal ]] ||
        fail "the metainfo does not provide the binary dustdeal"
    [[ "$(xpath_text "$file" "/component/screenshots/screenshot[@type='default']/image")" == https://* ]] ||
        fail "no default screenshot"
    [[ "$(xpath_text "$file" "/component/releases/release[1]/@version")" == "$version" ]] ||
        fail "the newest release is not $version"
    local language
    for language in de es fr; do
        [[ -n "$(xpath_text "$file" "/component/summary[@xml:lang='$language']")" ]] ||
            fail "no summary in $language"
        [[ -n "$(xpath_text "$file" "/component/description/p[@xml:lang='$language']")" ]] ||
            fail "no description in $language"
        [[ "$(xpath_text "$file" "count(/component/description/ul/li[@xml:lang='$language'])")" == \
            "$(xpath_text "$file" "count(/component/description/ul/li[not(@xml:lang)])")" ]] ||
            fail "not every point of the description is in $language"
        [[ -n "$(xpath_text "$file" "/component/releases/release[1]/description/p[@xml:lang='$language']")" ]] ||
            fail "no release notes in $language"
    done
    echo "PASS"
}

main "$@"
