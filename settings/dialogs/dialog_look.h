// SPDX-License-Identifier: MIT
// Window frame and colours shared by the options dialog and the about box.
#pragma once

#include "vga_palette.h"

#include <QColor>

class QDialog;
class QSize;
class QWidget;

namespace dd {

inline constexpr QColor kSilver = palette::Colour(palette::kSilver);
inline constexpr QColor kLime = palette::Colour(palette::kLime);
inline constexpr QColor kGreen = palette::Colour(palette::kGreen);
inline constexpr QColor kAqua = palette::Colour(palette::kAqua);
inline constexpr QColor kYellow = palette::Colour(palette::kYellow);

// A dialog with a fixed border and a client area of exactly this size.
void SetFixedDialogFrame(QDialog& dialog, const QSize& clientSize);

// Places the window, frame included, in the middle of the primary screen.
void CentreOnScreen(QWidget& window);

}  // namespace dd
