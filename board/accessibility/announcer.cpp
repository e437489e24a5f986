// SPDX-License-Identifier: MIT
// Speaks to screen readers: a notification in a status bar of no size, shown anew with each
// announcement, which Orca reads out whole (Qt before 6.8 has no announcement event).

#include "announcer.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWidget>

#include <mutex>
#include <utility>

namespace dd {
namespace {

// Orca speaks a notification when it is shown; inside a status bar it leaves out the word
// "notification" and says the text alone.
class AnnouncementBar : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

}  // namespace

// Words for the ear only: nothing is drawn.
class AnnouncementNote : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    QString text;
};

namespace {

class AccessibleNote : public QAccessibleWidget {
public:
    explicit AccessibleNote(AnnouncementNote* note)
        : QAccessibleWidget(note, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const AnnouncementNote*>(widget())->text;
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* announcementFactory(const QString&, QObject* object) {
    if (auto* note = qobject_cast<AnnouncementNote*>(object)) {
        return new AccessibleNote(note);
    }
    if (auto* bar = qobject_cast<AnnouncementBar*>(object)) {
        return new QAccessibleWidget(bar, QAccessible::StatusBar);
    }
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* canvas, Snapshot snapshot, QObject* parent)
    : QObject(parent),
      snapshot_(std::move(snapshot)),
      last_(snapshot_()),
      bar_(new AnnouncementBar(canvas)),
      note_(new AnnouncementNote(bar_)) {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(announcementFactory); });
    bar_->setObjectName(QStringLiteral("Announcements"));
    bar_->setAccessibleName(QCoreApplication::translate("SpokenResults", "Announcements"));
    bar_->setGeometry(0, 0, 0, 0);
    note_->setObjectName(QStringLiteral("Announcement"));
    note_->setGeometry(0, 0, 0, 0);
    note_->hide();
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
    if (!text.isEmpty() && bar_->isVisible()) {
        announce(text);
    }
}

// Hidden and shown again, so that the same words said twice are heard twice.
void Announcer::announce(const QString& text) {
    note_->hide();
    note_->text = text;
    note_->show();
}

QString Announcer::lastAnnouncement() const {
    return note_->text;
}

}  // namespace dd

#include "announcer.moc"
