// SPDX-License-Identifier: MIT
// The log's text pane, which lays out its lines only once some of its text is in view.
#pragma once

#include <QPlainTextEdit>

class QEvent;
class QString;

namespace dd {

// At the board's normal size only the pane's left edge is in view, inside the document margin
// where nothing is drawn; QPlainTextEdit would still lay out every new line, and draw the lines
// for that one column.
class LogPane : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

    // Whether any of the pane's text lies in the part of it on screen.
    bool textInView() const;
    // Adds the lines below the text, as appendPlainText would, without laying any of them out:
    // only while no text is in view and the scroll bar need not change, because the text
    // already overflows and surely still does, or because it surely still fits whatever the
    // lines' rows. Returns whether it added them.
    bool appendOutOfView(const QString& lines);
    // Fits the scroll bar to the lines added out of view, and follows them if it did then.
    void catchUp();
    // The lines from this block on keep their shapes once drawn, and are drawn again unshaped.
    void keepShaped(int firstBlock);

protected:
    bool viewportEvent(QEvent* event) override;

private:
    bool surelyOverflowsWith(int blocks) const;
    bool surelyFitsWith(const QString& lines) const;

    bool behind_ = false;  // lines were added out of view and are not laid out
    bool follow_ = false;  // and the pane showed its last line when they came
    int unshapedFrom_ = 0;
};

}  // namespace dd
