// SPDX-License-Identifier: MIT
// The help viewer: a browser window on dustdeal.hlp, opened at a topic's context number.

#include "help_viewer.h"

#include "help_accessibility.h"
#include "help_page.h"
#include "program_translators.h"
#include "prompts.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QToolBar>
#include <QUrl>

#include <utility>

namespace dd {
namespace {

// The widest picture of the help, the labelled board, is this wide; the window holds it whole
// beside the page's margins and the vertical scroll bar.
constexpr int kWidestPicture = 640;
constexpr int kViewerHeight = 520;
// Keeps the text off the window's edges.
constexpr qreal kPageMargin = 12;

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
    : QTextBrowser(parent), prompts_(prompts), folders_(std::move(folders)) {
    installHelpAccessibility();
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowFlag(Qt::Window);
    setWindowTitle(tr("Dust Deal Help"));
    const int pageWidth = kWidestPicture + 2 * static_cast<int>(kPageMargin);
    resize(pageWidth + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * frameWidth(),
           kViewerHeight);
    setOpenExternalLinks(true);
}

// The bar lies in a margin above the page, so the viewer stays one text browser. It is built
// when the help is first shown, so that the program's start does not pay for it.
void HelpViewer::buildNavigation() {
    navigation_ = new QToolBar(this);
    navigation_->setObjectName(QStringLiteral("HelpNavigation"));
    navigation_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    back_ = addNavigation(tr("Back"), QStyle::SP_ArrowBack, QKeySequence::Back);
    forward_ = addNavigation(tr("Forward"), QStyle::SP_ArrowForward, QKeySequence::Forward);
    home_ = addNavigation(tr("Home"), QStyle::SP_DirHomeIcon, QKeySequence(Qt::ALT | Qt::Key_Home));
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QAction::triggered, this, &QTextBrowser::backward);
    connect(forward_, &QAction::triggered, this, &HelpViewer::goForward);
    connect(home_, &QAction::triggered, this, [this] { showContext(kContentsContext); });
    connect(this, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(this, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);

    auto* closeAction = new QAction(this);
    closeAction->setShortcut(Qt::Key_Escape);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    addAction(closeAction);
    setViewportMargins(0, navigation_->sizeHint().height(), 0, 0);
    const QRect frame = contentsRect();
    navigation_->setGeometry(frame.left(), frame.top(), frame.width(),
                             navigation_->sizeHint().height());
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

// The browser brings a page back at the place it kept for it, which for a topic reached through
// its anchor is the top of the file, where Contents stands: the topic's anchor says where it is.
void HelpViewer::goForward() {
    forward();
    const QString topic = source().fragment();
    if (!topic.isEmpty()) {
        scrollToAnchor(topic);
    }
}

// A picture missing from the help's folder would show as a placeholder blown up to its size.
QVariant HelpViewer::loadResource(int type, const QUrl& name) {
    QVariant resource = QTextBrowser::loadResource(type, name);
    if (type == QTextDocument::HtmlResource && name.isLocalFile()) {
        const QDir folder = QFileInfo(name.toLocalFile()).dir();
        return withMissingPicturesAsText(QString::fromUtf8(resource.toByteArray()), folder);
    }
    return resource;
}

// Every page keeps its margin, and none opens scrolled sideways.
void HelpViewer::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    QTextBrowser::doSetSource(name, type);
    document()->setDocumentMargin(kPageMargin);
    horizontalScrollBar()->setValue(0);
}

void HelpViewer::resizeEvent(QResizeEvent* event) {
    QTextBrowser::resizeEvent(event);
    if (navigation_ == nullptr) {
        return;
    }
    const QRect frame = contentsRect();
    navigation_->setGeometry(frame.left(), frame.top(), frame.width(),
                             navigation_->sizeHint().height());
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
    setSource(topic, QTextDocument::HtmlResource);
    show();
    raise();
    activateWindow();
    return true;
}

}  // namespace dd
