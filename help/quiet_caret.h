// SPDX-License-Identifier: MIT
// Caret moves that readers are not told of, while a page is shown anew.
#pragma once

class QObject;

namespace dd {

// While one lives, the text object's caret and selection moves are kept from screen readers;
// every other accessibility event goes on as before. A reader told of the caret landing at a
// new topic reads it as the key's own move (Alt+Left as a step left: the letter there), before
// the topic's name the viewer says. Scopes nest.
class QuietCaret {
public:
    explicit QuietCaret(QObject* text);
    ~QuietCaret();
    QuietCaret(const QuietCaret&) = delete;
    QuietCaret& operator=(const QuietCaret&) = delete;

private:
    QObject* text_;
    QObject* outer_;
};

}  // namespace dd
