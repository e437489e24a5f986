// SPDX-License-Identifier: MIT
// Keeps a log line's closing number on the row of the word before it when the line wraps, so
// that no row of the pane holds a number alone. The pane's plain text still reads a plain space
// there: a document gives a no-break space back as a space.
#pragma once

#include <QString>

namespace dd {

// Each line of text (lines end at '\n') that closes with a number, digits perhaps led by '-'
// or '+', right after a space, gets a no-break space there instead; nothing else changes.
QString withClosingNumberBound(QString text);

}  // namespace dd
