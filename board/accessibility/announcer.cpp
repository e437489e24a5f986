// SPDX-License-Identifier: MIT
// Tells screen readers what each command did, or answers its question, in a spoken note.

#include "announcer.h"

#include <QCoreApplication>
#include <QWidget>

#include <utility>

namespace dd {

Announcer::Announcer(QWidget* canvas, Snapshot snapshot, QObject* parent)
    : QObject(parent),
      snapshot_(std::move(snapshot)),
      last_(snapshot_()),
      note_(canvas, QCoreApplication::translate("SpokenResults", "Announcements")) {
    note_.bar()->setObjectName(QStringLiteral("Announcements"));
}

void Announcer::commandRun(const BoardCommand& command) {
    const TableSnapshot now = snapshot_();
    if (command.kind == CommandKind::Status) {
        return announce(describeStatus(now));
    }
    if (command.kind == CommandKind::CaseKeeper) {
        return announce(describeCaseKeeper(now.state.CaseCounts));
    }
    // The Shift key's copper toggle is told once the key is up or the next key comes down:
    // Shift+Tab undoes it, and a toggle told then would be wrong.
    if (command.kind == CommandKind::CopperByCursor) {
        return;
    }
    Touched touched;
    if (command.kind == CommandKind::BetOnSpot) {
        touched.spot = command.spot;
    }
    touched.modes = command.kind == CommandKind::Copper || command.kind == CommandKind::PullBets;
    const QString text = describeChange(last_, now, touched);
    last_ = now;
    // Nothing is said before the board is on screen: the start-up's first deal is not news.
    if (!text.isEmpty() && note_.bar()->isVisible()) {
        announce(text);
    }
}

void Announcer::announce(const QString& text) {
    note_.say(text);
}

QString Announcer::lastAnnouncement() const {
    return note_.lastSaid();
}

}  // namespace dd
