// SPDX-License-Identifier: MIT
// The look shared by the board's text labels and the hint texts of its controls.
#pragma once

#include <QColor>
#include <QString>

#include <string>

class QLabel;

namespace dd {

// Centred 11-pixel "Arial" in the given colour, over whatever lies beneath the label.
void StyleBoardLabel(QLabel& label, const QColor& colour);

// Hints are read through a 30-character buffer: the first 29 characters, in every language.
QString HintText(const QString& text);
QString HintText(const std::string& text);

}  // namespace dd
