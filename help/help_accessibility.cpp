// SPDX-License-Identifier: MIT
// What screen readers see of the help viewer: a window, and in it the page as a document read
// line by line.

#include "help_accessibility.h"

#include "accessible_help_link.h"
#include "help_browser.h"
#include "help_viewer.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>
#include <mutex>
#include <vector>

namespace dd {
namespace {

// The viewer is the window: the navigation bar above the page.
class AccessibleHelpWindow : public QAccessibleWidget {
public:
    explicit AccessibleHelpWindow(HelpViewer* viewer)
        : QAccessibleWidget(viewer, QAccessible::Window) {}

    QString text(QAccessible::Text kind) const override {
        // The window title is read on each request, so a changed title needs no update here.
        if (kind == QAccessible::Name) {
            return widget()->windowTitle();
        }
        return QAccessibleWidget::text(kind);
    }
};

// The page, read and walked as text, line by line as it shows.
class AccessibleHelpPage : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleHelpPage(HelpBrowser* browser)
        : QAccessibleWidget(browser, QAccessible::Document), browser_(browser) {}
    // The link objects live in QAccessible's registry, not in this object, so they must be removed
    // by id.
    ~AccessibleHelpPage() override { forgetLinks(); }
    // A copy would hold the same ids and delete the links a second time.
    AccessibleHelpPage(const AccessibleHelpPage&) = delete;
    AccessibleHelpPage& operator=(const AccessibleHelpPage&) = delete;

    // The page's own parts (its scroll bars), then its links in the order they stand.
    int childCount() const override {
        return QAccessibleWidget::childCount() + static_cast<int>(links().size());
    }
    QAccessibleInterface* child(int index) const override {
        const int own = QAccessibleWidget::childCount();
        if (index < own) {
            return QAccessibleWidget::child(index);
        }
        const auto& ids = links();
        // With two parts of the page's own, index 2 is link 0 and index 3 is link 1. An index past
        // the last link gives null.
        const auto link = static_cast<std::size_t>(index - own);
        return link < ids.size() ? QAccessible::accessibleInterface(ids[link]) : nullptr;
    }
    // The reverse of child: links are matched by their registered objects, and anything else is
    // left to the base class.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto& ids = links();
        for (std::size_t link = 0; link < ids.size(); ++link) {
            if (QAccessible::accessibleInterface(ids[link]) == child) {
                return QAccessibleWidget::childCount() + static_cast<int>(link);
            }
        }
        return QAccessibleWidget::indexOfChild(child);
    }
    // Takes screen coordinates, as the links' rect gives them. Links are tried first because the
    // base class knows only widgets.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (const QAccessible::Id id : links()) {
            QAccessibleInterface* link = QAccessible::accessibleInterface(id);
            if (link->rect().contains(x, y)) {
                return link;
            }
        }
        return QAccessibleWidget::childAt(x, y);
    }
    // The child index readers are told of for the page's link.
    int childOfLink(int link) const { return QAccessibleWidget::childCount() + link; }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return browser_->documentTitle();
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.focusable = true;
        // A link of the page may have the focus in its stead.
        state.focused = browser_->hasFocus() && !browser_->readerLink();
        return state;
    }

    // Text.
    QString text(int startOffset, int endOffset) const override {
        return plainText().mid(startOffset, endOffset - startOffset);
    }
    // Counts the plain text, which lacks the closing paragraph end that the document itself
    // counts. The count is therefore still a valid cursor position, the one after the last
    // character.
    int characterCount() const override { return static_cast<int>(plainText().size()); }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        // Lines depend on the layout and are found here; Qt's default handles the other boundaries
        // from the plain text.
        if (boundary != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        }
        return lineText(lineAround(offset), startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        if (boundary != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset,
                                                              endOffset);
        }
        const Line line = lineAround(offset);
        // Lines adjoin, so the character before this line's start belongs to the line above. On
        // the first line the answer is an empty range at 0.
        return line.start > 0 ? lineText(lineAround(line.start - 1), startOffset, endOffset)
                              : lineText({0, 0}, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        if (boundary != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset,
                                                             endOffset);
        }
        const Line line = lineAround(offset);
        const int count = characterCount();
        return line.end < count ? lineText(lineAround(line.end), startOffset, endOffset)
                                : lineText({count, count}, startOffset, endOffset);
    }

    int cursorPosition() const override { return browser_->textCursor().position(); }
    void setCursorPosition(int position) override { browser_->setTextCursor(cursorAt(position)); }

    int selectionCount() const override { return browser_->textCursor().hasSelection() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        const QTextCursor cursor = browser_->textCursor();
        // The browser has one selection at most, so any index but 0 gives an empty range.
        const bool selected = selectionIndex == 0 && cursor.hasSelection();
        *startOffset = selected ? cursor.selectionStart() : 0;
        *endOffset = selected ? cursor.selectionEnd() : 0;
    }
    void addSelection(int startOffset, int endOffset) override {
        // With a single selection to hold, adding one replaces the old.
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override {
        QTextCursor cursor = browser_->textCursor();
        cursor.clearSelection();
        // textCursor returns a copy, so the change takes effect when it is set back.
        browser_->setTextCursor(cursor);
    }
    void setSelection(int, int startOffset, int endOffset) override {
        QTextCursor cursor = cursorAt(startOffset);
        // The start becomes the anchor and the end the cursor, so cursorPosition then reports the
        // end.
        cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
        browser_->setTextCursor(cursor);
    }

    QRect characterRect(int offset) const override {
        const QRect inViewport = browser_->cursorRect(cursorAt(offset));
        return QRect(browser_->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return browser_->cursorForPosition(browser_->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int startIndex, int) override {
        const QTextCursor kept = browser_->textCursor();
        // ensureCursorVisible takes no position, so the cursor is lent to the wanted offset for
        // the call; the reader's own cursor and selection are then put back.
        browser_->setTextCursor(cursorAt(startIndex));
        browser_->ensureCursorVisible();
        browser_->setTextCursor(kept);
    }
    // The page tells no text attributes: one run without any covers it all.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    // A half-open range of document offsets: end is the first offset after the line.
    struct Line {
        int start;
        int end;
    };

    // The line as the page shows it, ending where the next begins: a paragraph's last line
    // takes its line break.
    Line lineAround(int offset) const {
        const QTextBlock block = browser_->document()->findBlock(offset);
        if (!block.isValid()) {
            return {offset, offset};
        }
        // Lays the page out up to the block, should it not be yet.
        browser_->document()->documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        // The layout counts from the start of its paragraph, hence the subtraction here and the
        // addition below.
        const QTextLine line = layout->lineForTextPosition(offset - block.position());
        // A block's length includes its paragraph end, which the plain text lacks for the last
        // block. A last block at 40 with length 11 would end at 51 in a text of 50, so the end is
        // cut to 50.
        const int blockEnd = std::min(block.position() + block.length(), characterCount());
        if (!line.isValid()) {
            return {block.position(), blockEnd};
        }
        const int start = block.position() + line.textStart();
        const bool last = line.lineNumber() == layout->lineCount() - 1;
        // A paragraph at 100 with length 31 and lines of 18 and 12 characters gives 100 to 118 and
        // 118 to 131. Were the break left out, the second line would end at 130, still inside the
        // paragraph, and a step to the next line would find the same line again.
        return {start, last ? blockEnd : start + line.textLength()};
    }
    QString lineText(Line line, int* startOffset, int* endOffset) const {
        *startOffset = line.start;
        *endOffset = line.end;
        return text(line.start, line.end);
    }

    // The links of the page shown, made anew when another file is.
    const std::vector<QAccessible::Id>& links() const {
        // The fragment is dropped because a jump within a file keeps its links. The character
        // count is added so that a text of another length under the same address also renews them.
        const QString shown = browser_->source().adjusted(QUrl::RemoveFragment).toString() +
                              QLatin1Char('#') + QString::number(characterCount());
        if (shown != linksShown_) {
            // Comes before the new key is stored, since forgetLinks clears the key too. Pointers
            // to the old link objects are invalid from here on.
            forgetLinks();
            linksShown_ = shown;
            for (HelpLink& link : helpLinks(*browser_->document())) {
                // Registering hands the object to Qt, which keeps it until its id is deleted; the
                // ids kept here are the means to do that.
                linkIds_.push_back(QAccessible::registerAccessibleInterface(
                    new AccessibleHelpLink(browser_, std::move(link))));
            }
        }
        return linkIds_;
    }
    void forgetLinks() const {
        for (const QAccessible::Id id : linkIds_) {
            QAccessible::deleteAccessibleInterface(id);
        }
        linkIds_.clear();
        linksShown_.clear();
    }

    // Builds the whole text anew on each call, and characterCount goes through it as well.
    QString plainText() const { return browser_->document()->toPlainText(); }
    QTextCursor cursorAt(int position) const {
        QTextCursor cursor(browser_->document());
        // Readers may ask for any offset, while QTextCursor refuses a position outside the
        // document; the nearest valid one is used instead.
        cursor.setPosition(std::clamp(position, 0, characterCount()));
        return cursor;
    }

    HelpBrowser* browser_;
    // Mutable because the const queries fill the list on demand. An entry's index is the link
    // number that childOfLink takes.
    mutable std::vector<QAccessible::Id> linkIds_;
    mutable QString linksShown_;
};

// Qt asks this for an object that has no accessible interface yet, and keeps the one returned.
// Null leaves other kinds of object to Qt's other factories.
QAccessibleInterface* helpAccessibleFactory(const QString&, QObject* object) {
    if (auto* viewer = qobject_cast<HelpViewer*>(object)) {
        return new AccessibleHelpWindow(viewer);
    }
    if (auto* browser = qobject_cast<HelpBrowser*>(object)) {
        return new AccessibleHelpPage(browser);
    }
    return nullptr;
}

}  // namespace

void tellLinkFocused(HelpBrowser& page, int link) {
    // With no screen reader at work, this saves building the list of links.
    if (!QAccessible::isActive()) {
        return;
    }
    // The cast gives null when the page's interface did not come from the factory above; no event
    // is sent then.
    auto* accessible =
        dynamic_cast<AccessibleHelpPage*>(QAccessible::queryAccessibleInterface(&page));
    QAccessibleInterface* child =
        accessible != nullptr ? accessible->child(accessible->childOfLink(link)) : nullptr;
    if (child != nullptr) {
        // Made from the interface, since a link has no QObject to name as the source.
        QAccessibleEvent focused(child, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }
}

void tellPageFocused(HelpBrowser& page) {
    if (QAccessible::isActive()) {
        // The page is a widget, so the event can name it directly.
        QAccessibleEvent focused(&page, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }
}

// May be called repeatedly and from several threads; the first call installs the factory. Call it
// before anything asks for the viewer's or the page's interface, because Qt keeps the first one it
// makes for an object.
void installHelpAccessibility() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(helpAccessibleFactory); });
}

}  // namespace dd
