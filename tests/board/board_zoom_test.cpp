// SPDX-License-Identifier: MIT
// The real board at 2x and 3x, at the device pixel ratio of its run (QT_SCALE_FACTOR 1 or 2):
// every picture is its picture at 1x blown up with nearest-neighbour sampling, clicks and screen
// readers meet the spots where they are drawn, the window's normal size and the texts grow, and
// the factor comes back from the settings file.

#include "board_canvas.h"
#include "board_layout.h"
#include "board_play_fixture.h"
#include "image_library.h"

#include <QAccessible>
#include <QAction>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>
#include <functional>
#include <utility>

namespace dd::test {
namespace {

// Read at each call, because the same tests run at ratio 1 and at ratio 2.
qreal ratio() {
    return qApp->devicePixelRatio();
}

// The canvas as the screen shows it, in device pixels.
QImage screen(FormBoard& board) {
    // Both sides of the later comparisons need one pixel format, since images of different formats
    // never compare equal. RGB32 also leaves the alpha channel out of it.
    return board.canvas().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Turns a place at 1x into device pixels of the zoomed board. At zoom 3 and ratio 2, a place at
// (10, 20) of 30 x 40 becomes (60, 120) of 180 x 240.
QRect deviceRect(const QRect& place, int zoom) {
    return {place.topLeft() * zoom * ratio(), place.size() * zoom * ratio()};
}

// Written out pixel by pixel, so that the test does not trust the scaler it checks.
QImage blownUp(const QImage& picture, int factor) {
    QImage large(picture.size() * factor, QImage::Format_RGB32);
    for (int y = 0; y < large.height(); ++y) {
        for (int x = 0; x < large.width(); ++x) {
            // The integer division repeats each source pixel over a block: at factor 3, columns 0
            // to 2 read source column 0 and columns 3 to 5 read column 1.
            large.setPixel(x, y, picture.pixel(x / factor, y / factor));
        }
    }
    return large;
}

// Seats the players of two sections, so that there is a second stack to click on, and adds helpers
// that work in the canvas's zoomed coordinates.
class BoardZoomTest : public BoardPlayTest {
protected:
    void SetUp() override { startWith("[Anvil]\ndrunk=1\n[Harness]\ndrunk=1\n"); }

    BoardCanvas& canvas() { return board().canvas(); }
    QAction* item(int factor) {
        // The items are found by names built from the factor, so 3 gives "ItemZoom3". The
        // temporary byte array lives until the call returns, which keeps the pointer from
        // constData() valid for the lookup.
        return control<QAction>(QStringLiteral("ItemZoom%1").arg(factor).toLatin1().constData());
    }

    // What is drawn over these pictures, texts and the ring, is drawn anew at every size.
    void hideDrawings() {
        // Text is rendered at its larger size and not magnified, so any label or ring overlapping
        // a picture would make the pixel comparison fail. Hide them before taking the 1x
        // reference, or the two grabs would differ.
        for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
            board().spotDisplay().amount(spot)->hide();
        }
        for (Seat seat = 0; seat < kSeatCount; ++seat) {
            board().spotDisplay().stackLabel(seat)->hide();
        }
        control("Shapehilite")->hide();
    }

    // The point is in zoomed canvas coordinates. The click goes to whichever child lies there, as
    // a user's would, and is mapped into that child's own coordinates, which are the ones
    // mouseClick expects.
    void clickAt(QPoint point) {
        QWidget* hit = canvas().childAt(point);
        ASSERT_NE(hit, nullptr);
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&canvas(), point));
    }
};

TEST_F(BoardZoomTest, EveryPictureIsItsPictureAtOneXBlownUp) {
    // These inputs come before the reference is taken, so that the pictures compared include a
    // plain bet on coin 0 and one made on coin 26 after the copper button.
    keyClick(Qt::Key_D);
    clickCoin(0);
    board().ButtonCopperClick();
    clickCoin(26);
    hideDrawings();
    const char* pictures[] = {"icarda",      "icard7",      "icardk",      "hicardImage",
                              "ImageCase",   "ImagePlayer", "ImageBanker", "ImageBoxnw",
                              "ImageBoxse",  "coin0",       "coin26",      "coin13",
                              "ImageCheck0", "ImageCheck1"};
    // One reference at 1x serves both zooms, so nothing on the board may change between here and
    // the end of the loop except the factor.
    const QImage normal = screen(board());
    for (const int zoom : {2, 3}) {
        canvas().setZoom(zoom);
        // Lets the pending layout and paint events run before the canvas is grabbed.
        QApplication::processEvents();
        const QImage zoomed = screen(board());
        for (const char* name : pictures) {
            // The place is the one at 1x even while the board is zoomed, as the next check shows
            // by multiplying it with the factor.
            const QRect place = boardPlace(*control(name));
            EXPECT_EQ(control(name)->geometry(), QRect(place.topLeft() * zoom, place.size() * zoom))
                << name;
            // Both sides have the same size in device pixels. At ratio 2 and zoom 3, a picture 40
            // wide is cut 240 wide from the zoomed grab, and 80 wide from the normal one before it
            // is blown up by 3.
            EXPECT_TRUE(zoomed.copy(deviceRect(place, zoom)) ==
                        blownUp(normal.copy(deviceRect(place, 1)), zoom))
                << name << " at " << zoom << "x is not its 1x picture blown up";
        }
    }
}

// The buttons' frames are the style's; their glyphs are art, each pixel a block, where the
// glyph lies at 1x.
TEST_F(BoardZoomTest, TheButtonsGlyphsAreTheirArtBlownUpInTheMiddle) {
    // The pixel blocks need a whole number, and the ratios of these runs are whole, so rounding
    // loses nothing.
    const int factor = qRound(ratio());
    for (const int zoom : {2, 3}) {
        canvas().setZoom(zoom);
        QApplication::processEvents();
        const QImage zoomed = screen(board());
        for (const auto& [name, art] :
             {std::pair{"ButtonTurn", "playbut"}, std::pair{"ButtonPlace", "placebut"},
              std::pair{"ButtonCopper", "copperbut"}}) {
            // ARGB32 keeps the alpha channel, which decides below which pixels can be compared.
            const QImage glyph = ImageLibrary::image(QString::fromLatin1(art))
                                     .convertToFormat(QImage::Format_ARGB32);
            const QRect button = boardPlace(*control(name));
            // The device pixels that one pixel of the art covers in each direction: at ratio 2 and
            // zoom 3 a block is 6 x 6.
            const int block = factor * zoom;
            // The glyph is centred at 1x and only then scaled. For a glyph 24 wide in a button 37
            // wide, the offset is 13 / 2 = 6, which is 18 at 3x, whereas centring at 3x would give
            // (111 - 72) / 2 = 19 and shift the art off its grid.
            const QPoint topLeft =
                (button.topLeft() + QPoint((button.width() - glyph.width()) / 2,
                                           (button.height() - glyph.height()) / 2)) *
                block;
            int wrong = 0;
            for (int y = 0; y < glyph.height() * block; ++y) {
                for (int x = 0; x < glyph.width() * block; ++x) {
                    const QRgb pixel = glyph.pixel(x / block, y / block);
                    // Only fully opaque pixels are compared, since through the others the button's
                    // own face shows, which the style draws. Counting gives one message for each
                    // button instead of one for each pixel.
                    wrong += qAlpha(pixel) == 255 && zoomed.pixel(topLeft + QPoint(x, y)) != pixel;
                }
            }
            EXPECT_EQ(wrong, 0) << name << " at " << zoom << "x";
        }
    }
}

// Over overlapping coins the one drawn on top takes the click, as at 1x.
TEST_F(BoardZoomTest, AClickLandsOnTheSpotDrawnThereAndReadersFindItThere) {
    canvas().setZoom(2);
    QApplication::processEvents();
    for (const SpotIndex spot : {SpotIndex{0}, SpotIndex{13}, SpotIndex{19}, SpotIndex{53}}) {
        const geometry::Box coin = geometry::coinBox(spot);
        // The middle is worked out at 1x and then doubled: a coin at 100 that is 45 wide is
        // clicked at 2 * (100 + 22) = 244.
        const QPoint drawn(2 * (coin.left + coin.width / 2), 2 * (coin.top + coin.height / 2));
        clickAt(drawn);
        // The bet must be on exactly this spot. A hit test still working at 1x would put it
        // elsewhere or nowhere.
        EXPECT_EQ(ledger().Bets[0][spot], 2) << "spot " << int(spot);

        QAccessibleInterface* reader =
            QAccessible::queryAccessibleInterface(board().spotDisplay().coin(spot));
        ASSERT_NE(reader, nullptr);
        // Accessibility rectangles are in screen coordinates, so the doubled corner is mapped from
        // the canvas while the size is only doubled.
        EXPECT_EQ(reader->rect(), QRect(canvas().mapToGlobal(QPoint(2 * coin.left, 2 * coin.top)),
                                        QSize(2 * coin.width, 2 * coin.height)))
            << "spot " << int(spot);
    }
    const geometry::Box stack = geometry::stackImageBox(1);
    // Four pixels inside the zoomed corner, which is two at 1x. The bets above went to seat 0, so
    // seat 1 becomes current only through this click.
    clickAt(QPoint(2 * stack.left + 4, 2 * stack.top + 4));
    EXPECT_EQ(board().table().state().CurrentSeat, 1);
}

// Each mode's cursor, over the client area and its pictures.
TEST_F(BoardZoomTest, TheCursorGrowsWithTheBoardAndPointsWithTheSamePixel) {
    const QWidget* surface = board().clientArea()->viewport();
    const QCursor normal = surface->cursor();
    const QImage picture = normal.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    canvas().setZoom(3);
    QCursor zoomed = surface->cursor();
    // The hot spot is scaled with the picture, or the cursor would point beside the pixel it
    // points with at 1x: a hot spot at (4, 7) has to move to (12, 21).
    EXPECT_EQ(zoomed.hotSpot(), normal.hotSpot() * 3);
    // The ratio stays as it was, so three times the pixels really look three times as large. A
    // ratio raised along with them would give a sharper cursor of the old size.
    EXPECT_EQ(zoomed.pixmap().devicePixelRatio(), normal.pixmap().devicePixelRatio());
    const QImage large = zoomed.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    // The loop reads picture at x / 3 and y / 3, which stays in range only if the large image is
    // exactly three times the small one.
    ASSERT_EQ(large.size(), picture.size() * 3);
    int wrong = 0;
    for (int y = 0; y < large.height(); ++y) {
        for (int x = 0; x < large.width(); ++x) {
            wrong += large.pixel(x, y) != picture.pixel(x / 3, y / 3);
        }
    }
    EXPECT_EQ(wrong, 0);

    // Changing the mode sets another cursor while the board is zoomed. It must arrive at 3x as
    // well, and must shrink again with the board afterwards.
    board().ButtonCopperClick();
    zoomed = surface->cursor();
    EXPECT_EQ(zoomed.pixmap().size(), picture.size() * 3) << "the copper cursor at 3x too";
    canvas().setZoom(1);
    EXPECT_EQ(surface->cursor().pixmap().size(), picture.size());
}

TEST_F(BoardZoomTest, TheFocusRingsAndTheTextsGrowWithTheBoard) {
    canvas().setZoom(3);
    QApplication::processEvents();
    // Focus is put on the copper button first, so that one Tab goes on to coin 0, and it goes
    // there by the keyboard, with the ring showing.
    control("ButtonCopper")->setFocus();
    keyClick(Qt::Key_Tab);
    QWidget* ring = control("SpotFocusRing");
    ASSERT_TRUE(ring->isVisible());
    const QRect coin = board().spotDisplay().coin(0)->geometry();
    // The margin is the one at 1x and is scaled too. At 3x the ring lies 12 pixels outside the
    // coin on each side, which makes it 24 wider and 24 higher.
    constexpr int kRingMargin = 4;
    EXPECT_EQ(ring->geometry(),
              coin.adjusted(-3 * kRingMargin, -3 * kRingMargin, 3 * kRingMargin, 3 * kRingMargin));
    // The texts are 11 pixels high at 1x, so 33 here and 22 at 2x.
    EXPECT_EQ(control("LabelCopper")->font().pixelSize(), 33);
    EXPECT_EQ(board().spotDisplay().stackLabel(0)->font().pixelSize(), 33);
    EXPECT_EQ(control<QPlainTextEdit>("MemoLog")->font().pixelSize(), 33);
    // An amount first shown at this zoom grows as those made before it.
    QLabel* amount = board().spotDisplay().amount(5);
    EXPECT_EQ(amount->font().pixelSize(), 33);
    EXPECT_EQ(amount->geometry().size(), board().spotDisplay().stackLabel(0)->geometry().size());

    canvas().setZoom(1);
    EXPECT_EQ(control("LabelCopper")->font().pixelSize(), 11);
    EXPECT_EQ(control<QPlainTextEdit>("MemoLog")->font().pixelSize(), 11);
    EXPECT_EQ(amount->font().pixelSize(), 11);
    // Going from 3x by way of 1x to 2x must give 22, so a size follows from the factor alone and
    // rounding or repeated scaling does not pile up.
    canvas().setZoom(2);
    EXPECT_EQ(amount->font().pixelSize(), 22);
}

// The normal size grows with the board, up to the screen's room, past which the board scrolls:
// at ratio 2 the test's screen of 1920 x 1200 has no room for 2x.
TEST_F(BoardZoomTest, AWindowAtItsNormalSizeKeepsToItAndALargerOneKeepsItsSize) {
    const QSize normal = board().size();
    canvas().setZoom(2);
    QApplication::processEvents();
    // At its normal size the window is also at its minimum, so the minimum has to move with the
    // factor or the window could not shrink back below.
    EXPECT_EQ(board().minimumSize(), board().size());
    EXPECT_GT(board().width(), normal.width());
    // The available geometry leaves out what the desktop keeps for itself, such as panels, and is
    // in logical pixels, so at ratio 2 it has half as many in each direction.
    const QSize room = board().screen()->availableGeometry().size();
    EXPECT_LE(board().width(), room.width());
    EXPECT_LE(board().height(), room.height());
    // The scrolled board keeps its full size, 2 x 640 by 2 x 396, even where the window had to
    // stop at the screen's edge. The difference is what scrolls.
    EXPECT_EQ(board().clientArea()->widget()->minimumSize(), QSize(1280, 792));
    canvas().setZoom(3);
    QApplication::processEvents();
    // The frame geometry is used because it includes the title bar and borders, which must stay on
    // the screen too.
    EXPECT_TRUE(board().screen()->availableGeometry().contains(board().frameGeometry()))
        << "grown past the screen's edge";
    canvas().setZoom(1);
    QApplication::processEvents();
    EXPECT_EQ(board().size(), normal);

    // A size that is not the normal one counts as chosen by the user. Only the size after coming
    // back to 1x is checked, not the one in between.
    const QSize large(1100, 900);
    board().resize(large);
    canvas().setZoom(2);
    canvas().setZoom(1);
    QApplication::processEvents();
    EXPECT_EQ(board().size(), large);
}

TEST_F(BoardZoomTest, TheItemsAndKeysSetTheFactorAndTheItemsFollowIt) {
    // The steps build on each other: each starts from the factor the one before left, so their
    // order cannot be changed freely. The repeated "Ctrl++" at 3x and "Ctrl+-" at 1x show that the
    // factor stops at both ends.
    const struct {
        const char* way;
        std::function<void()> give;
        int factor;
    } steps[] = {
        {"Ctrl+=", [this] { keyClick(Qt::Key_Equal, Qt::ControlModifier); }, 2},
        {"Ctrl++", [this] { keyClick(Qt::Key_Plus, Qt::ControlModifier); }, 3},
        {"Ctrl++ at 3x", [this] { keyClick(Qt::Key_Plus, Qt::ControlModifier); }, 3},
        {"Ctrl+-", [this] { keyClick(Qt::Key_Minus, Qt::ControlModifier); }, 2},
        {"Ctrl+0", [this] { keyClick(Qt::Key_0, Qt::ControlModifier); }, 1},
        {"Ctrl+- at 1x", [this] { keyClick(Qt::Key_Minus, Qt::ControlModifier); }, 1},
        {"View, Zoom, 3x", [this] { item(3)->trigger(); }, 3},
        {"View, Zoom, 1x", [this] { item(1)->trigger(); }, 1},
        {"View, Zoom, Zoom In", [this] { clickMenu("ItemZoomIn"); }, 2},
    };
    for (const auto& step : steps) {
        step.give();
        EXPECT_EQ(canvas().zoom(), step.factor) << step.way;
        for (int factor = 1; factor <= 3; ++factor) {
            // Exactly one of the three items is checked after each step, whether the factor came
            // from a key, from that item or from Zoom In.
            EXPECT_EQ(item(factor)->isChecked(), factor == step.factor) << step.way;
        }
        // At 3x there is no further in and at 1x no further out, so the matching item is disabled
        // there.
        EXPECT_EQ(control<QAction>("ItemZoomIn")->isEnabled(), step.factor < 3) << step.way;
        EXPECT_EQ(control<QAction>("ItemZoomOut")->isEnabled(), step.factor > 1) << step.way;
    }
    EXPECT_TRUE(std::ranges::all_of(ledger().Bets[0], [](auto bet) { return bet == 0; }))
        << "no key reached the table";
}

TEST_F(BoardZoomTest, TheFactorIsSavedAtExitAndComesBackAtTheNextStart) {
    item(3)->trigger();
    clickMenu("Exit1");
    EXPECT_NE(readSettings().find("[View]\nzoom=3\n"), std::string::npos) << readSettings();

    // The first program is destroyed before the second starts, so the factor can only come back
    // through the settings file.
    program.reset();
    start();
    EXPECT_EQ(canvas().zoom(), 3);
    EXPECT_TRUE(item(3)->isChecked());
    // This is (440, 328) and 37 x 37 at 1x, times three: the layout already has the saved factor
    // after start-up, not just the menu item.
    EXPECT_EQ(control("ButtonTurn")->geometry(), QRect(1320, 984, 111, 111));
}

}  // namespace
}  // namespace dd::test
