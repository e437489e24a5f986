// SPDX-License-Identifier: MIT
// The help viewer's page: the help file's topics, read with a caret and walked by their links.

#include "help_browser.h"

#include "help_page.h"
#include "spoken_note.h"

#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextBlock>

namespace dd {
namespace {

// Keeps the text off the window's edges.
constexpr qreal kPageMargin = 12;

}  // namespace

HelpBrowser::HelpBrowser(SpokenNote& note, QWidget* parent) : QTextBrowser(parent), note_(note) {
    setObjectName(QStringLiteral("HelpPage"));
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
    backward();
    showTopicStart();
}

void HelpBrowser::goForward() {
    forward();
    showTopicStart();
}

// Every page keeps its margin, and none opens scrolled sideways.
void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    QTextBrowser::doSetSource(name, type);
    document()->setDocumentMargin(kPageMargin);
    horizontalScrollBar()->setValue(0);
    showTopicStart();
}

// The browser brings a page back at the place it kept for it, which for a topic reached through
// its anchor is the top of the file, where Contents stands: the topic's anchor says where it is.
// The caret stands at the topic's heading, where reading it begins. A page coming into the focus
// is read out from the caret; one that has the focus already tells the heading.
void HelpBrowser::showTopicStart() {
    const QString topic = source().fragment();
    if (!topic.isEmpty()) {
        scrollToAnchor(topic);
    }
    QTextCursor cursor(document());
    cursor.setPosition(std::max(topicPosition(*document(), topic), 0));
    setTextCursor(cursor);
    if (hasFocus()) {
        note_.say(cursor.block().text());
    }
}

// Tab and Shift+Tab go from link to link inside the page, the link's text selected.
bool HelpBrowser::focusNextPrevChild(bool next) {
    const bool moved = QTextBrowser::focusNextPrevChild(next);
    const QTextCursor cursor = textCursor();
    if (hasFocus() && cursor.hasSelection()) {
        note_.say(tr("%1, link").arg(cursor.selectedText()));
    }
    return moved;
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
