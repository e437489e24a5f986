// SPDX-License-Identifier: MIT
// The help viewer's page: the help file's topics, read with a caret and walked by their links.

#include "help_browser.h"

#include "help_accessibility.h"
#include "help_links.h"
#include "help_page.h"
#include "quiet_caret.h"
#include "spoken_note.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>

namespace dd {
namespace {

// Keeps the text off the window's edges.
constexpr qreal kPageMargin = 12;

}  // namespace

HelpBrowser::HelpBrowser(SpokenNote& note, QWidget* parent) : QTextBrowser(parent), note_(note) {
    setObjectName(QStringLiteral("HelpPage"));
    connect(this, &QTextEdit::cursorPositionChanged, this, &HelpBrowser::followCaretOffLink);
    connect(this, &QTextEdit::selectionChanged, this, &HelpBrowser::followCaretOffLink);
    setOpenExternalLinks(true);
    // A caret the arrows move, so that a screen reader reads the page line by line, word by
    // word; Tab still goes from link to link.
    setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
}

// A picture missing from the help's folder would show as a placeholder blown up to its size.
QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    QVariant resource = QTextBrowser::loadResource(type, name);
    if (type == QTextDocument::HtmlResource && name.isLocalFile()) {
        const QDir folder = QFileInfo(name.toLocalFile()).dir();
        return withMissingPicturesAsText(QString::fromUtf8(resource.toByteArray()), folder);
    }
    return resource;
}

void HelpBrowser::goBack() {
    const QuietCaret quiet(this);
    backward();
    showTopicStart();
}

void HelpBrowser::goForward() {
    const QuietCaret quiet(this);
    forward();
    showTopicStart();
}

// As Enter on the link does.
void HelpBrowser::followLink(const QString& href) {
    const QUrl target = source().resolved(QUrl(href));
    if (openExternalLinks() && !target.isLocalFile() && !target.isRelative() &&
        target.scheme() != QLatin1String("qrc")) {
        QDesktopServices::openUrl(target);
        return;
    }
    setSource(target);
}

// As Tab leaves a link: its text selected, in view, and readers told it has the focus.
void HelpBrowser::focusLink(const HelpLink& link) {
    setFocus(Qt::OtherFocusReason);
    QTextCursor cursor(document());
    cursor.setPosition(link.start);
    cursor.setPosition(link.end, QTextCursor::KeepAnchor);
    {
        const QScopedValueRollback<bool> walking(walkingLinks_, true);
        setTextCursor(cursor);
    }
    ensureCursorVisible();
    const int index = linkCovering(helpLinks(*document()), link.start, link.end);
    if (index >= 0) {
        readerLink_ = link;
        tellLinkFocused(*this, index);
    }
}

// Every page keeps its margin, and none opens scrolled sideways. Readers hear the topic's
// heading, not the caret's steps to it.
void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    const QuietCaret quiet(this);
    const QScopedValueRollback<bool> showing(showingTopic_, true);
    QTextBrowser::doSetSource(name, type);
    document()->setDocumentMargin(kPageMargin);
    horizontalScrollBar()->setValue(0);
    showTopicStart();
}

// The browser brings a page back at the place it kept for it, which for a topic reached through
// its anchor is the top of the file, where Contents stands: the topic's anchor says where it is.
// The caret stands at the topic's heading, where reading it begins. A page coming into the focus
// is read out from the caret; one that has the focus already tells the heading, as readers hear
// it when they are given back the page from the link that was followed.
void HelpBrowser::showTopicStart() {
    const QString topic = source().fragment();
    if (!topic.isEmpty()) {
        scrollToAnchor(topic);
    }
    QTextCursor cursor(document());
    cursor.setPosition(std::max(topicPosition(*document(), topic), 0));
    setTextCursor(cursor);
    if (readerLink_) {
        giveReaderThePage();
    } else if (hasFocus()) {
        note_.say(cursor.block().text());
    }
}

// Tab and Shift+Tab go from link to link inside the page, the link's text selected. Readers are
// told that the link has the focus, so that they name it as a link; the page keeps Qt's focus.
bool HelpBrowser::focusNextPrevChild(bool next) {
    bool moved = false;
    {
        const QScopedValueRollback<bool> walking(walkingLinks_, true);
        moved = QTextBrowser::focusNextPrevChild(next);
    }
    const QTextCursor cursor = textCursor();
    const std::vector<HelpLink> links = helpLinks(*document());
    const int link = linkCovering(links, cursor.selectionStart(), cursor.selectionEnd());
    if (hasFocus() && cursor.hasSelection() && link >= 0) {
        readerLink_ = links[static_cast<std::size_t>(link)];
        tellLinkFocused(*this, link);
    } else if (readerLink_) {
        giveReaderThePage();
    }
    return moved;
}

// Qt's focus stays in the page: it tells readers of its own when the focus comes back.
void HelpBrowser::focusOutEvent(QFocusEvent* event) {
    readerLink_.reset();
    QTextBrowser::focusOutEvent(event);
}

// Readers follow the caret again once it leaves the link that had their focus, or the link's
// selection goes; told before Qt tells them of the caret's move, which they then read in the page.
void HelpBrowser::followCaretOffLink() {
    if (!readerLink_ || showingTopic_ || walkingLinks_) {
        return;
    }
    const QTextCursor cursor = textCursor();
    if (cursor.selectionStart() != readerLink_->start ||
        cursor.selectionEnd() != readerLink_->end) {
        giveReaderThePage();
    }
}

void HelpBrowser::giveReaderThePage() {
    readerLink_.reset();
    tellPageFocused(*this);
}

int topicPosition(const QTextDocument& page, const QString& topic) {
    if (topic.isEmpty()) {
        return -1;
    }
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        // An anchor with no text of its own marks the block it stands before.
        if (block.charFormat().anchorNames().contains(topic)) {
            return block.position();
        }
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().anchorNames().contains(topic)) {
                return fragment.fragment().position();
            }
        }
    }
    return -1;
}

}  // namespace dd
