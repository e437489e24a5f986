// SPDX-License-Identifier: MIT
// The help viewer's page: the help file's topics, read with a caret and walked by their links.
#pragma once

#include "help_links.h"

#include <QTextBrowser>

#include <optional>

namespace dd {

class SpokenNote;

class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    // Readers hear, in the note, the topic a link, Back or Forward shows.
    HelpBrowser(SpokenNote& note, QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

    // Back and Forward through the topics followed; each shows its topic from its start.
    void goBack();
    void goForward();
    // Follows the link's target as Enter on it does: a topic here, any other address outside.
    void followLink(const QString& href);
    // Selects the link and gives it the focus, as Tab does.
    void focusLink(const HelpLink& link);
    // The link Tab reached, which readers take to have the focus, while it keeps it.
    const std::optional<HelpLink>& readerLink() const { return readerLink_; }

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
    bool focusNextPrevChild(bool next) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showTopicStart();
    void followCaretOffLink();
    void giveReaderThePage();

    SpokenNote& note_;
    std::optional<HelpLink> readerLink_;
    bool showingTopic_ = false;
    bool walkingLinks_ = false;
};

// The place in the page where the topic with the anchor name starts, or -1 without one.
int topicPosition(const QTextDocument& page, const QString& topic);

}  // namespace dd
