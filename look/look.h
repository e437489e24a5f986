// SPDX-License-Identifier: MIT
// How the board and the dialogs set a control's background, its text colour and its font: one
// way for every window, so that a look chosen once reads the same everywhere.
#pragma once

#include "embedded_fonts.h"

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace dd {

enum class FontWeight { Normal, Bold };
enum class FontSlant { Upright, Italic };

// A font by family and character height in pixels, as the windows' tables give them; the
// family is one of the embedded faces of embedded_fonts.h.
QFont pixelFont(const QString& family, int pixelHeight, FontWeight weight = FontWeight::Normal,
                FontSlant slant = FontSlant::Upright);

// The 11-pixel Arial of the board's labels, its log pane and the options dialog's seat names.
QFont smallArial(FontWeight weight = FontWeight::Normal);

// Fills the widget's background with one colour.
void setBackground(QWidget& widget, const QColor& colour);

// Colours the text a widget draws (labels, check boxes, radio buttons, group titles). A
// disabled control keeps the style's greyed text.
void setTextColour(QWidget& widget, const QColor& colour);

// The background and the text of an entry field or a text pane.
void setFieldColours(QWidget& widget, const QColor& background, const QColor& text);

// The width a window needs for its whole title: a window manager draws it in a bold face beside
// the frame's icon and buttons. A dialog sized to its contents is kept at least this wide.
int titleBarWidth(const QWidget& window);

}  // namespace dd
