// SPDX-License-Identifier: MIT
// The real board at the device pixel ratio of its run (QT_SCALE_FACTOR 1.25 to 3), at every
// zoom: every picture reaches the screen as the board at one to one blown up, pixel x covering
// the device pixels from round(x * scale) to round((x + 1) * scale), the scale the ratio times
// the zoom, so each art pixel is a solid block and pictures that touch still touch; labels stay
// inside the pictures they lie on; the cursors are drawn at the whole factor that fits.

#include "about_box.h"
#include "board_canvas.h"
#include "board_window_fixture.h"
#include "cursor_table.h"
#include "glyph_button.h"
#include "pixel_art_label.h"
#include "spot_display.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>

#include <cmath>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace dd::test {
namespace {

qreal ratio() {
    return qApp->devicePixelRatio();
}

// The first device pixel of a pixel at the normal size, as Qt places a widget's edge, where
// the scale is the ratio times the board's zoom.
int deviceStart(int normal, qreal scale) {
    return qRound(normal * scale);
}

// The pixel at the normal size a device pixel belongs to.
int normalOf(int device, qreal scale) {
    int normal = static_cast<int>(std::floor(device / scale));
    while (deviceStart(normal + 1, scale) <= device) {
        ++normal;
    }
    while (deviceStart(normal, scale) > device) {
        --normal;
    }
    return normal;
}

QRect deviceRect(const QRect& normal, qreal scale = ratio()) {
    return QRect(QPoint(deviceStart(normal.left(), scale), deviceStart(normal.top(), scale)),
                 QPoint(deviceStart(normal.right() + 1, scale) - 1,
                        deviceStart(normal.bottom() + 1, scale) - 1));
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

// Where, inside the rectangle at the normal size, the screen at the scale differs from the
// one-to-one drawing blown up; the opaque pixels of the art alone when one is given (the rest is
// the style's).
std::optional<QPoint> firstDifference(const QImage& screen, const QImage& oneToOne,
                                      const QRect& normal, qreal scale, const QImage& art = {}) {
    const QRect device = deviceRect(normal, scale);
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            const QPoint source(normalOf(x, scale), normalOf(y, scale));
            if (!art.isNull() && qAlpha(art.pixel(source - normal.topLeft())) != 255) {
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
            board().spotDisplay().amount(spot)->hide();
        }
        control("LabelCheck0")->hide();
        control("Shapehilite")->hide();
    }

    // Compares the pictures' places on the canvas as shown at every zoom with the canvas drawn
    // one to one at 1x; the art, when given, marks the opaque pixels compared.
    void expectBlownUpAtEveryZoom(const std::vector<std::pair<QString, QRect>>& places,
                                  const std::vector<QImage>& arts = {}) {
        const QImage oneToOne = atOneToOne(canvas());
        for (const int zoom : {1, 2, 3}) {
            board().canvas().setZoom(zoom);
            QApplication::processEvents();
            const QImage shown = onScreen(canvas());
            for (std::size_t i = 0; i < places.size(); ++i) {
                const std::optional<QPoint> difference =
                    firstDifference(shown, oneToOne, places[i].second, ratio() * zoom,
                                    arts.empty() ? QImage() : arts[i]);
                EXPECT_FALSE(difference.has_value())
                    << places[i].first.toStdString() << " at " << zoom
                    << "x differs from its one-to-one drawing at device pixel " << difference->x()
                    << "," << difference->y();
            }
        }
    }
};

// The dealing box's frame, whose four parts touch, the cards, the case keeper, the checks and
// coppers on the spots and in the stacks: everything the board shows as a picture.
TEST_F(BoardHiDpiTest, EveryPictureIsTheOneToOneBoardBlownUpToWholeDevicePixels) {
    board().betareaClick(0);
    board().ButtonCopperClick();
    board().betareaClick(1);
    hideOverlays();
    std::vector<std::pair<QString, QRect>> places;
    for (PixelArtLabel* picture : canvas().findChildren<PixelArtLabel*>()) {
        if (picture->isVisible() && !picture->pixmap().isNull()) {
            places.emplace_back(picture->objectName(), boardPlace(*picture));
        }
    }
    // The box's parts, two cards, 13 ranks, High Card, the case, 54 spots and a stack.
    EXPECT_GE(places.size(), 4U + 1 + 13 + 1 + 1 + kSpotCount + 1);
    expectBlownUpAtEveryZoom(places);
}

TEST_F(BoardHiDpiTest, TheButtonsGlyphsAreTheirArtBlownUp) {
    std::vector<std::pair<QString, QRect>> places;
    std::vector<QImage> arts;
    for (const char* name : {"ButtonTurn", "ButtonPlace", "ButtonCopper"}) {
        auto* button = control<GlyphButton>(name);
        const QImage art = button->icon().pixmap(button->iconSize(), 1.0).toImage();
        const QRect place = boardPlace(*button);
        places.emplace_back(QString::fromLatin1(name),
                            QRect(place.topLeft() + QPoint((place.width() - art.width()) / 2,
                                                           (place.height() - art.height()) / 2),
                                  art.size()));
        arts.push_back(art);
    }
    expectBlownUpAtEveryZoom(places, arts);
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
    auto* icon = board().aboutBox().findChild<QLabel*>(QStringLiteral("IconProgram"));
    ASSERT_NE(icon, nullptr);
    const QImage shown = onScreen(*icon);
    const QImage oneToOne = atOneToOne(*icon);
    EXPECT_EQ(shown.size(), deviceRect(icon->rect()).size());
    EXPECT_EQ(colours(shown), colours(oneToOne));
    EXPECT_FALSE(firstDifference(shown, oneToOne, icon->rect(), ratio()).has_value());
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
