// SPDX-License-Identifier: MIT
// What screen readers are told as the board changes: nothing of the controls the board does not
// show them, and a control's name or description once a command.

#include "reader_events.h"

#include "board_canvas.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace dd {
namespace {

// A name or a description that changed, told once the command is over: the bridge reads the
// text as it sends, so one event tells the last of many changes. A control hidden is held as
// well: shown again at once, as a spoken note is for its next words, it was never gone.
struct HeldChange {
    QPointer<QObject> object;
    QAccessible::Event type;
};

QAccessible::UpdateHandler nextHandler = nullptr;
std::vector<HeldChange> heldChanges;

void filterEvent(QAccessibleEvent* event);

// The change that undoes a table's rows or columns coming or going, or nothing.
std::optional<QAccessibleTableModelChangeEvent::ModelChangeType> undoing(
    QAccessibleTableModelChangeEvent::ModelChangeType change) {
    using Change = QAccessibleTableModelChangeEvent;
    switch (change) {
        case Change::RowsInserted:
            return Change::RowsRemoved;
        case Change::RowsRemoved:
            return Change::RowsInserted;
        case Change::ColumnsInserted:
            return Change::ColumnsRemoved;
        case Change::ColumnsRemoved:
            return Change::ColumnsInserted;
        default:
            return std::nullopt;
    }
}

// Qt moves a table's cached headers for rows or columns that came or went before it calls the
// handler, and once more when the handler hands the event back; undone first, they move once.
void undoTableChange(QAccessibleEvent* event) {
    QAccessibleInterface* table = event->accessibleInterface();
    if (event->type() != QAccessible::TableModelChanged || table == nullptr ||
        table->tableInterface() == nullptr) {
        return;
    }
    const auto& change = static_cast<const QAccessibleTableModelChangeEvent&>(*event);
    const auto undo = undoing(change.modelChangeType());
    if (!undo) {
        return;
    }
    QAccessibleTableModelChangeEvent undone(table, *undo);
    undone.setFirstRow(change.firstRow());
    undone.setLastRow(change.lastRow());
    undone.setFirstColumn(change.firstColumn());
    undone.setLastColumn(change.lastColumn());
    table->tableInterface()->modelChange(&undone);
}

// To the handler installed before, or to the platform's bridge, which Qt calls when no handler
// is installed.
void passOn(QAccessibleEvent* event) {
    if (nextHandler != nullptr) {
        nextHandler(event);
        return;
    }
    undoTableChange(event);
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filterEvent);
}

void tellHeldChanges() {
    std::vector<HeldChange> changes;
    changes.swap(heldChanges);
    for (const HeldChange& change : changes) {
        if (change.object != nullptr) {
            QAccessibleEvent event(change.object, change.type);
            passOn(&event);
        }
    }
}

// The amounts over the spots, the stacks' labels and the cards' captions repeat what the spots,
// stacks and cards tell; the canvas does not show them to readers, who would be told of
// objects they cannot reach.
bool unseenByReaders(const QObject* object) {
    const auto* control = qobject_cast<const QWidget*>(object);
    return control != nullptr && qobject_cast<const BoardCanvas*>(control->parentWidget()) &&
           !shownToReaders(*control);
}

// A reader follows the caret of the control it reads, the one with the focus; the log's moves as
// each command's lines come in.
bool caretOutOfFocus(QAccessibleEvent* event) {
    const auto* control = qobject_cast<const QWidget*>(event->object());
    return event->type() == QAccessible::TextCaretMoved && control != nullptr &&
           !control->hasFocus();
}

// Only an event about the object's own interface can be told again from the object alone.
bool holdable(QAccessibleEvent* event) {
    const QAccessible::Event type = event->type();
    return (type == QAccessible::NameChanged || type == QAccessible::DescriptionChanged ||
            type == QAccessible::ObjectHide) &&
           event->child() < 0 && event->object() != nullptr &&
           QAccessible::queryAccessibleInterface(event->object()) == event->accessibleInterface();
}

// A show that follows its own hide leaves the reader where it was; the show alone is told.
void forgetHide(QAccessibleEvent* event) {
    if (event->type() != QAccessible::ObjectShow) {
        return;
    }
    const auto hide =
        std::find_if(heldChanges.begin(), heldChanges.end(), [event](const auto& change) {
            return change.object == event->object() && change.type == QAccessible::ObjectHide;
        });
    if (hide != heldChanges.end()) {
        heldChanges.erase(hide);
    }
}

void hold(QAccessibleEvent* event) {
    const bool held =
        std::any_of(heldChanges.begin(), heldChanges.end(), [event](const auto& change) {
            return change.object == event->object() && change.type == event->type();
        });
    if (held) {
        return;
    }
    if (heldChanges.empty()) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), tellHeldChanges,
                                  Qt::QueuedConnection);
    }
    heldChanges.push_back({event->object(), event->type()});
}

void filterEvent(QAccessibleEvent* event) {
    if (unseenByReaders(event->object()) || caretOutOfFocus(event)) {
        return;
    }
    if (holdable(event)) {
        return hold(event);
    }
    forgetHide(event);
    // Whatever comes next finds the names, descriptions and controls as they are.
    tellHeldChanges();
    passOn(event);
}

}  // namespace

void installReaderEvents() {
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(filterEvent);
    if (previous != filterEvent) {
        nextHandler = previous;
    }
}

}  // namespace dd
