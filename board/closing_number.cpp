// SPDX-License-Identifier: MIT
// Keeps a log line's closing number on the row of the word before it when the line wraps.
#include "closing_number.h"

namespace dd {
namespace {

// The line is text[start, end).
void bindClosingNumber(QString& text, qsizetype start, qsizetype end) {
    qsizetype first = end;
    while (first > start && text[first - 1].isDigit()) {
        --first;
    }
    if (first == end) {
        return;
    }
    if (first > start && (text[first - 1] == u'-' || text[first - 1] == u'+')) {
        --first;
    }
    if (first > start && text[first - 1] == u' ') {
        text[first - 1] = QChar::Nbsp;
    }
}

}  // namespace

// A plain scan: a turn's log is a hundred lines and more, and a regular expression's engine
// cost more than the rest of their handing to the pane.
QString withClosingNumberBound(QString text) {
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) {
            end = text.size();
        }
        bindClosingNumber(text, start, end);
        start = end + 1;
    }
    return text;
}

}  // namespace dd
