// SPDX-License-Identifier: MIT
// The real board at the device pixel ratio of its run (QT_SCALE_FACTOR 1.5, 2 or 3): every
// picture reaches the screen as its art blown up by the whole factor, each art pixel a solid
// block, centred where the ratio is not whole; the cursors are drawn at that factor.

#include "board_window_fixture.h"
#include "case_keeper.h"
#include "cursor_table.h"
#include "image_library.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include <optional>
#include <set>

namespace dd::test {
namespace {

qreal ratio() {
    return qApp->devicePixelRatio();
}

int factor() {
    return ImageLibrary::artScale(ratio());
}

// The art enlarged with nearest-neighbour sampling: what the screen must show.
QImage blownUp(const QImage& art) {
    return art.convertToFormat(QImage::Format_ARGB32)
        .scaled(art.size() * factor(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The canvas as the screen shows it, in device pixels.
QImage screen(FormBoard& board) {
    return board.clientArea()->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// True when the art's opaque pixels lie at the offset in the screen, each exactly.
bool shownAt(const QImage& screen, const QImage& art, QPoint offset) {
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            const QRgb pixel = art.pixel(x, y);
            if (qAlpha(pixel) == 255 && screen.pixel(offset + QPoint(x, y)) != pixel) {
                return false;
            }
        }
    }
    return true;
}

// Where, inside the control's rectangle on the screen, the blown-up art is shown pixel for
// pixel; nothing when it is not (smoothed, scaled by another factor, or cut off).
std::optional<QPoint> findArt(const QImage& screen, const QRect& control, const QImage& art) {
    const QImage expected = blownUp(art);
    const QRect device(control.topLeft() * ratio(), control.size() * ratio());
    for (int y = device.top(); y + expected.height() <= device.bottom() + 2; ++y) {
        for (int x = device.left(); x + expected.width() <= device.right() + 2; ++x) {
            if (shownAt(screen, expected, {x, y})) {
                return QPoint(x, y) - device.topLeft();
            }
        }
    }
    return std::nullopt;
}

// Where the ratio is whole the art fills its control; otherwise it sits in the middle.
void expectCentred(QPoint offset, const QSize& control, const QSize& art) {
    const QSize margin = control * ratio() - art * factor();
    EXPECT_NEAR(offset.x(), margin.width() / 2.0, 1.0);
    EXPECT_NEAR(offset.y(), margin.height() / 2.0, 1.0);
}

std::set<QRgb> colours(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours;
}

class BoardHiDpiTest : public BoardWindowTest {
protected:
    void SetUp() override {
        ASSERT_GT(ratio(), 1.0) << "run with QT_SCALE_FACTOR above 1";
        start();
    }

    // The texts and spots that lie over pictures would hide the pixels compared.
    void hideOverlays(bool coins) {
        for (int spot = 0; spot < kSpotCount; ++spot) {
            control(QStringLiteral("amount%1").arg(spot).toLatin1().constData())->hide();
            if (coins) {
                control(QStringLiteral("coin%1").arg(spot).toLatin1().constData())->hide();
            }
        }
        control("LabelCheck0")->hide();
        control("Shapehilite")->hide();
    }

    void expectArtIn(const char* controlName, const QImage& art) {
        const QRect place = control(controlName)->geometry();
        const std::optional<QPoint> offset = findArt(screen(board()), place, art);
        ASSERT_TRUE(offset.has_value())
            << controlName << " is not its art blown up " << factor() << " times";
        expectCentred(*offset, place.size(), art.size());
    }
};

TEST_F(BoardHiDpiTest, CaseKeeperIsItsPictureBlownUpWithItsColoursAlone) {
    QWidget canvas;
    CaseKeeper reference(&canvas, ImageLibrary::image(QStringLiteral("case")));
    reference.DrawCaseKeeper(board().table().state().CaseCounts);
    expectArtIn("ImageCase", reference.picture());

    const QRect place = control("ImageCase")->geometry();
    const QImage shown =
        screen(board()).copy(QRect(place.topLeft() * ratio(), place.size() * ratio()));
    const QImage inner = shown.copy(shown.rect().adjusted(4, 4, -4, -4));
    EXPECT_LE(colours(inner).size(), colours(reference.picture()).size() + 1);
}

TEST_F(BoardHiDpiTest, CardsHighCardAndDealingBoxAreTheirArtBlownUp) {
    hideOverlays(true);
    expectArtIn("icarda", ImageLibrary::image(QStringLiteral("card0")));
    expectArtIn("icardk", ImageLibrary::image(QStringLiteral("card12")));
    expectArtIn("hicardImage", ImageLibrary::image(QStringLiteral("hicard")));
    expectArtIn("ImageBoxsw", ImageLibrary::image(QStringLiteral("boxsw")));
}

TEST_F(BoardHiDpiTest, ChecksCoppersAndTheButtonsGlyphsAreTheirArtBlownUp) {
    board().betareaClick(0);
    board().ButtonCopperClick();
    board().betareaClick(0);
    hideOverlays(false);
    expectArtIn("ImageCheck0", ImageLibrary::image(QStringLiteral("check0")));
    expectArtIn("coin0", ImageLibrary::image(QStringLiteral("copper0")));
    expectArtIn("ButtonTurn", ImageLibrary::image(QStringLiteral("playbut")));
    expectArtIn("ButtonCopper", ImageLibrary::image(QStringLiteral("copperbut")));
}

TEST_F(BoardHiDpiTest, CursorsAreDrawnAtTheWholeFactorWithTheirHotSpots) {
    const CursorTable cursors;
    const struct {
        int number;
        const char* art;
        QPoint hotSpot;
    } cases[] = {{5, "coin2", {15, 15}}, {6, "copper2", {15, 15}}, {7, "hand2", {9, 0}}};
    for (const auto& expected : cases) {
        const QCursor& cursor = cursors.cursor(expected.number);
        const QImage art(
            QStringLiteral(":/images/cursors/%1.png").arg(QLatin1String(expected.art)));
        EXPECT_EQ(cursor.pixmap().devicePixelRatio(), factor()) << expected.art;
        EXPECT_EQ(cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32), blownUp(art))
            << expected.art;
        // In the picture's own pixels; the platform multiplies by the factor.
        EXPECT_EQ(cursor.hotSpot(), expected.hotSpot) << expected.art;
    }
}

}  // namespace
}  // namespace dd::test
