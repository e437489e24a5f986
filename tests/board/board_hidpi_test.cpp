// SPDX-License-Identifier: MIT
// The real board at the device pixel ratio of its run (QT_SCALE_FACTOR 1.25 to 3): every
// picture reaches the screen as the board at one to one blown up, logical pixel x covering the
// device pixels from round(x * ratio) to round((x + 1) * ratio), so each art pixel is a solid
// block and pictures that touch still touch; labels stay inside the pictures they lie on; the
// cursors are drawn at the whole factor that fits.

#include "about_box.h"
#include "board_window_fixture.h"
#include "cursor_table.h"
#include "glyph_button.h"
#include "pixel_art_label.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>

#include <cmath>
#include <optional>
#include <set>

namespace dd::test {
namespace {

qreal ratio() {
    return qApp->devicePixelRatio();
}

// The first device pixel of a logical pixel, as Qt places a widget's edge.
int deviceStart(int logical) {
    return qRound(logical * ratio());
}

// The logical pixel a device pixel belongs to.
int logicalOf(int device) {
    int logical = static_cast<int>(std::floor(device / ratio()));
    while (deviceStart(logical + 1) <= device) {
        ++logical;
    }
    while (deviceStart(logical) > device) {
        --logical;
    }
    return logical;
}

QRect deviceRect(const QRect& logical) {
    return QRect(
        QPoint(deviceStart(logical.left()), deviceStart(logical.top())),
        QPoint(deviceStart(logical.right() + 1) - 1, deviceStart(logical.bottom() + 1) - 1));
}

// The widget as the screen shows it, in device pixels.
QImage onScreen(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The widget drawn one to one, each logical pixel one pixel.
QImage atOneToOne(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    widget.render(&image);
    return image;
}

// Where, inside the logical rectangle, the screen differs from the one-to-one drawing blown up;
// the opaque pixels of the art alone when one is given (the rest is the style's).
std::optional<QPoint> firstDifference(const QImage& screen, const QImage& oneToOne,
                                      const QRect& logical, const QImage& art = {}) {
    const QRect device = deviceRect(logical);
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            const QPoint source(logicalOf(x), logicalOf(y));
            if (!art.isNull() && qAlpha(art.pixel(source - logical.topLeft())) != 255) {
                continue;
            }
            if (screen.pixel(x, y) != oneToOne.pixel(source)) {
                return QPoint(x, y);
            }
        }
    }
    return std::nullopt;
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

    QWidget& canvas() { return *board().clientArea()->widget(); }

    // The texts and the ring that lie over pictures are drawn, not blown up.
    void hideOverlays() {
        for (int spot = 0; spot < kSpotCount; ++spot) {
            control(QStringLiteral("amount%1").arg(spot).toLatin1().constData())->hide();
        }
        control("LabelCheck0")->hide();
        control("Shapehilite")->hide();
    }

    void expectBlownUp(const char* what, const QRect& logical, const QImage& art = {}) {
        const std::optional<QPoint> difference =
            firstDifference(onScreen(canvas()), atOneToOne(canvas()), logical, art);
        EXPECT_FALSE(difference.has_value())
            << what << " differs from its one-to-one drawing at device pixel " << difference->x()
            << "," << difference->y();
    }
};

// The dealing box's frame, whose four parts touch, the cards, the case keeper, the checks and
// coppers on the spots and in the stacks: everything the board shows as a picture.
TEST_F(BoardHiDpiTest, EveryPictureIsTheOneToOneBoardBlownUpToWholeDevicePixels) {
    board().betareaClick(0);
    board().ButtonCopperClick();
    board().betareaClick(1);
    hideOverlays();
    const QList<PixelArtLabel*> pictures = canvas().findChildren<PixelArtLabel*>();
    int shown = 0;
    for (PixelArtLabel* picture : pictures) {
        if (picture->isVisible() && !picture->pixmap().isNull()) {
            expectBlownUp(picture->objectName().toLatin1().constData(), picture->geometry());
            ++shown;
        }
    }
    // The box's parts, two cards, 13 ranks, High Card, the case, 54 spots and a stack.
    EXPECT_GE(shown, 4 + 1 + 13 + 1 + 1 + kSpotCount + 1);
}

TEST_F(BoardHiDpiTest, TheButtonsGlyphsAreTheirArtBlownUp) {
    for (const char* name : {"ButtonTurn", "ButtonPlace", "ButtonCopper"}) {
        auto* button = control<GlyphButton>(name);
        const QImage art = button->icon().pixmap(button->iconSize(), 1.0).toImage();
        const QPoint topLeft =
            button->geometry().topLeft() +
            QPoint((button->width() - art.width()) / 2, (button->height() - art.height()) / 2);
        expectBlownUp(name, QRect(topLeft, art.size()), art);
    }
}

// The device pixels where two drawings differ: their bounding rectangle and how many.
struct Difference {
    QRect bounds;
    int pixels = 0;
};

Difference differenceOf(const QImage& a, const QImage& b) {
    Difference difference;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                difference.bounds |= QRect(x, y, 1, 1);
                ++difference.pixels;
            }
        }
    }
    return difference;
}

// Texts are drawn at the ratio, not blown up: each must still lie on the check as drawn.
TEST_F(BoardHiDpiTest, TheWidestNumbersStayInsideTheChecksTheyLieOn) {
    board().betareaClick(0);
    const struct {
        const char* label;
        const char* picture;
    } cases[] = {{"LabelCheck0", "ImageCheck0"}, {"amount0", "coin0"}};
    for (const auto& overlay : cases) {
        auto* label = control<QLabel>(overlay.label);
        QWidget* picture = control(overlay.picture);
        label->setText(QStringLiteral("888"));
        const QImage withText = onScreen(canvas());
        label->hide();
        const QImage check = onScreen(canvas());
        picture->hide();
        const QImage bare = onScreen(canvas());
        picture->show();
        label->show();
        const Difference text = differenceOf(withText, check);
        const QRect face = differenceOf(check, bare).bounds;
        EXPECT_GT(text.pixels, 0) << overlay.label;
        EXPECT_TRUE(face.contains(text.bounds))
            << overlay.label << " spans " << text.bounds.left() << "," << text.bounds.top()
            << " to " << text.bounds.right() << "," << text.bounds.bottom() << ", beyond "
            << overlay.picture << "'s " << face.left() << "," << face.top() << " to "
            << face.right() << "," << face.bottom();
    }
}

// The program's icon in the about box, 32 art pixels square, unsmoothed.
TEST_F(BoardHiDpiTest, TheAboutBoxIconKeepsItsOwnColours) {
    auto* icon = program->aboutBox->findChild<QLabel*>(QStringLiteral("IconProgram"));
    ASSERT_NE(icon, nullptr);
    const QImage shown = onScreen(*icon);
    const QImage oneToOne = atOneToOne(*icon);
    EXPECT_EQ(shown.size(), deviceRect(icon->rect()).size());
    EXPECT_EQ(colours(shown), colours(oneToOne));
    EXPECT_FALSE(firstDifference(shown, oneToOne, icon->rect()).has_value());
}

TEST_F(BoardHiDpiTest, CursorsAreDrawnAtTheWholeFactorThatFits) {
    const int factor = static_cast<int>(std::floor(ratio() + 1e-3));
    const CursorTable cursors;
    for (int number : {5, 6, 7}) {
        const QCursor& cursor = cursors.cursor(number);
        EXPECT_EQ(cursor.pixmap().devicePixelRatio(), factor) << number;
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32) * factor) << number;
    }
}

}  // namespace
}  // namespace dd::test
