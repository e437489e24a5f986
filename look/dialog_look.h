// SPDX-License-Identifier: MIT
// Window frame and colours shared by the options dialog and the about box.
#pragma once

#include "vga_palette.h"

#include <QColor>

class QDialog;
class QSize;
class QWidget;

namespace dd {

inline constexpr QColor kSilver = palette::colour(palette::kSilver);
inline constexpr QColor kLime = palette::colour(palette::kLime);
inline constexpr QColor kGreen = palette::colour(palette::kGreen);
inline constexpr QColor kAqua = palette::colour(palette::kAqua);
inline constexpr QColor kYellow = palette::colour(palette::kYellow);

// A dialog with a fixed border and a client area of exactly this size.
void setFixedDialogFrame(QDialog& dialog, const QSize& clientSize);

// Places the window, frame included, in the middle of the primary screen.
void centreOnScreen(QWidget& window);

}  // namespace dd
