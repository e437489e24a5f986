// SPDX-License-Identifier: MIT
// Words for screen readers alone: a notification in a status bar of no size, shown anew with
// each message, which Orca reads out whole (Qt before 6.8 has no announcement event).

#include "spoken_note.h"

#include <QAccessibleWidget>
#include <QWidget>

#include <mutex>

namespace dd {
namespace {

// Orca speaks a notification when it is shown; inside a status bar it leaves out the word
// "notification" and says the text alone.
class SpokenNoteBar : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

}  // namespace

// Words for the ear only: nothing is drawn.
class SpokenNoteText : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    QString text;
};

namespace {

class AccessibleNoteText : public QAccessibleWidget {
public:
    explicit AccessibleNoteText(SpokenNoteText* note)
        : QAccessibleWidget(note, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const SpokenNoteText*>(widget())->text;
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* spokenNoteFactory(const QString&, QObject* object) {
    if (auto* note = qobject_cast<SpokenNoteText*>(object)) {
        return new AccessibleNoteText(note);
    }
    if (auto* bar = qobject_cast<SpokenNoteBar*>(object)) {
        return new QAccessibleWidget(bar, QAccessible::StatusBar);
    }
    return nullptr;
}

}  // namespace

SpokenNote::SpokenNote(QWidget* host, const QString& barName)
    : bar_(new SpokenNoteBar(host)), note_(new SpokenNoteText(bar_)) {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(spokenNoteFactory); });
    bar_->setAccessibleName(barName);
    bar_->setGeometry(0, 0, 0, 0);
    note_->setObjectName(QStringLiteral("Announcement"));
    note_->setGeometry(0, 0, 0, 0);
    note_->hide();
}

void SpokenNote::say(const QString& text) {
    note_->hide();
    note_->text = text;
    note_->show();
}

QString SpokenNote::lastSaid() const {
    return note_->text;
}

}  // namespace dd

#include "spoken_note.moc"
