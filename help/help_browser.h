// SPDX-License-Identifier: MIT
// The help viewer's page: the help file's topics, read with a caret and walked by their links.
#pragma once

#include <QTextBrowser>

namespace dd {

class SpokenNote;

class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    // Readers hear, in the note, the link Tab reaches and the topic a link or Back shows.
    HelpBrowser(SpokenNote& note, QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

    // Back and Forward through the topics followed; each shows its topic from its start.
    void goBack();
    void goForward();

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
    bool focusNextPrevChild(bool next) override;

private:
    void showTopicStart();

    SpokenNote& note_;
};

// The place in the page where the topic with the anchor name starts, or -1 without one.
int topicPosition(const QTextDocument& page, const QString& topic);

}  // namespace dd
