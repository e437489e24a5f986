// SPDX-License-Identifier: MIT
// Words for screen readers alone: a notification in a status bar of no size, shown anew with
// each message, which Orca reads out whole (Qt before 6.8 has no announcement event).
#pragma once

#include <QString>

class QWidget;

namespace dd {

class SpokenNoteText;

class SpokenNote {
public:
    // The bar, with the name readers give it, is made on the host and lives as long as it does.
    SpokenNote(QWidget* host, const QString& barName);

    // The same words said twice are heard twice.
    void say(const QString& text);
    QString lastSaid() const;
    // Shows, and is read, as the host does.
    QWidget* bar() const { return bar_; }

private:
    QWidget* bar_;
    SpokenNoteText* note_;
};

}  // namespace dd
