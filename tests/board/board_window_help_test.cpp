// SPDX-License-Identifier: MIT
// The help viewer: the help file found by its search order, opened at a topic, or reported missing.

#include "board_window_fixture.h"
#include "help_browser.h"
#include "help_viewer.h"
#include "recorded_accessible_events.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolBar>
#include <QUrl>

#include <algorithm>

namespace dd::test {
namespace {

class HelpViewerTest : public ::testing::Test {
protected:
    void copyHelpInto(const QTemporaryDir& dir) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(DUSTDEAL_SOURCE_HELP_FILE),
                                dir.filePath(QString::fromLatin1(kHelpFileName))));
    }

    void copyPictureInto(const QTemporaryDir& dir) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(DUSTDEAL_SOURCE_HELP_PICTURE),
                                dir.filePath(QStringLiteral("help_board.png"))));
    }

    QTemporaryDir first;
    QTemporaryDir second;
    ScriptedPrompts prompts;
};

TEST_F(HelpViewerTest, AMissingHelpFileIsReportedAndNothingOpens) {
    HelpViewer viewer(prompts, {first.path(), second.path()});

    EXPECT_FALSE(viewer.showContext(301));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, ScriptedPrompts::Kind::Error);
    EXPECT_TRUE(prompts.shown[0].text.contains(QStringLiteral("dustdeal.hlp")));
    EXPECT_TRUE(prompts.shown[0].text.contains(second.path()));
    EXPECT_FALSE(viewer.isVisible());
}

TEST_F(HelpViewerTest, FindsTheFileInTheFirstFolderThatHoldsIt) {
    copyHelpInto(second);
    HelpViewer viewer(prompts, {first.path(), second.path()});
    EXPECT_EQ(viewer.findHelpFile(), second.filePath(QStringLiteral("dustdeal.hlp")));

    copyHelpInto(first);
    EXPECT_EQ(viewer.findHelpFile(), first.filePath(QStringLiteral("dustdeal.hlp")));
}

TEST_F(HelpViewerTest, OpensTheHelpFileAsHtmlAtTheContentsTopic) {
    copyHelpInto(first);
    HelpViewer viewer(prompts, {first.path()});

    ASSERT_TRUE(viewer.showContext(301));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.page()->source().fragment(), QStringLiteral("301"));
    EXPECT_EQ(viewer.page()->documentTitle(), QStringLiteral("Dust Deal Help"));
    EXPECT_TRUE(viewer.page()->toPlainText().contains(QStringLiteral("soda")));
    EXPECT_FALSE(viewer.page()->toPlainText().contains(QStringLiteral("<h1>")));
}

// The newcomer's topic comes first in Contents: the goal, the labelled board, a first deal, the
// words of the game, and that only File, Exit saves.
TEST_F(HelpViewerTest, ANewcomersTopicLeadsTheContentsWithItsPictureAndWords) {
    copyHelpInto(first);
    copyPictureInto(first);
    HelpViewer viewer(prompts, {first.path()});
    ASSERT_TRUE(viewer.showContext(301));
    const QString contents = viewer.page()->toHtml();
    EXPECT_LT(contents.indexOf(QStringLiteral("#313")), contents.indexOf(QStringLiteral("#302")));

    ASSERT_TRUE(viewer.showContext(313));
    const QString text = viewer.page()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("File, Exit saves; any other close asks.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Your first deal, step by step")));
    for (const char* word : {"Checks", "Soda", "Turn", "Hock", "Split", "Copper", "Case keeper",
                             "Collect", "Maintain", "Parlee"}) {
        EXPECT_TRUE(text.contains(QStringLiteral("\n%1\n").arg(QLatin1String(word))))
            << word << " is not in the words of the game";
    }
    const QVariant picture = viewer.page()->loadResource(QTextDocument::ImageResource,
                                                         QUrl(QStringLiteral("help_board.png")));
    EXPECT_FALSE(qvariant_cast<QImage>(picture).isNull() && picture.toByteArray().isEmpty())
        << "the board's picture does not load beside the help file";
}

// Readers find a window, and in it the page as a read-only document they read line by line as
// it shows, and walk and select in.
TEST_F(HelpViewerTest, ReadersSeeAWindowWithTheHelpAsADocumentOfLines) {
    copyHelpInto(first);
    HelpViewer viewer(prompts, {first.path()});
    ASSERT_TRUE(viewer.showContext(301));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    HelpBrowser& page = *viewer.page();

    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&viewer);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Dust Deal Help"));
    QAccessibleInterface* document = nullptr;
    for (int i = 0; i < window->childCount(); ++i) {
        if (window->child(i)->role() == QAccessible::Document) {
            document = window->child(i);
        }
    }
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->object(), &page);
    EXPECT_TRUE(document->state().readOnly);
    QAccessibleTextInterface* text = document->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), page.toPlainText().size());

    // The caret stands at the topic's heading, a line of its own.
    int start = -1;
    int end = -1;
    EXPECT_EQ(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end),
              QStringLiteral("Dust Deal\n"));
    // Readers build a line from its runs of attributes: each character stands in one.
    text->attributes(3, &start, &end);
    EXPECT_LE(start, 3);
    EXPECT_GT(end, 3);
    // A paragraph reads as the lines the window shows, each ending where the next begins.
    const QString all = text->text(0, text->characterCount());
    const int paragraph = static_cast<int>(all.indexOf(QStringLiteral("Dust Deal is a table")));
    const QString firstLine =
        text->textAtOffset(paragraph + 3, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(start, paragraph);
    EXPECT_TRUE(all.mid(paragraph).startsWith(firstLine));
    EXPECT_FALSE(firstLine.contains(QLatin1Char('\n'))) << "a whole paragraph as one line";
    int nextStart = -1;
    int nextEnd = -1;
    const QString secondLine =
        text->textAfterOffset(paragraph, QAccessible::LineBoundary, &nextStart, &nextEnd);
    EXPECT_EQ(nextStart, end);
    EXPECT_EQ(text->textBeforeOffset(nextStart, QAccessible::LineBoundary, &start, &end),
              firstLine);
    EXPECT_EQ(all.mid(nextStart, secondLine.size()), secondLine);

    const int keys = static_cast<int>(all.indexOf(QStringLiteral("Keys")));
    ASSERT_GE(keys, 0);
    text->setSelection(0, keys, keys + 4);
    EXPECT_EQ(page.textCursor().selectedText(), QStringLiteral("Keys"));
    text->selection(0, &start, &end);
    EXPECT_EQ(start, keys);
    EXPECT_EQ(end, keys + 4);
}

// The page has the focus, with its caret at the topic's heading; the arrows move the caret.
// Tab selects a link, which readers are told has the focus, as a link; an arrow off it gives them
// the page back before its caret moves. Enter follows the link, and readers are given the page
// at the new topic's heading. Back, Forward and Home say the topic in the spoken note, and
// readers are not told of the caret's steps to it (Orca reads Alt+Left's as a step left: the
// letter there). Esc closes. The keys act through the window's shortcuts, as a player's do.
TEST_F(HelpViewerTest, TheKeysWalkThePageItsLinksAndTopicsAndReadersHearWhere) {
    copyHelpInto(first);
    const RecordedAccessibleEvents recorder;
    HelpViewer viewer(prompts, {first.path()});
    ASSERT_TRUE(viewer.showContext(301));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    // The offscreen platform leaves the window inactive.
    QApplication::setActiveWindow(&viewer);
    HelpBrowser& page = *viewer.page();
    EXPECT_TRUE(page.hasFocus());
    EXPECT_EQ(page.textCursor().block().text(), QStringLiteral("Dust Deal"));
    EXPECT_FALSE(viewer.backAction()->isEnabled());
    EXPECT_FALSE(viewer.forwardAction()->isEnabled());
    EXPECT_TRUE(viewer.navigationBar()->isVisible());
    EXPECT_GE(page.geometry().top(), viewer.navigationBar()->geometry().bottom());
    QAccessibleInterface* document = QAccessible::queryAccessibleInterface(&page);
    const auto said = [&] { return viewer.spokenNote().lastSaid(); };
    const auto& events = recorder.events();
    // The place of the last event of the type about the page, or -1.
    const auto lastAboutPage = [&](QAccessible::Event type) {
        for (auto index = static_cast<std::ptrdiff_t>(events.size()) - 1; index >= 0; --index) {
            const auto& event = events[static_cast<std::size_t>(index)];
            if (event.type == type && event.object == &page && event.child < 0) {
                return index;
            }
        }
        return std::ptrdiff_t{-1};
    };
    const auto focusedLink = [&]() -> QAccessibleInterface* {
        const auto* focus = recorder.last(QAccessible::Focus);
        return focus != nullptr ? QAccessible::accessibleInterface(focus->target) : nullptr;
    };

    auto caretTold = lastAboutPage(QAccessible::TextCaretMoved);
    QTest::keyClick(&page, Qt::Key_Down);
    EXPECT_TRUE(page.textCursor().block().text().startsWith(QStringLiteral("Dust Deal is")));
    EXPECT_GT(lastAboutPage(QAccessible::TextCaretMoved), caretTold) << "the reader's to tell";
    QTest::keyClick(&page, Qt::Key_Tab);
    EXPECT_EQ(page.textCursor().selectedText(), QStringLiteral("New to faro? Start here"));
    QAccessibleInterface* link = focusedLink();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name), QStringLiteral("New to faro? Start here"));
    EXPECT_TRUE(link->state().focused);
    EXPECT_FALSE(document->state().focused);
    EXPECT_EQ(link->parent(), document);
    EXPECT_EQ(document->child(document->indexOfChild(link)), link);

    // What readers are told first of the page after the key.
    const auto firstAboutPage = [&](Qt::Key key) {
        const std::size_t before = events.size();
        QTest::keyClick(&page, key);
        for (std::size_t index = before; index < events.size(); ++index) {
            if (events[index].object == &page && events[index].child < 0) {
                return events[index].type;
            }
        }
        return QAccessible::InvalidEvent;
    };
    EXPECT_EQ(firstAboutPage(Qt::Key_Down), QAccessible::Focus) << "then its caret";
    EXPECT_GT(lastAboutPage(QAccessible::TextCaretMoved), lastAboutPage(QAccessible::Focus));
    EXPECT_TRUE(document->state().focused);
    // A reader's own "set focus" on the link does what Tab did.
    ASSERT_NE(link->actionInterface(), nullptr);
    link->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(page.textCursor().selectedText(), QStringLiteral("New to faro? Start here"));
    EXPECT_EQ(focusedLink(), link);
    EXPECT_TRUE(link->state().focused);

    const QUrl contents = page.source();
    QTest::keyClick(&page, Qt::Key_Return);
    EXPECT_EQ(page.source().fragment(), QStringLiteral("313"));
    EXPECT_EQ(page.textCursor().block().text(), QStringLiteral("New to faro? Start here"));
    EXPECT_EQ(lastAboutPage(QAccessible::Focus), static_cast<std::ptrdiff_t>(events.size()) - 1)
        << "given back the page, read from its heading";
    EXPECT_TRUE(viewer.backAction()->isEnabled());

    const struct {
        QKeyCombination key;
        const char* topic;
        const char* heading;
    } walks[] = {{Qt::ALT | Qt::Key_Left, "301", "Dust Deal"},
                 {Qt::ALT | Qt::Key_Right, "313", "New to faro? Start here"},
                 {Qt::ALT | Qt::Key_Home, "301", "Dust Deal"}};
    for (const auto& walk : walks) {
        caretTold = lastAboutPage(QAccessible::TextCaretMoved);
        QTest::keyClick(&page, walk.key.key(), walk.key.keyboardModifiers());
        EXPECT_EQ(page.source().fragment(), QLatin1String(walk.topic)) << walk.heading;
        EXPECT_EQ(said(), QLatin1String(walk.heading));
        EXPECT_EQ(page.textCursor().block().text(), QLatin1String(walk.heading));
        EXPECT_EQ(lastAboutPage(QAccessible::TextCaretMoved), caretTold) << walk.heading;
    }
    EXPECT_EQ(page.source(), contents);

    QTest::keyClick(&page, Qt::Key_Escape);
    EXPECT_FALSE(viewer.isVisible());
}

// The page's links are its children in the order they stand; a reader's press follows one.
TEST_F(HelpViewerTest, AReaderPressesALinkOfThePage) {
    copyHelpInto(first);
    HelpViewer viewer(prompts, {first.path()});
    ASSERT_TRUE(viewer.showContext(301));
    QAccessibleInterface* document = QAccessible::queryAccessibleInterface(viewer.page());
    QStringList links;
    QAccessibleInterface* keys = nullptr;
    for (int index = 0; index < document->childCount(); ++index) {
        QAccessibleInterface* child = document->child(index);
        if (child->role() == QAccessible::Link) {
            links << child->text(QAccessible::Name);
            keys = child->text(QAccessible::Name) == QStringLiteral("Keys") ? child : keys;
        }
    }
    ASSERT_GE(links.size(), 3);
    EXPECT_EQ(links.mid(0, 3), (QStringList{QStringLiteral("New to faro? Start here"),
                                            QStringLiteral("New to faro? Start here"),
                                            QStringLiteral("Words of the game")}));
    ASSERT_NE(keys, nullptr);
    EXPECT_TRUE(document->rect().intersects(keys->rect()) || keys->state().offscreen);
    keys->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(viewer.page()->source().fragment(), QStringLiteral("310"));
    EXPECT_EQ(viewer.page()->textCursor().block().text(), QStringLiteral("Keys"));
}

// The labelled picture of the board fits the window whole: no page scrolls sideways, and the
// text keeps off the window's left edge.
TEST_F(HelpViewerTest, ThePictureFitsAndNoPageScrollsSideways) {
    copyHelpInto(first);
    copyPictureInto(first);
    HelpViewer viewer(prompts, {first.path()});
    for (int context : {301, 313, 310}) {
        ASSERT_TRUE(viewer.showContext(context));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
        QApplication::processEvents();
        EXPECT_EQ(viewer.page()->horizontalScrollBar()->maximum(), 0) << context;
        EXPECT_LE(viewer.page()->document()->idealWidth(), viewer.page()->viewport()->width())
            << context;
        EXPECT_GE(viewer.page()->document()->documentMargin(), 8) << context;
    }
}

TEST_F(HelpViewerTest, ReopenedAtATopicItShowsItFromItsStart) {
    copyHelpInto(first);
    copyPictureInto(first);
    HelpViewer fresh(prompts, {first.path()});
    ASSERT_TRUE(fresh.showContext(301));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    const int contentsAt = fresh.page()->verticalScrollBar()->value();
    HelpViewer viewer(prompts, {first.path()});
    ASSERT_TRUE(viewer.showContext(313));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    // As wide as the page could scroll were it wider than the window.
    viewer.resize(400, viewer.height());
    QApplication::processEvents();
    viewer.page()->horizontalScrollBar()->setValue(viewer.page()->horizontalScrollBar()->maximum());
    viewer.page()->verticalScrollBar()->setValue(viewer.page()->verticalScrollBar()->maximum());
    viewer.close();

    ASSERT_TRUE(viewer.showContext(301));
    QApplication::processEvents();
    EXPECT_EQ(viewer.page()->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(viewer.page()->verticalScrollBar()->value(), contentsAt);
}

// Without its picture file the page reads the picture's alternative text where it stood,
// instead of a placeholder blown up to the picture's size.
TEST_F(HelpViewerTest, AMissingPictureReadsAsItsAlternativeText) {
    copyHelpInto(first);
    HelpViewer viewer(prompts, {first.path()});
    ASSERT_TRUE(viewer.showContext(313));
    QApplication::processEvents();

    EXPECT_TRUE(
        viewer.page()->toPlainText().contains(QStringLiteral("The board with its parts numbered")));
    EXPECT_FALSE(viewer.page()->toHtml().contains(QStringLiteral("help_board.png")));
    EXPECT_TRUE(prompts.shown.empty());
}

// F1 on the board is Help, Contents: the viewer opens at Contents, or the missing file is named.
TEST_F(BoardWindowTest, F1OnTheBoardOpensHelpContents) {
    start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&board()));
    QTest::keyClick(control("ButtonTurn"), Qt::Key_F1);

    auto* found = board().findChild<HelpViewer*>(QStringLiteral("HelpViewer"));
    ASSERT_NE(found, nullptr);
    HelpViewer& viewer = *found;
    if (viewer.isVisible()) {
        EXPECT_EQ(viewer.page()->source().fragment(), QStringLiteral("301"));
    } else {
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_TRUE(prompts.shown[0].text.contains(QStringLiteral("dustdeal.hlp")));
    }
}

TEST(HelpViewerFolders, LookBesideTheProgramThenInTheDataFolder) {
    const QStringList folders = HelpViewer::defaultFolders();
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(folders[0], QCoreApplication::applicationDirPath());
    EXPECT_TRUE(folders[1].endsWith(QStringLiteral("/dustdeal")));
}

}  // namespace
}  // namespace dd::test
