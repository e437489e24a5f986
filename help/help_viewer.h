// SPDX-License-Identifier: MIT
// The help viewer: a browser window on dustdeal.hlp, opened at a topic's context number.
#pragma once

#include "spoken_note.h"

#include <QKeySequence>
#include <QStringList>
#include <QStyle>
#include <QWidget>

class QAction;
class QToolBar;
class QVBoxLayout;

namespace dd {

class HelpBrowser;
class Prompts;

inline constexpr char kHelpFileName[] = "dustdeal.hlp";
// Help, Contents and the viewer's Home.
inline constexpr int kContentsContext = 301;
// The topics of the View windows, which F1 opens there.
inline constexpr int kOddsContext = 316;
inline constexpr int kStatisticsContext = 317;

// The window: the navigation bar above the page.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    // folders: where to look for the help file, in order.
    HelpViewer(Prompts& prompts, QStringList folders, QWidget* parent = nullptr);

    // Beside the executable, then the installed data folder (found from the executable when
    // the installed tree was moved, else the configured one).
    static QStringList defaultFolders();

    // The full path of the first help file found, or an empty string: the help in the
    // program's language (dustdeal_de.hlp) when it has the topic, else the English one.
    QString findHelpFile(int context = kContentsContext) const;
    // Shows the window at the topic whose anchor is the context number; a missing
    // file is reported in a message box and nothing opens.
    bool showContext(int context);

    // Back, Forward and Home above the page: Alt+Left, Alt+Right and Alt+Home; Esc closes.
    // Built when the help is first shown; null before.
    QAction* backAction() const { return back_; }
    QAction* forwardAction() const { return forward_; }
    QAction* homeAction() const { return home_; }
    QToolBar* navigationBar() const { return navigation_; }
    HelpBrowser* page() const { return page_; }
    // What readers were last told of the page: the link Tab reached, the topic shown.
    const SpokenNote& spokenNote() const { return note_; }

private:
    QString findFile(const QString& name) const;  // in the first folder that has it
    void buildNavigation();
    QAction* addNavigation(const QString& text, QStyle::StandardPixmap icon,
                           const QKeySequence& key);

    Prompts& prompts_;
    QStringList folders_;
    QVBoxLayout* layout_;
    SpokenNote note_;
    HelpBrowser* page_;
    QToolBar* navigation_ = nullptr;
    QAction* back_ = nullptr;
    QAction* forward_ = nullptr;
    QAction* home_ = nullptr;
};

}  // namespace dd
