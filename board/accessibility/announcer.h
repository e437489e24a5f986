// SPDX-License-Identifier: MIT
// Speaks to screen readers: a notification in a status bar of no size, shown anew with each
// announcement, which Orca reads out whole (Qt before 6.8 has no announcement event).
#pragma once

#include "board_command.h"
#include "spoken_results.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace dd {

class AnnouncementNote;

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
    QWidget* bar() const { return bar_; }

private:
    Snapshot snapshot_;
    TableSnapshot last_;
    QWidget* bar_;
    AnnouncementNote* note_;
};

}  // namespace dd
