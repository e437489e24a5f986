// SPDX-License-Identifier: MIT
// The help viewer: a browser window on dustdeal.hlp, opened at a topic's context number.
#pragma once

#include <QStringList>
#include <QTextBrowser>

namespace dd {

class Prompts;

inline constexpr char kHelpFileName[] = "dustdeal.hlp";

class HelpViewer : public QTextBrowser {
    Q_OBJECT
public:
    // folders: where to look for the help file, in order.
    HelpViewer(Prompts& prompts, QStringList folders, QWidget* parent = nullptr);

    // Beside the executable, then the installed data folder (found from the executable when
    // the installed tree was moved, else the configured one).
    static QStringList DefaultFolders();

    // The full path of the first help file found, or an empty string.
    QString FindHelpFile() const;
    // Shows the window at the topic whose anchor is the context number; a missing
    // file is reported in a message box and nothing opens.
    bool ShowContext(int context);

private:
    Prompts& prompts_;
    QStringList folders_;
};

}  // namespace dd
