// SPDX-License-Identifier: MIT
// The free faces the windows are drawn with. They are embedded in the program, so that every
// machine measures and draws the same glyphs in the windows' fixed places, whatever fonts it
// has. Each stands in for a family the windows were laid out with and is asked for by its own
// name, never through the desktop's substitutes.
#pragma once

#include <QString>

namespace dd {

// Liberation Sans, whose Latin it carries (tools/subset_fonts.py): Arial's metrics, glyph for
// glyph.
constexpr char kArialFace[] = "Dust Deal Sans";
// The options dialog's bold 11-pixel text: the same sans serif, which keeps its captions in
// the rooms laid out for them.
constexpr char kMsSansSerifFace[] = "Dust Deal Sans";
// The about box's 13-pixel default font, drawn heavy like the desktop face it stands for.
constexpr char kSystemFace[] = "Dust Deal Sans";
// Liberation Serif's Latin: Times New Roman's metrics.
constexpr char kTimesFace[] = "Dust Deal Serif";

// Adds the embedded faces of one family to the application's font database, the first time that
// family is asked for; a family the program does not embed is left to the desktop. Each family
// costs its faces' reading, so the serif waits for the about box, the first window to draw with it.
// Needs a running QGuiApplication.
void registerEmbeddedFamily(const QString& family);

}  // namespace dd
