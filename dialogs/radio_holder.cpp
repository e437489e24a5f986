// SPDX-License-Identifier: MIT
// The holder of a group box's radio buttons.

#include "radio_holder.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>

#include <mutex>

namespace dd {
namespace {

// Gives a RadioHolder an accessible interface that reports an empty name and leaves other texts to
// Qt, through a factory the first holder installs.
class AccessibleRadioHolder : public QAccessibleWidget {
public:
    explicit AccessibleRadioHolder(QWidget* holder)
        : QAccessibleWidget(holder, QAccessible::Client) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? QString() : QAccessibleWidget::text(kind);
    }
};

// A null result lets Qt go on to its other factories.
QAccessibleInterface* radioHolderFactory(const QString&, QObject* object) {
    if (auto* holder = qobject_cast<RadioHolder*>(object)) {
        return new AccessibleRadioHolder(holder);
    }
    return nullptr;
}

}  // namespace

RadioHolder::RadioHolder(QGroupBox& group) : QWidget(&group) {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(radioHolderFactory); });
    // The group's own name must be set first: GroupParlee gives GroupParleeItems.
    setObjectName(group.objectName() + QStringLiteral("Items"));
}

}  // namespace dd
