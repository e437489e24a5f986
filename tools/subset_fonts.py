#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Makes the faces embedded in the program (resources/fonts/) from Debian's Liberation fonts
(package fonts-liberation2), keeping only the characters of the languages the program speaks.

Every face the program embeds is mapped with its program and is read page by page as it is drawn
with; a whole Liberation face carries Greek, Cyrillic and Hebrew as well, four fifths of its bytes,
which the program never shows. Each kept glyph keeps its outline, its hinting, its advance and its
kerning, so every text is drawn as before; the script checks that before it writes a face.

A changed face may not carry the Reserved Font Name "Liberation" (SIL Open Font License 1.1,
resources/fonts/LICENSE), so the faces are renamed "Dust Deal Sans" and "Dust Deal Serif".

    tools/subset_fonts.py [SOURCE_FOLDER [TARGET_FOLDER]]

Needs fontTools (Debian: python3-fonttools). The characters kept are Latin (ASCII, Latin-1 and
Latin Extended-A) with the punctuation, spaces, quotation marks, currency and the few symbols a
text of the program or of Qt's own catalogues may use; a test checks that every character of the
catalogues and the help files is among them.
"""

import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

SOURCE = "/usr/share/fonts/truetype/liberation2"
TARGET = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "fonts")

FACES = [
    ("LiberationSans-Regular.ttf", "DustDealSans-Regular.ttf", "Dust Deal Sans", "Regular"),
    ("LiberationSans-Bold.ttf", "DustDealSans-Bold.ttf", "Dust Deal Sans", "Bold"),
    ("LiberationSerif-Regular.ttf", "DustDealSerif-Regular.ttf", "Dust Deal Serif", "Regular"),
    ("LiberationSerif-Bold.ttf", "DustDealSerif-Bold.ttf", "Dust Deal Serif", "Bold"),
    ("LiberationSerif-BoldItalic.ttf", "DustDealSerif-BoldItalic.ttf", "Dust Deal Serif",
     "Bold Italic"),
]

KEPT = (
    list(range(0x20, 0x7F))          # ASCII
    + list(range(0xA0, 0x180))       # Latin-1 Supplement and Latin Extended-A
    + [0x192, 0x2C6, 0x2C7, 0x2D8, 0x2D9, 0x2DA, 0x2DB, 0x2DC, 0x2DD]
    + list(range(0x2000, 0x2070))    # spaces, dashes, quotation marks, ellipsis, per mille
    + list(range(0x20A0, 0x20C0))    # currency
    + [0x2116, 0x2122, 0x2126, 0x212E]
    + list(range(0x2190, 0x2196))    # arrows
    + [0x2202, 0x2206, 0x220F, 0x2211, 0x2212, 0x2215, 0x2219, 0x221A, 0x221E, 0x222B,
       0x2248, 0x2260, 0x2264, 0x2265, 0x25CA, 0xFB01, 0xFB02, 0xFFFD]
)

# Tables that hold nothing per glyph and must come through unchanged for the glyphs to be
# drawn as before.
SAME_TABLES = ["head", "fpgm", "prep", "cvt ", "gasp"]


def subsetted(source):
    options = subset.Options()
    options.layout_features = ["*"]   # kerning, ligatures and every other feature
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.hinting = True
    options.notdef_outline = True     # a character the face lacks shows as a box, not nothing
    options.drop_tables = []
    options.legacy_kern = True     # the old kerning table too, for any reader that uses it
    options.recalc_bounds = False
    options.recalc_timestamp = False
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=KEPT)
    subsetter.subset(font)
    return font


def rename(font, family, style):
    full = family if style == "Regular" else f"{family} {style}"
    postscript = family.replace(" ", "") + "-" + style.replace(" ", "")
    names = {1: family, 2: style, 3: f"{full}: a subset of Liberation", 4: full, 6: postscript,
             16: family, 17: style}
    table = font["name"]
    for record in list(table.names):
        if record.nameID in names:
            table.setName(names[record.nameID], record.nameID, record.platformID,
                          record.platEncID, record.langID)


def outline(glyph, glyf):
    coordinates, ends, flags = glyph.getCoordinates(glyf)
    program = glyph.program.getBytecode() if hasattr(glyph, "program") else b""
    return list(coordinates), list(ends), list(flags), program


def check_unchanged(original, made, path):
    """Every kept glyph as it was: outline, hinting, advance, side bearing and kerning."""
    failures = []
    for tag in SAME_TABLES:
        if tag in original and original[tag].compile(original) != made[tag].compile(made):
            failures.append(f"table {tag}")
    old_glyf, new_glyf = original["glyf"], made["glyf"]
    for name in made.getGlyphOrder():
        if outline(old_glyf[name], old_glyf) != outline(new_glyf[name], new_glyf):
            failures.append(f"outline of {name}")
        if original["hmtx"][name] != made["hmtx"][name]:
            failures.append(f"metrics of {name}")
    kept = set(made.getGlyphOrder())
    if "kern" in original:
        old_pairs = {pair: value for pair, value in original["kern"].kernTables[0].kernTable.items()
                     if pair[0] in kept and pair[1] in kept}
        if old_pairs != made["kern"].kernTables[0].kernTable:
            failures.append("kerning pairs")
    for codepoint in KEPT:
        if original.getBestCmap().get(codepoint) != made.getBestCmap().get(codepoint):
            failures.append(f"character U+{codepoint:04X}")
    if failures:
        sys.exit(f"{path}: changed " + ", ".join(failures[:10]))


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else SOURCE
    target = sys.argv[2] if len(sys.argv) > 2 else TARGET
    for source_name, target_name, family, style in FACES:
        path = os.path.join(source, source_name)
        made = subsetted(path)
        check_unchanged(TTFont(path), made, path)
        rename(made, family, style)
        made.save(os.path.join(target, target_name))
        print(f"{target_name}: {len(made.getGlyphOrder())} glyphs, "
              f"{os.path.getsize(os.path.join(target, target_name))} bytes")


if __name__ == "__main__":
    main()
