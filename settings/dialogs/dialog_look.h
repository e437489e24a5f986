// SPDX-License-Identifier: MIT
// Window frame, fonts and colours shared by the options dialog and the about box.
#pragma once

#include "vga_palette.h"

#include <QColor>
#include <QFont>
#include <QString>

class QDialog;
class QSize;
class QWidget;

namespace dd {

inline constexpr QColor kSilver = palette::Colour(palette::kSilver);
inline constexpr QColor kLime = palette::Colour(palette::kLime);
inline constexpr QColor kGreen = palette::Colour(palette::kGreen);
inline constexpr QColor kAqua = palette::Colour(palette::kAqua);
inline constexpr QColor kYellow = palette::Colour(palette::kYellow);

enum class FontWeight { Normal, Bold };
enum class FontSlant { Upright, Italic };

// A font by family and character height in pixels, as the dialogs' tables give them.
QFont PixelFont(const QString& family, int pixelHeight, FontWeight weight = FontWeight::Normal,
                FontSlant slant = FontSlant::Upright);

// Colours the text a widget draws (labels, check boxes, radio buttons, group titles).
void SetTextColour(QWidget& widget, const QColor& colour);

// Fills the widget's background with one colour.
void SetBackground(QWidget& widget, const QColor& colour);

// A dialog with a fixed border and a client area of exactly this size.
void SetFixedDialogFrame(QDialog& dialog, const QSize& clientSize);

// Places the window, frame included, in the middle of the primary screen.
void CentreOnScreen(QWidget& window);

}  // namespace dd
