// SPDX-License-Identifier: MIT
// The log's text pane, which lays out its lines only once some of its text is in view.
#include "log_pane.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QRegion>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace dd {
namespace {

// Where the pane's first glyphs may begin, in viewport pixels: the document margin, less the
// horizontal scroll and one pixel of antialiasing.
qreal inkLeft(const QPlainTextEdit& pane) {
    return pane.document()->documentMargin() - pane.horizontalScrollBar()->value() - 1;
}

// Room left in a row for what an advance does not tell: kerning, the caret.
constexpr qreal kWrapSlack = 4;

bool followsLastLine(const QScrollBar& bar) {
    return bar.value() == bar.maximum();
}

}  // namespace

bool LogPane::textInView() const {
    const QRect shown = viewport()->visibleRegion().boundingRect();
    return !shown.isEmpty() && shown.x() + shown.width() >= inkLeft(*this);
}

// Every line takes at least one row of the font's height.
bool LogPane::surelyOverflowsWith(int blocks) const {
    return blocks * QFontMetricsF(font()).height() > viewport()->height();
}

// Each line narrower than a row, by its characters' advances with room to spare for kerning,
// takes one row; the rows the pane holds already are counted, as they were laid out.
bool LogPane::surelyFitsWith(const QString& lines) const {
    const QTextDocument& text = *document();
    const QFontMetricsF metrics(font());
    const qreal rowWidth = viewport()->width() - 2 * text.documentMargin() - kWrapSlack;
    const QStringList added = lines.split(QLatin1Char('\n'));
    for (const QString& line : added) {
        qreal width = 0;
        for (const QChar character : line) {
            width += metrics.horizontalAdvance(character);
        }
        if (width > rowWidth) {
            return false;
        }
    }
    const auto rows = (text.isEmpty() ? 0 : text.lineCount()) + added.size();
    // A row to spare: a text that comes near the bottom goes in as the pane would put it.
    const qreal shown = viewport()->height() - text.documentMargin() - 1;
    return static_cast<qreal>(rows + 1) * metrics.lineSpacing() <= shown;
}

bool LogPane::appendOutOfView(const QString& lines) {
    QTextDocument* text = document();
    if (textInView()) {
        return false;
    }
    const bool barShown = verticalScrollBar()->isVisible();
    const int blocksAfter = static_cast<int>(lines.count(QLatin1Char('\n'))) + 1 +
                            (text->isEmpty() ? 0 : text->blockCount());
    if (barShown ? !surelyOverflowsWith(blocksAfter) : !surelyFitsWith(lines)) {
        return false;
    }
    QScrollBar& bar = *verticalScrollBar();
    follow_ = followsLastLine(bar);
    const int firstNew = text->isEmpty() ? 0 : text->blockCount();
    unshapedFrom_ = behind_ ? std::min(unshapedFrom_, firstNew) : firstNew;
    behind_ = true;
    // The layout's signals would have the pane lay out the lines from the last up to its
    // height; with its viewport's updates off, scrolling just moves to the line.
    QWidget* shown = viewport();
    const bool updates = shown->updatesEnabled();
    shown->setUpdatesEnabled(false);
    {
        const QSignalBlocker unannounced(text->documentLayout());
        // Moved inside the edit, the cursor does not lay out the block it reaches.
        QTextCursor end(text);
        end.beginEditBlock();
        end.movePosition(QTextCursor::End);
        if (!text->isEmpty()) {
            end.insertBlock();
        }
        end.insertText(lines);
        end.endEditBlock();
    }
    // Until the lines are laid out the bar counts a row for each; it stays shown either way.
    // Text that fits leaves the bar hidden, at the top.
    if (barShown) {
        const int rows = static_cast<int>(shown->height() / QFontMetricsF(font()).height());
        bar.setRange(0, std::max(1, text->blockCount() - rows));
        if (follow_) {
            bar.setValue(bar.maximum());
        }
    }
    shown->setUpdatesEnabled(updates);
    return true;
}

void LogPane::catchUp() {
    if (!behind_) {
        return;
    }
    behind_ = false;
    QWidget* shown = viewport();
    const bool updates = shown->updatesEnabled();
    shown->setUpdatesEnabled(false);
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    emit layout->documentSizeChanged(layout->documentSize());
    if (follow_) {
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    }
    shown->setUpdatesEnabled(updates);
    keepShaped(unshapedFrom_);
}

void LogPane::keepShaped(int firstBlock) {
    for (QTextBlock block = document()->findBlockByNumber(firstBlock); block.isValid();
         block = block.next()) {
        block.layout()->setCacheEnabled(true);
    }
}

bool LogPane::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Paint) {
        const QRect& asked = static_cast<QPaintEvent*>(event)->rect();
        if (asked.x() + asked.width() < inkLeft(*this)) {
            return true;
        }
        catchUp();
    }
    return QPlainTextEdit::viewportEvent(event);
}

}  // namespace dd
