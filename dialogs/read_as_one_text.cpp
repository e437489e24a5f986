// SPDX-License-Identifier: MIT
// Lines that are one text, read by screen readers as one.

#include "read_as_one_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <mutex>

namespace dd {
namespace {

// The separator a group is read with; a widget without it is no group.
constexpr char kSeparatorProperty[] = "dustdealReadingSeparator";

// Stands for the whole group as a static text. Its name is put together from the labels at each
// query, so later changes of their texts are included.
class AccessibleTextGroup : public QAccessibleWidget {
public:
    explicit AccessibleTextGroup(QWidget* group)
        : QAccessibleWidget(group, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) {
            return QAccessibleWidget::text(kind);
        }
        QStringList lines;
        // Only direct children count; labels nested in another widget are left out.
        for (const QLabel* label : widget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (!label->text().isEmpty()) {
                lines << label->text();
            }
        }
        return lines.join(widget()->property(kSeparatorProperty).toString());
    }

    // The labels are already in the name, so as children they would be offered a second time.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

QAccessibleInterface* textGroupFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget != nullptr && widget->property(kSeparatorProperty).isValid()) {
        return new AccessibleTextGroup(widget);
    }
    return nullptr;
}

}  // namespace

// Marks the group with the property that textGroupFactory looks for. Call it before anything asks
// for the group's accessible interface, because Qt keeps the one it made first.
void readAsOneText(QWidget& group, const QString& separator) {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(textGroupFactory); });
    group.setProperty(kSeparatorProperty, separator);
}

}  // namespace dd
