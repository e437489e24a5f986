// SPDX-License-Identifier: MIT
// The look shared by the board's text labels and the hint texts of its controls.
#pragma once

#include <QColor>
#include <QString>

#include <string>

class QLabel;

namespace dd {

// Centred 11-pixel "Arial" in the given colour, over whatever lies beneath the label.
void styleBoardLabel(QLabel& label, const QColor& colour);

// Hints are read through a 30-character buffer: the first 29 characters, in every language.
QString hintText(const QString& text);
QString hintText(const std::string& text);

}  // namespace dd
