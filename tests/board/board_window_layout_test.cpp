// SPDX-License-Identifier: MIT
// The board window's frame, its own controls' places, hints, tab order and cursors.

#include "board_window_fixture.h"
#include "cursor_table.h"
#include "image_library.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>

#include <vector>

namespace dd::test {
namespace {

// A new size reaches the window one round of events after the request, its layout one later.
void settleEvents() {
    QApplication::processEvents();
    QApplication::processEvents();
}

// One control and its expected geometry, which Qt measures in the coordinates of the control's
// parent.
struct PlaceCase {
    const char* name;
    QRect rect;
};

TEST_F(BoardWindowTest, ControlsLieAtTheirPlaces) {
    start();
    // ButtonPull and ButtonPlace share one rectangle on purpose: they lie on top of each other
    // above a single caption. The log pane ends at x 640 (496 + 144), the right edge of the
    // canvas.
    const PlaceCase cases[] = {
        {"ButtonCopper", {344, 328, 37, 37}}, {"ButtonPull", {392, 328, 37, 37}},
        {"ButtonPlace", {392, 328, 37, 37}},  {"ButtonTurn", {440, 328, 37, 37}},
        {"LabelCopper", {338, 368, 52, 16}},  {"LabelPull", {384, 368, 52, 16}},
        {"LabelTurn", {432, 368, 52, 16}},    {"MemoLog", {496, 0, 144, 388}},
    };
    for (const PlaceCase& expected : cases) {
        EXPECT_EQ(control(expected.name)->geometry(), expected.rect) << expected.name;
    }
}

TEST_F(BoardWindowTest, ClientAreaShows498By396OfTheCanvasAtItsScreenPlace) {
    start();
    QScrollArea* area = board().clientArea();

    // The canvas is 142 pixels wider than the view (640 - 498), so the horizontal bar has to show,
    // and only the first 2 pixels of the log pane, which starts at 496, are in view. The heights
    // match at 396, so the window must also have room for the horizontal bar below the view;
    // otherwise a vertical bar would appear.
    EXPECT_EQ(area->widget()->size(), QSize(640, 396));
    EXPECT_EQ(area->viewport()->size(), QSize(498, 396));
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_EQ(board().pos(), QPoint(117, 25));
    EXPECT_TRUE(board().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(board().windowFlags() & Qt::WindowMinimizeButtonHint);
}

// Any size from the normal one up is the window manager's to give: no size step, no maximum.
TEST_F(BoardWindowTest, NormalSizeIsTheMinimumAndNothingElseIsAsked) {
    start();
    const QSize normal = board().size();
    // A widget has no window handle until its native window exists, and the checks below
    // dereference it.
    ASSERT_NE(board().windowHandle(), nullptr);

    EXPECT_EQ(normal.width(), 498);
    EXPECT_EQ(board().minimumSize(), normal);
    EXPECT_EQ(board().maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    // QSize counts as empty when either side is zero or less, which here means that no resize step
    // is set.
    EXPECT_TRUE(board().windowHandle()->sizeIncrement().isEmpty());
    // The widget's minimum must also have reached the QWindow, since that is the object the
    // platform's window manager is told about.
    EXPECT_EQ(board().windowHandle()->minimumSize(), normal);
}

// Whatever the size, the table stays at the top left at its own geometry and the log pane
// takes the rest: from 640 pixels wide the whole of it, with no scroll bar.
TEST_F(BoardWindowTest, TableKeepsItsGeometryWhileTheLogPaneTakesTheRest) {
    start();
    const QSize normal = board().size();
    // Growing by 142 brings the view from 498 to exactly 640 pixels, the first width without a
    // scroll bar. Growing by 60 gives 558, which still scrolls and leaves the pane at 144. Growing
    // by 502 gives 1000, of which the pane takes 1000 - 496 = 504.
    const struct {
        QSize grownBy;
        bool scrolls;
        int logWidth;
    } cases[] = {
        {{0, 0}, true, 144},
        {{60, 40}, true, 144},
        {{142, 0}, false, 144},
        {{502, 300}, false, 504},
    };
    const char* table[] = {"ButtonTurn", "ImageCase", "icarda", "coin53", "Shape1"};
    // Taken before any resize and indexed in step with the names, these rectangles are the
    // reference for every size below.
    std::vector<QRect> tableAtNormal;
    for (const char* name : table) {
        tableAtNormal.push_back(control(name)->geometry());
    }
    for (const auto& size : cases) {
        // Each case grows from the normal size and not from the previous case, so the order of the
        // cases does not matter.
        board().resize(normal + size.grownBy);
        settleEvents();
        QScrollArea* area = board().clientArea();
        // The height the horizontal scroll bar leaves when it goes.
        const int freed = size.scrolls ? 0 : area->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // For example, growing by 60 by 40 keeps the bar and gives a height of 388 + 40 = 428,
        // while 502 by 300 gives 688 plus the height of the bar that went.
        const QRect log(496, 0, size.logWidth, 388 + size.grownBy.height() + freed);
        const QSize shown = area->viewport()->size();
        EXPECT_EQ(area->horizontalScrollBar()->isVisible(), size.scrolls) << shown.width();
        EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << shown.width();
        EXPECT_EQ(control("MemoLog")->geometry(), log) << shown.width();
        // Geometry is relative to the canvas, so a canvas that was scrolled or centred would move
        // the table on screen without changing the rectangles compared below.
        EXPECT_EQ(area->widget()->pos(), QPoint(0, 0)) << shown.width();
        for (std::size_t i = 0; i < std::size(table); ++i) {
            EXPECT_EQ(control(table[i])->geometry(), tableAtNormal[i]) << table[i];
        }
    }
}

TEST_F(BoardWindowTest, MaximisedTheLogPaneShowsAndRestoredTheNormalSizeReturns) {
    start();
    const QSize normal = board().size();
    QWidget* log = control("MemoLog");

    board().showMaximized();
    settleEvents();
    // The maximised size depends on the screen, so only the width that shows the whole canvas is
    // required.
    EXPECT_GE(board().clientArea()->viewport()->width(), 640);
    // The canvas position inside the viewport turns the pane's canvas coordinates into viewport
    // coordinates, so this holds only if no part of the pane is cut off.
    EXPECT_TRUE(board().clientArea()->viewport()->rect().contains(
        log->geometry().translated(board().clientArea()->widget()->pos())));

    board().showNormal();
    settleEvents();
    EXPECT_EQ(board().size(), normal);
    EXPECT_EQ(board().clientArea()->viewport()->size(), QSize(498, 396));
}

// The desktop gets the icon in every size installed, not one 32-pixel picture to scale, and
// each the very picture installed for the menus, though the window enlarges the larger ones
// from the drawn sizes itself.
TEST_F(BoardWindowTest, WindowIconComesInEverySizeInstalled) {
    start();
    // The list comparison also checks the order, smallest size first.
    const QList<QSize> expected{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    EXPECT_EQ(board().windowIcon().availableSizes(), expected);
    for (const QSize& size : expected) {
        // Image comparison takes the pixel format into account, so both pictures are brought to
        // the same one first.
        const QImage shown =
            board().windowIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        // One arg() call fills both places of %1, so size 48 reads from the folder 48x48.
        const QImage installed =
            QImage(QStringLiteral(DUSTDEAL_SOURCE_ICON_FOLDER "/%1x%1/apps/dustdeal.png")
                       .arg(size.width()))
                .convertToFormat(QImage::Format_ARGB32);
        // A file that cannot be loaded gives a null image; stopping here names the size instead of
        // reporting a difference in pixels.
        ASSERT_FALSE(installed.isNull()) << size.width();
        EXPECT_EQ(shown, installed) << size.width();
    }
}

TEST_F(BoardWindowTest, PlaceButtonLiesInFrontOfPullButton) {
    start();
    QWidget* place = control("ButtonPlace");
    QWidget* pull = control("ButtonPull");
    // childAt() passes over hidden children. Unless the Pull button is shown, the Place button
    // could be found merely because nothing competes with it at that point.
    pull->show();

    EXPECT_EQ(place->parentWidget()->childAt(place->geometry().center()), place);
}

TEST_F(BoardWindowTest, ButtonsCarryTheirHintsAndNoCaption) {
    start();
    const std::pair<const char*, const char*> hints[] = {
        {"ButtonTurn", "Play"},
        {"ButtonPlace", "Placing bets"},
        {"ButtonPull", "Pulling bets"},
        {"ButtonCopper", "Copper to bet to lose"},
    };
    for (const auto& [name, hint] : hints) {
        // The visible captions are separate labels below the buttons, so a button itself has an
        // icon and a tool tip but no text.
        auto* button = control<QPushButton>(name);
        EXPECT_EQ(button->toolTip(), QString::fromLatin1(hint)) << name;
        EXPECT_TRUE(button->text().isEmpty()) << name;
        EXPECT_FALSE(button->icon().isNull()) << name;
    }
}

TEST_F(BoardWindowTest, CaptionsUnderlineTheirAccessLetterAndReadWithoutTheAmpersand) {
    start();
    const std::pair<const char*, const char*> captions[] = {
        {"LabelCopper", "Copper"}, {"LabelPull", "Place"}, {"LabelTurn", "Play"}};
    for (const auto& [name, spoken] : captions) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control(name));
        // A widget may have no accessible interface, and the next line dereferences it.
        ASSERT_NE(accessible, nullptr) << name;
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromLatin1(spoken)) << name;
    }
    // The raw text keeps the ampersand that marks C as the access letter, while the accessible
    // name checked above drops it.
    EXPECT_EQ(control<QLabel>("LabelCopper")->text(), QStringLiteral("&Copper"));
}

// The layout is one stop, at the spot that last had the focus (the Ace bet at first), and the
// stacks another, at the current seat's.
TEST_F(BoardWindowTest, TabOrderRunsFromPlayThroughTheButtonsAndTheLayoutToTheLogAndStacks) {
    start();
    // The first name is repeated at the end to prove that the chain closes into a ring. The focus
    // chain also holds hidden widgets, so both the Pull and the Place button are expected,
    // whichever of them is showing.
    const char* order[] = {"ButtonTurn", "ButtonPull", "ButtonPlace", "ButtonCopper",
                           "coin0",      "MemoLog",    "ImageCheck0", "ButtonTurn"};
    QWidget* widget = control(order[0]);
    for (std::size_t i = 1; i < std::size(order); ++i) {
        // The step comes before the test so that the search always leaves the current stop; labels
        // and other widgets that take no focus are passed over.
        do {
            widget = widget->nextInFocusChain();
        } while (widget->focusPolicy() == Qt::NoFocus);
        EXPECT_EQ(widget->objectName(), QString::fromLatin1(order[i]));
    }
}

TEST_F(BoardWindowTest, BoardShowsItsNumberedCursorButButtonsAndLogKeepTheStandardOne) {
    start();
    const CursorTable cursors;
    QWidget* coin = control("coin0");
    ASSERT_EQ(coin->cursor().shape(), Qt::BitmapCursor);
    // The cursors come from two separate tables, so their pictures are compared as images, pixel
    // by pixel.
    EXPECT_EQ(coin->cursor().pixmap().toImage(), cursors.cursor(5).pixmap().toImage());
    EXPECT_EQ(coin->cursor().hotSpot(), cursors.cursor(5).hotSpot());

    // The new number must reach the bets and the case picture alike: both change from cursor 5 to
    // cursor 7.
    board().bettingControls().setCursorNumber(BoardCursor::Pulling);
    EXPECT_EQ(board().bettingControls().cursorNumber(), BoardCursor::Pulling);
    EXPECT_EQ(coin->cursor().pixmap().toImage(), cursors.cursor(7).pixmap().toImage());
    EXPECT_EQ(control("ImageCase")->cursor().pixmap().toImage(),
              cursors.cursor(7).pixmap().toImage());
    // Qt gives a child without a cursor of its own the one of its parent, so these controls must
    // hold the arrow themselves to keep it over a board that shows another.
    for (const char* name :
         {"ButtonTurn", "ButtonPlace", "ButtonPull", "ButtonCopper", "MemoLog"}) {
        EXPECT_EQ(control(name)->cursor().shape(), Qt::ArrowCursor) << name;
    }
}

TEST(CursorTableTest, HoldsTheThreeBoardCursorsOnly) {
    const CursorTable cursors;
    EXPECT_EQ(cursors.made(), 0);
    // A cursor is made when first asked for and then kept, so two requests for number 5 raise the
    // count from 0 to 1 only.
    cursors.cursor(5);
    cursors.cursor(5);
    EXPECT_EQ(cursors.made(), 1);
    for (int number : {5, 6, 7}) {
        EXPECT_TRUE(cursors.contains(number)) << number;
        EXPECT_EQ(cursors.cursor(number).shape(), Qt::BitmapCursor) << number;
    }
    EXPECT_EQ(cursors.cursor(6).pixmap().toImage(),
              ImageLibrary::cursor(QStringLiteral("copper2")).pixmap().toImage());
    // 4 and 8 lie just outside the range 5 to 7. Asking whether a number is held is harmless, but
    // fetching one that is not throws.
    EXPECT_FALSE(cursors.contains(4));
    EXPECT_THROW(cursors.cursor(8), std::out_of_range);
}

}  // namespace
}  // namespace dd::test
