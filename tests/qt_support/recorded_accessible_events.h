// SPDX-License-Identifier: MIT
// The accessibility events a screen reader would be sent, recorded offscreen: the offscreen
// platform has no bridge to a reader, so while a recorder lives accessibility is on and every
// event comes here instead.
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QString>

#include <vector>

namespace dd::test {

class RecordedAccessibleEvents {
public:
    struct Event {
        QAccessible::Event type;
        QPointer<QObject> object;
        int child;
        // What readers are told of: the object, its child, or an object of no QObject's own.
        QAccessible::Id target;
        // The object's window was shown and the object had the focus when the event was sent.
        bool windowShown;
        bool focused;
        // The name or the description a name or description change tells, as the bridge reads
        // it when it sends the event.
        QString text;
    };

    RecordedAccessibleEvents();
    ~RecordedAccessibleEvents();
    RecordedAccessibleEvents(const RecordedAccessibleEvents&) = delete;
    RecordedAccessibleEvents& operator=(const RecordedAccessibleEvents&) = delete;

    const std::vector<Event>& events() const { return events_; }
    // The last event of the type, or nullptr.
    const Event* last(QAccessible::Event type) const;

private:
    static void record(QAccessibleEvent* event);

    std::vector<Event> events_;
};

}  // namespace dd::test
