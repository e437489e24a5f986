// SPDX-License-Identifier: MIT
// The log pane MemoLog: lines of play, oldest first, with a scroll bar switched by the turn.
#pragma once

#include <QString>
#include <QStringList>

class QPlainTextEdit;
class QRect;
class QWidget;

namespace dd {

class GameLog {
public:
    GameLog(QWidget* canvas, const QRect& place);

    void AppendLogLine(const QString& line);
    // Removes every line; a scroll bar that is showing stays.
    void ClearLog();
    // A vertical scroll bar when more than 25 lines are held, none otherwise.
    void UpdateLogScrollBar();

    int lineCount() const { return lineCount_; }
    QStringList lines() const;
    QPlainTextEdit* memo() const { return memo_; }

private:
    QPlainTextEdit* memo_;
    // Counted here: an empty document cannot tell no line from one empty line.
    int lineCount_ = 0;
};

}  // namespace dd
