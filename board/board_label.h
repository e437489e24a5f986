// SPDX-License-Identifier: MIT
// The look shared by the board's text labels and the hint texts of its controls.
#pragma once

#include <QColor>
#include <QString>

#include <string>

class QLabel;

namespace dd {

// Centred "Arial" with an 11-pixel character height in the given colour, transparent background.
void StyleBoardLabel(QLabel& label, const QColor& colour);
void SetLabelColour(QLabel& label, const QColor& colour);

// Hints are read through a 30-character buffer: the first 29 characters, in every language.
QString HintText(const QString& text);
QString HintText(const std::string& text);

}  // namespace dd
