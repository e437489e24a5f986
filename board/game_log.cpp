// SPDX-License-Identifier: MIT
// The log pane MemoLog: lines of play, oldest first, with a scroll bar whenever they overflow it.

#include "game_log.h"

#include "closing_number.h"
#include "log_pane.h"
#include "look.h"
#include "vga_palette.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>

namespace dd {
namespace {

constexpr int kLinesInView = 25;  // about as many as the pane's height holds

void styleMemo(QPlainTextEdit* memo) {
    memo->setFont(smallArial());
    setFieldColours(*memo, Qt::black, palette::colour(palette::kSilver));
    memo->setFrameStyle(QFrame::Box | QFrame::Plain);
}

// The lines as one text that a single append leaves as their appends one by one would: an
// empty line added to an empty document leaves it empty, with no line break to follow.
QString joinedAsAppended(QStringList lines, bool documentEmpty) {
    if (documentEmpty) {
        const auto firstText = std::find_if(lines.cbegin(), lines.cend(),
                                            [](const QString& line) { return !line.isEmpty(); });
        lines.erase(lines.cbegin(), firstText);
    }
    return lines.join(QLatin1Char('\n'));
}

// The scroll bar follows the text again; setting the policy lays the pane out even when it is
// unchanged.
void releaseScrollBar(QPlainTextEdit& pane) {
    if (pane.verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded) {
        pane.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
}

}  // namespace

GameLog::GameLog(QWidget* canvas, const QRect& place, QObject* parent)
    : QObject(parent), memo_(new LogPane(canvas)) {
    memo_->setObjectName(QStringLiteral("MemoLog"));
    memo_->setGeometry(place);
    memo_->setReadOnly(true);
    // The user may select and scroll with mouse and keys, never edit.
    memo_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo_->setFocusPolicy(Qt::StrongFocus);
    // Lines wrap, and clicks add lines between turns: only the text's height can tell whether
    // a row would be hidden, so the pane shows its scroll bar exactly when the text overflows.
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo_->setAccessibleName(QCoreApplication::translate("GameLog", "Log"));
    styleMemo(memo_);
}

void GameLog::AppendLogLine(const QString& line) {
    pending_ << line;
    lineCount_ += static_cast<int>(line.count(QLatin1Char('\n'))) + 1;
    queueFlush();
}

void GameLog::ClearLog() {
    pending_.clear();
    // A turn empties the pane and fills it again before it repaints: the scroll bar it showed
    // stays until then, so the text keeps its width and the lines are laid out once, not again
    // at a wider width while the pane is empty and then at the narrower one.
    if (memo_->verticalScrollBar()->isVisible()) {
        memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        queueFlush();
    }
    memo_->clear();
    lineCount_ = 0;
}

QPlainTextEdit* GameLog::memo() const {
    return memo_;
}

QStringList GameLog::lines() const {
    if (lineCount_ == 0) {
        return {};
    }
    // The text the pane holds once the pending lines are in.
    QString text = memo_->toPlainText();
    for (const QString& line : pending_) {
        if (!text.isEmpty()) {
            text += QLatin1Char('\n');
        }
        text += line;
    }
    return text.split(QLatin1Char('\n'));
}

void GameLog::queueFlush() {
    if (flushQueued_) {
        return;
    }
    flushQueued_ = true;
    // Queued at normal priority, it runs before the pane's low-priority repaint.
    QMetaObject::invokeMethod(this, &GameLog::flushPending, Qt::QueuedConnection);
}

// The lines go in as appendPlainText would put them one by one, and the pane follows them
// when it showed its last line.
void GameLog::flushPending() {
    flushQueued_ = false;
    if (pending_.isEmpty()) {
        releaseScrollBar(*memo_);
        return;
    }
    QTextDocument* document = memo_->document();
    const int firstNewBlock = document->isEmpty() ? 0 : document->blockCount();
    const QString joined = withClosingNumberBound(joinedAsAppended(pending_, document->isEmpty()));
    pending_.clear();
    if (!memo_->appendOutOfView(joined)) {
        memo_->catchUp();
        appendInView(joined);
        memo_->keepShaped(firstNewBlock);
    }
    releaseScrollBar(*memo_);
}

// Added one block at a time, the pane scrolls what it shows and paints only the new lines, but
// lays out and repaints for each. That pays while its text is in view and the lines are fewer
// than it shows; otherwise they go in at once, and it lays out only what it then shows.
void GameLog::appendInView(const QString& joined) {
    const QStringList lines = joined.split(QLatin1Char('\n'));
    if (lines.size() <= kLinesInView && memo_->textInView()) {
        for (const QString& line : lines) {
            memo_->appendPlainText(line);
        }
        return;
    }
    // Scrolling a shown pane lays out the lines it passes to find how far to move what it
    // shows; with its updates off it just jumps, and repaints once they are back on.
    QWidget* viewport = memo_->viewport();
    const bool updates = viewport->updatesEnabled();
    viewport->setUpdatesEnabled(false);
    memo_->appendPlainText(joined);
    viewport->setUpdatesEnabled(updates);
}

}  // namespace dd
