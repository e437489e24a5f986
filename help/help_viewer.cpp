// SPDX-License-Identifier: MIT
// The help viewer: a browser window on dustdeal.hlp, opened at a topic's context number.

#include "help_viewer.h"

#include "help_accessibility.h"
#include "help_browser.h"
#include "program_translators.h"
#include "prompts.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

namespace dd {
namespace {

// The widest picture of the help, the labelled board, is this wide; the window holds it whole
// beside the page's margins and the vertical scroll bar.
constexpr int kWidestPicture = 640;
constexpr int kViewerHeight = 520;
// The page's own margin on each side.
constexpr int kPageMargin = 12;

QString missingFileMessage(const QStringList& folders) {
    return HelpViewer::tr("The help file %1 was not found in %2.")
        .arg(QString::fromLatin1(kHelpFileName), folders.join(HelpViewer::tr(" or ")));
}

// Whether the help file has the topic's anchor, <a name="301">.
bool hasTopic(const QString& file, int context) {
    QFile help(file);
    const QByteArray anchor = "name=\"" + QByteArray::number(context) + '"';
    return help.open(QIODevice::ReadOnly) && help.readAll().contains(anchor);
}

}  // namespace

HelpViewer::HelpViewer(Prompts& prompts, QStringList folders, QWidget* parent)
    : QWidget(parent),
      prompts_(prompts),
      folders_(std::move(folders)),
      layout_(new QVBoxLayout(this)),
      note_(this, tr("Announcements")),
      page_(new HelpBrowser(note_, this)) {
    installHelpAccessibility();
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowFlag(Qt::Window);
    setWindowTitle(tr("Dust Deal Help"));
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addWidget(page_);
    // The keys go to the page wherever the window is clicked.
    setFocusProxy(page_);
    const int pageWidth = kWidestPicture + 2 * kPageMargin;
    resize(pageWidth + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * page_->frameWidth(),
           kViewerHeight);
}

// The bar is built when the help is first shown, so that the program's start does not pay for it.
void HelpViewer::buildNavigation() {
    navigation_ = new QToolBar(this);
    navigation_->setObjectName(QStringLiteral("HelpNavigation"));
    navigation_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    back_ = addNavigation(tr("Back"), QStyle::SP_ArrowBack, QKeySequence::Back);
    forward_ = addNavigation(tr("Forward"), QStyle::SP_ArrowForward, QKeySequence::Forward);
    home_ = addNavigation(tr("Home"), QStyle::SP_DirHomeIcon, QKeySequence(Qt::ALT | Qt::Key_Home));
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QAction::triggered, page_, &HelpBrowser::goBack);
    connect(forward_, &QAction::triggered, page_, &HelpBrowser::goForward);
    connect(home_, &QAction::triggered, this, [this] { showContext(kContentsContext); });
    connect(page_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(page_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);

    auto* closeAction = new QAction(this);
    closeAction->setShortcut(Qt::Key_Escape);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    addAction(closeAction);
    layout_->insertWidget(0, navigation_);
}

QAction* HelpViewer::addNavigation(const QString& text, QStyle::StandardPixmap icon,
                                   const QKeySequence& key) {
    QAction* action = navigation_->addAction(style()->standardIcon(icon), text);
    action->setShortcut(key);
    action->setToolTip(QStringLiteral("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText)));
    // The keys work wherever the focus is in the viewer, the page included.
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

QStringList HelpViewer::defaultFolders() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    // An installed tree moved to another prefix still has its data folder beside its bin folder.
    const QString dataBesidePrograms = QDir::cleanPath(
        programFolder + QLatin1Char('/') + QStringLiteral(DUSTDEAL_DATADIR_FROM_BINDIR));
    const QString dataFolder = QFileInfo(dataBesidePrograms).isDir()
                                   ? dataBesidePrograms
                                   : QStringLiteral(DUSTDEAL_DATADIR);
    return {programFolder, dataFolder};
}

QString HelpViewer::findHelpFile(int context) const {
    const QString language = ProgramTranslators::current();
    if (!language.isEmpty()) {
        // A topic added to the English help before its translation still opens, in English.
        const QString translated = findFile(QStringLiteral("dustdeal_%1.hlp").arg(language));
        if (!translated.isEmpty() && hasTopic(translated, context)) {
            return translated;
        }
    }
    return findFile(QString::fromLatin1(kHelpFileName));
}

QString HelpViewer::findFile(const QString& name) const {
    for (const QString& folder : folders_) {
        const QFileInfo candidate(QDir(folder), name);
        if (candidate.isFile() && candidate.isReadable()) {
            return candidate.absoluteFilePath();
        }
    }
    return {};
}

bool HelpViewer::showContext(int context) {
    const QString file = findHelpFile(context);
    if (file.isEmpty()) {
        prompts_.error(missingFileMessage(folders_));
        return false;
    }
    if (navigation_ == nullptr) {
        buildNavigation();
    }
    QUrl topic = QUrl::fromLocalFile(file);
    topic.setFragment(QString::number(context));
    // The .hlp name says nothing to the browser about its contents: it is HTML.
    page_->setSource(topic, QTextDocument::HtmlResource);
    show();
    raise();
    activateWindow();
    page_->setFocus(Qt::ActiveWindowFocusReason);
    return true;
}

}  // namespace dd
