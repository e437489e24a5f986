// SPDX-License-Identifier: MIT
// Tells screen readers what each command did, or answers its question, in a spoken note.
#pragma once

#include "board_command.h"
#include "spoken_note.h"
#include "spoken_results.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace dd {

class Announcer : public QObject {
    Q_OBJECT
public:
    using Snapshot = std::function<TableSnapshot()>;

    // The bar is made on the canvas; `snapshot` reads the table as it stands.
    Announcer(QWidget* canvas, Snapshot snapshot, QObject* parent = nullptr);

    // After every command: answers a question, or announces what changed since the last
    // command.
    void commandRun(const BoardCommand& command);
    void announce(const QString& text);

    QString lastAnnouncement() const;
    QWidget* bar() const { return note_.bar(); }

private:
    Snapshot snapshot_;
    TableSnapshot last_;
    SpokenNote note_;
};

}  // namespace dd
