// SPDX-License-Identifier: MIT
// The window icon's engine: the drawn pictures enlarged to the size asked for, never larger.

#include "enlarged_icon_engine.h"

#include <QIcon>
#include <QPixmap>

#include <gtest/gtest.h>

namespace dd::test {
namespace {

QImage drawnAt(int pixels) {
    QImage art(pixels, pixels, QImage::Format_ARGB32);
    for (int row = 0; row < pixels; ++row) {
        for (int column = 0; column < pixels; ++column) {
            art.setPixel(column, row,
                         column == row ? qRgba(0, 0, 0, 0) : qRgb(column * 7, row * 5, 99));
        }
    }
    return art;
}

struct RequestCase {
    int asked;
    int given;
};

TEST(EnlargedIconEngineTest, GivesTheBestSizeNeverLargerThanAsked) {
    const QImage small = drawnAt(16);
    const QImage large = drawnAt(32);
    const QIcon icon(new EnlargedIconEngine(
        {{64, large, 2}, {16, small, 1}, {32, large, 1}, {48, small, 3}, {256, large, 8}}));
    EXPECT_EQ(icon.availableSizes(),
              (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {256, 256}}));
    const RequestCase cases[] = {{16, 16}, {24, 24}, {48, 48}, {100, 100}, {256, 256}, {300, 256}};
    for (const RequestCase& request : cases) {
        const QPixmap pixmap = icon.pixmap(QSize(request.asked, request.asked));
        EXPECT_EQ(pixmap.size(), QSize(request.given, request.given)) << request.asked;
        if (icon.availableSizes().contains(pixmap.size())) {
            // As the X platform hands it to the desktop, with nothing to convert.
            EXPECT_EQ(pixmap.toImage().format(), QImage::Format_ARGB32) << request.asked;
        }
        EXPECT_EQ(icon.actualSize(QSize(request.asked, request.asked)),
                  QSize(request.given, request.given))
            << request.asked;
    }
    // A given size is its drawing with every art pixel a block, from the drawing it names.
    const QImage fortyEight =
        icon.pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(fortyEight.pixel(47, 0), small.pixel(15, 0));
    EXPECT_EQ(fortyEight.pixel(3, 44), small.pixel(1, 14));
    EXPECT_EQ(icon.pixmap(QSize(256, 256)).toImage().convertToFormat(QImage::Format_ARGB32),
              enlarged(large, 8));
}

}  // namespace
}  // namespace dd::test
