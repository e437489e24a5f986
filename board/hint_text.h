// SPDX-License-Identifier: MIT
// The hint texts of the board's controls.
#pragma once

#include <QString>

#include <string>

namespace dd {

// Hints are read through a 30-character buffer: the first 29 characters, in every language.
QString hintText(const QString& text);
QString hintText(const std::string& text);

}  // namespace dd
