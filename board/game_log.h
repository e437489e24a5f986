// SPDX-License-Identifier: MIT
// The log pane MemoLog: lines of play, oldest first, with a scroll bar whenever they overflow it.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QPlainTextEdit;
class QRect;
class QWidget;

namespace dd {

class LogPane;

// Lines added while a handler runs reach the pane together when control returns to the event
// loop, before the pane repaints; lineCount() and lines() always include them.
class GameLog : public QObject {
public:
    GameLog(QWidget* canvas, const QRect& place, QObject* parent = nullptr);

    void AppendLogLine(const QString& line);
    void ClearLog();

    int lineCount() const { return lineCount_; }
    QStringList lines() const;
    QPlainTextEdit* memo() const;

private:
    void queueFlush();
    void flushPending();
    void appendInView(const QString& joined);

    LogPane* memo_;
    // Counted here: an empty document cannot tell no line from one empty line.
    int lineCount_ = 0;
    // A busy turn writes over a hundred lines; the pane laid out each one as it came, which cost
    // most of the turn. Added together, it lays out only those it shows, and none while none of
    // its text is in view.
    QStringList pending_;
    bool flushQueued_ = false;
};

}  // namespace dd
