// SPDX-License-Identifier: MIT
// What screen readers are told as the board changes: nothing of the controls the board does not
// show them, and a control's name or description once a command.

#include "reader_events.h"

#include "board_canvas.h"
#include "reader_bridge.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>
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

// To the handler installed before, or to the platform's bridge, which Qt calls when no handler
// is installed.
void passOn(QAccessibleEvent* event) {
    if (nextHandler != nullptr) {
        nextHandler(event);
        return;
    }
    tellReaderBridge(event);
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
