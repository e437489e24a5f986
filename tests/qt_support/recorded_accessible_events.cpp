// SPDX-License-Identifier: MIT
// The accessibility events a screen reader would be sent, recorded offscreen.

#include "recorded_accessible_events.h"

#include <QWidget>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>

#include <private/qguiapplication_p.h>

namespace dd::test {
namespace {

// Routes Qt's accessibility updates into the vector of the recorder now alive. The update handler
// is a plain function that gets no context, so the constructor publishes its events_ through this
// pointer, record appends through it, and the destructor clears it again. Two recorders must
// therefore not overlap.
std::vector<RecordedAccessibleEvents::Event>* recorded = nullptr;

QPlatformAccessibility* platformAccessibility() {
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
}

}  // namespace

RecordedAccessibleEvents::RecordedAccessibleEvents() {
    Q_ASSERT(recorded == nullptr);
    recorded = &events_;
    // The pointer is set first, so an event sent the moment accessibility is switched on already
    // has a vector to go to.
    QAccessible::installUpdateHandler(&RecordedAccessibleEvents::record);
    // What a reader's arrival does to a real platform.
    platformAccessibility()->setActive(true);
}

RecordedAccessibleEvents::~RecordedAccessibleEvents() {
    platformAccessibility()->setActive(false);
    // The handler goes before the pointer, or a late event would be written through null.
    QAccessible::installUpdateHandler(nullptr);
    recorded = nullptr;
}

const RecordedAccessibleEvents::Event* RecordedAccessibleEvents::last(
    QAccessible::Event type) const {
    const auto found = std::find_if(events_.rbegin(), events_.rend(),
                                    [type](const Event& event) { return event.type == type; });
    // This points into events_, so a further event may move the storage and leave it dangling.
    return found == events_.rend() ? nullptr : &*found;
}

void RecordedAccessibleEvents::record(QAccessibleEvent* event) {
    // Null for an object that is no widget, which then records both flags as false.
    auto* widget = qobject_cast<QWidget*>(event->object());
    QAccessibleInterface* target = event->accessibleInterface();
    QString text;
    if (event->type() == QAccessible::NameChanged) {
        text = target->text(QAccessible::Name);
    } else if (event->type() == QAccessible::DescriptionChanged) {
        text = target->text(QAccessible::Description);
    }
    recorded->push_back({event->type(), event->object(), event->child(),
                         target != nullptr ? QAccessible::uniqueId(target) : 0,
                         widget != nullptr && widget->window()->isVisible(),
                         widget != nullptr && widget->hasFocus(), text});
}

}  // namespace dd::test
