// SPDX-License-Identifier: MIT
// What screen readers see of the help viewer: a window, and in it the page as a document.

#include "help_accessibility.h"

#include "help_viewer.h"

#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <mutex>

namespace dd {
namespace {

// The viewer itself is the window: a text browser with the navigation bar over its page.
class AccessibleHelpWindow : public QAccessibleWidget {
public:
    explicit AccessibleHelpWindow(HelpViewer* viewer)
        : QAccessibleWidget(viewer, QAccessible::Window) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return widget()->windowTitle();
        }
        return QAccessibleWidget::text(kind);
    }
};

// The page the viewer shows, read and walked as text: the browser's viewport carries it.
class AccessibleHelpDocument : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    AccessibleHelpDocument(QWidget* viewport, HelpViewer* viewer)
        : QAccessibleWidget(viewport, QAccessible::Document), viewer_(viewer) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return viewer_->documentTitle();
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.focusable = true;
        state.focused = viewer_->hasFocus();
        return state;
    }

    QString text(int startOffset, int endOffset) const override {
        return plainText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(plainText().size()); }

    int cursorPosition() const override { return viewer_->textCursor().position(); }
    void setCursorPosition(int position) override { viewer_->setTextCursor(cursorAt(position)); }

    int selectionCount() const override { return viewer_->textCursor().hasSelection() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        const QTextCursor cursor = viewer_->textCursor();
        const bool selected = selectionIndex == 0 && cursor.hasSelection();
        *startOffset = selected ? cursor.selectionStart() : 0;
        *endOffset = selected ? cursor.selectionEnd() : 0;
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override {
        QTextCursor cursor = viewer_->textCursor();
        cursor.clearSelection();
        viewer_->setTextCursor(cursor);
    }
    void setSelection(int, int startOffset, int endOffset) override {
        QTextCursor cursor = cursorAt(startOffset);
        cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
        viewer_->setTextCursor(cursor);
    }

    QRect characterRect(int offset) const override {
        const QRect inViewport = viewer_->cursorRect(cursorAt(offset));
        return QRect(viewer_->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return viewer_->cursorForPosition(viewer_->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int startIndex, int) override {
        const QTextCursor kept = viewer_->textCursor();
        viewer_->setTextCursor(cursorAt(startIndex));
        viewer_->ensureCursorVisible();
        viewer_->setTextCursor(kept);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }

private:
    QString plainText() const { return viewer_->document()->toPlainText(); }
    QTextCursor cursorAt(int position) const {
        QTextCursor cursor(viewer_->document());
        cursor.setPosition(std::clamp(position, 0, characterCount()));
        return cursor;
    }

    HelpViewer* viewer_;
};

QAccessibleInterface* helpAccessibleFactory(const QString&, QObject* object) {
    if (auto* viewer = qobject_cast<HelpViewer*>(object)) {
        return new AccessibleHelpWindow(viewer);
    }
    auto* viewer =
        object->parent() != nullptr ? qobject_cast<HelpViewer*>(object->parent()) : nullptr;
    if (viewer != nullptr && object == viewer->viewport()) {
        return new AccessibleHelpDocument(viewer->viewport(), viewer);
    }
    return nullptr;
}

}  // namespace

void installHelpAccessibility() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(helpAccessibleFactory); });
}

}  // namespace dd
