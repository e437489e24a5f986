// SPDX-License-Identifier: MIT
// A link of the help page as screen readers see it: a child of the page with the role link.
#pragma once

#include "help_links.h"

#include <QAccessibleInterface>
#include <QPointer>

namespace dd {

class HelpBrowser;

// One link as a child of the page's accessible object. Screen readers reach its actions through
// interface_cast. The page registers these objects with QAccessible and deletes them by id.
class AccessibleHelpLink : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleHelpLink(HelpBrowser* page, HelpLink link);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    const HelpLink& link() const { return link_; }

private:
    // Needs a live page: callers check page_ first.
    QRect inViewport() const;

    // Does not own the page, and turns null when the page is destroyed.
    QPointer<HelpBrowser> page_;
    // A copy whose start and end are positions in the document, stale once the page shows another
    // text.
    HelpLink link_;
};

}  // namespace dd
