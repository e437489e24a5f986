// SPDX-License-Identifier: MIT
// The log pane MemoLog: lines of play, oldest first, with a scroll bar switched by the turn.

#include "game_log.h"

#include <QPlainTextEdit>
#include <QScrollBar>

namespace dd {
namespace {

constexpr int kLinesWithoutScrollBar = 25;
constexpr int kFontPixels = 11;

void StyleMemo(QPlainTextEdit* memo) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kFontPixels);
    memo->setFont(font);
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, QColor(192, 192, 192));
    memo->setPalette(palette);
    memo->setFrameStyle(QFrame::Box | QFrame::Plain);
}

}  // namespace

GameLog::GameLog(QWidget* canvas, const QRect& place) : memo_(new QPlainTextEdit(canvas)) {
    memo_->setObjectName(QStringLiteral("MemoLog"));
    memo_->setGeometry(place);
    memo_->setReadOnly(true);
    // The user may select and scroll with mouse and keys, never edit.
    memo_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo_->setFocusPolicy(Qt::StrongFocus);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo_->setAccessibleName(QStringLiteral("Log"));
    StyleMemo(memo_);
}

void GameLog::AppendLogLine(const QString& line) {
    memo_->appendPlainText(line);
    lineCount_ += static_cast<int>(line.count(QLatin1Char('\n'))) + 1;
}

void GameLog::ClearLog() {
    memo_->clear();
    lineCount_ = 0;
}

void GameLog::UpdateLogScrollBar() {
    memo_->setVerticalScrollBarPolicy(lineCount_ > kLinesWithoutScrollBar ? Qt::ScrollBarAlwaysOn
                                                                          : Qt::ScrollBarAlwaysOff);
}

QStringList GameLog::lines() const {
    if (lineCount_ == 0) {
        return {};
    }
    return memo_->toPlainText().split(QLatin1Char('\n'));
}

}  // namespace dd
