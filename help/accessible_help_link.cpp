// SPDX-License-Identifier: MIT
// A link of the help page as screen readers see it.

#include "accessible_help_link.h"

#include "help_browser.h"

#include <QTextCursor>

#include <utility>

namespace dd {

// Answers a screen reader's questions about one link, from a copy of the link taken here and the
// live page. Its place on the page is worked out afresh on each request by inViewport, which
// serves both rect and state. Actions are handed back to the page. The copied positions count
// characters in the page's document, so the object is of use only as long as that text stands.
AccessibleHelpLink::AccessibleHelpLink(HelpBrowser* page, HelpLink link)
    : page_(page), link_(std::move(link)) {}

// The guarded pointer turns null when the page is destroyed, which may happen before this object
// goes.
bool AccessibleHelpLink::isValid() const {
    return page_ != nullptr;
}

// The link is part of the page's text, no object of its own.
QObject* AccessibleHelpLink::object() const {
    return nullptr;
}

QWindow* AccessibleHelpLink::window() const {
    const QAccessibleInterface* page = parent();
    return page != nullptr ? page->window() : nullptr;
}

QAccessibleInterface* AccessibleHelpLink::parent() const {
    return QAccessible::queryAccessibleInterface(page_.data());
}

QAccessibleInterface* AccessibleHelpLink::child(int) const {
    return nullptr;
}

int AccessibleHelpLink::childCount() const {
    return 0;
}

int AccessibleHelpLink::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QAccessibleInterface* AccessibleHelpLink::childAt(int, int) const {
    return nullptr;
}

QString AccessibleHelpLink::text(QAccessible::Text kind) const {
    return kind == QAccessible::Name ? link_.text : QString();
}

void AccessibleHelpLink::setText(QAccessible::Text, const QString&) {}

// On the screen, from the top of its first letter to the bottom of its last.
QRect AccessibleHelpLink::rect() const {
    if (page_ == nullptr) {
        return {};
    }
    // Cursor rectangles are relative to the viewport, not to the page with its frame, so the
    // viewport does the mapping.
    const QRect area = inViewport();
    return {page_->viewport()->mapToGlobal(area.topLeft()), area.size()};
}

QAccessible::Role AccessibleHelpLink::role() const {
    return QAccessible::Link;
}

QAccessible::State AccessibleHelpLink::state() const {
    QAccessible::State state;
    state.focusable = true;
    state.linked = true;
    // Must return before the lines below, which use the page.
    if (page_ == nullptr || !page_->isVisible()) {
        state.invisible = true;
        state.offscreen = true;
        return state;
    }
    const auto& focusedLink = page_->readerLink();
    // Compared by position, since two links may share a text or a target.
    state.focused = page_->hasFocus() && focusedLink && focusedLink->start == link_.start &&
                    focusedLink->end == link_.end;
    state.offscreen = !page_->viewport()->rect().intersects(inViewport());
    return state;
}

void* AccessibleHelpLink::interface_cast(QAccessible::InterfaceType type) {
    // With two base classes the action part has its own address; a plain this would hand the
    // caller the wrong one.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QStringList AccessibleHelpLink::actionNames() const {
    return {pressAction(), setFocusAction()};
}

void AccessibleHelpLink::doAction(const QString& actionName) {
    if (page_ == nullptr) {
        return;
    }
    if (actionName == pressAction()) {
        page_->followLink(link_.href);
    } else if (actionName == setFocusAction()) {
        page_->focusLink(link_);
    }
}

QStringList AccessibleHelpLink::keyBindingsForAction(const QString&) const {
    return {};
}

QRect AccessibleHelpLink::inViewport() const {
    QTextCursor at(page_->document());
    at.setPosition(link_.start);
    const QRect first = page_->cursorRect(at);
    at.setPosition(link_.end);
    // For a link that wraps from x 300 on one line to x 40 on the next, this spans 40 to 300 over
    // both lines.
    return first.united(page_->cursorRect(at));
}

}  // namespace dd
