// SPDX-License-Identifier: MIT
// The help viewer: a browser window on dustdeal.hlp, opened at a topic's context number.

#include "help_viewer.h"

#include "prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <utility>

namespace dd {
namespace {

constexpr QSize kViewerSize(560, 520);

QString MissingFileMessage(const QStringList& folders) {
    return HelpViewer::tr("The help file %1 was not found in %2.")
        .arg(QString::fromLatin1(kHelpFileName), folders.join(HelpViewer::tr(" or ")));
}

}  // namespace

HelpViewer::HelpViewer(Prompts& prompts, QStringList folders, QWidget* parent)
    : QTextBrowser(parent), prompts_(prompts), folders_(std::move(folders)) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowFlag(Qt::Window);
    setWindowTitle(tr("Dust Deal Help"));
    resize(kViewerSize);
    setOpenExternalLinks(true);
}

QStringList HelpViewer::DefaultFolders() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    // An installed tree moved to another prefix still has its data folder beside its bin folder.
    const QString dataBesidePrograms = QDir::cleanPath(
        programFolder + QLatin1Char('/') + QStringLiteral(DUSTDEAL_DATADIR_FROM_BINDIR));
    const QString dataFolder = QFileInfo(dataBesidePrograms).isDir()
                                   ? dataBesidePrograms
                                   : QStringLiteral(DUSTDEAL_DATADIR);
    return {programFolder, dataFolder};
}

QString HelpViewer::FindHelpFile() const {
    for (const QString& folder : folders_) {
        const QFileInfo candidate(QDir(folder), QString::fromLatin1(kHelpFileName));
        if (candidate.isFile() && candidate.isReadable()) {
            return candidate.absoluteFilePath();
        }
    }
    return {};
}

bool HelpViewer::ShowContext(int context) {
    const QString file = FindHelpFile();
    if (file.isEmpty()) {
        prompts_.Error(MissingFileMessage(folders_));
        return false;
    }
    QUrl topic = QUrl::fromLocalFile(file);
    topic.setFragment(QString::number(context));
    // The .hlp name says nothing to the browser about its contents: it is HTML.
    setSource(topic, QTextDocument::HtmlResource);
    show();
    raise();
    activateWindow();
    return true;
}

}  // namespace dd
