// SPDX-License-Identifier: MIT
// Tests of the image library: every resource of the program by name, case, size and cursor.
#include "image_library.h"

#include <gtest/gtest.h>

#include <vector>

namespace dd {
namespace {

// Checks the image library by asking for resources by name and comparing what comes back with
// known sizes, hot spots and pixels. A table of names and sizes drives the loading test, which
// tries each name in three spellings. Unknown names must end in a ResourceError that carries the
// name as it was asked for. Pictures and cursors are looked up apart: COPPER2 names one of each,
// while card0 is a picture and no cursor.
struct NamedSize {
    QString name;
    QSize size;
};

// Makes 78 entries: 52 cards, two for each of 7 seats, nine more of 32 by 32 and three with sizes
// of their own. Numbering starts at 0, so CARD51 is the last card and CARD52 can serve below as an
// unknown name.
std::vector<NamedSize> everyPictureResource() {
    std::vector<NamedSize> resources;
    for (int card = 0; card < 52; ++card) {
        resources.push_back({QStringLiteral("CARD%1").arg(card), {36, 52}});
    }
    for (int seat = 0; seat < 7; ++seat) {
        resources.push_back({QStringLiteral("CHECK%1").arg(seat), {32, 32}});
        resources.push_back({QStringLiteral("COPPER%1").arg(seat), {32, 32}});
    }
    for (const char* name : {"PLAYBUT", "PULLBUT", "PLACEBUT", "NULL", "BOXNE", "BOXNW", "BOXSE",
                             "BOXSW", "MAINICON"}) {
        resources.push_back({QString::fromLatin1(name), {32, 32}});
    }
    resources.push_back({QStringLiteral("CASE"), {144, 104}});
    resources.push_back({QStringLiteral("HICARD"), {72, 24}});
    resources.push_back({QStringLiteral("COPPERBUT"), {28, 20}});
    return resources;
}

TEST(ImageLibrary, LoadsEveryPictureWithItsSizeWhateverTheCase) {
    for (const NamedSize& resource : everyPictureResource()) {
        SCOPED_TRACE(resource.name.toStdString());
        // CARD7 becomes Card7, a third spelling beside CARD7 and card7.
        const QString mixedCase = resource.name.left(1) + resource.name.mid(1).toLower();
        for (const QString& name : {resource.name, resource.name.toLower(), mixedCase}) {
            EXPECT_EQ(ImageLibrary::image(name).size(), resource.size);
        }
        EXPECT_EQ(ImageLibrary::pixmap(resource.name).size(), resource.size);
    }
}

TEST(ImageLibrary, DecodesEachPictureOnceAndSharesIt) {
    // Two QImages have the same cache key when they share one set of pixel data; decoding the
    // picture twice would give two keys, even with equal pixels.
    EXPECT_EQ(ImageLibrary::image(QStringLiteral("card7")).cacheKey(),
              ImageLibrary::image(QStringLiteral("Card7")).cacheKey());
}

TEST(ImageLibrary, UnknownNamesThrowAnErrorNamingThem) {
    // Besides a number one past the last card and an empty name, this tries names shaped like
    // paths, which must not reach a resource in another folder.
    for (const QString& name : {QStringLiteral("CARD52"), QStringLiteral("Nothing"), QString(),
                                QStringLiteral("cursors/coin2"), QStringLiteral("../case")}) {
        SCOPED_TRACE(name.toStdString());
        try {
            ImageLibrary::image(name);
            // Reached when the call above returns without throwing, which would otherwise let the
            // test pass unnoticed.
            ADD_FAILURE() << "no ResourceError";
        } catch (const ResourceError& error) {
            EXPECT_EQ(error.resourceName(), name);
            EXPECT_NE(std::string(error.what()).find('"' + name.toStdString() + '"'),
                      std::string::npos)
                << error.what();
        }
        EXPECT_THROW(ImageLibrary::pixmap(name), ResourceError);
    }
}

TEST(ImageLibrary, CursorsCarryTheirHotSpotsOnAnOpaquePixel) {
    struct Expected {
        QString name;
        QPoint hotSpot;
    };
    for (const Expected& cursor : {Expected{QStringLiteral("COIN2"), {15, 15}},
                                   Expected{QStringLiteral("copper2"), {15, 15}},
                                   Expected{QStringLiteral("Hand2"), {9, 0}}}) {
        SCOPED_TRACE(cursor.name.toStdString());
        const QCursor loaded = ImageLibrary::cursor(cursor.name);
        EXPECT_EQ(loaded.shape(), Qt::BitmapCursor);
        EXPECT_EQ(loaded.hotSpot(), cursor.hotSpot);
        const QImage picture = loaded.pixmap().toImage();
        // Stops the test on a wrong size, because the pixel reads below need coordinates inside
        // the picture, down to row 31.
        ASSERT_EQ(picture.size(), QSize(32, 32));
        EXPECT_EQ(qAlpha(picture.pixel(cursor.hotSpot)), 255);
        // The bottom left corner must be transparent, which shows that the cursor kept its alpha
        // channel.
        EXPECT_EQ(qAlpha(picture.pixel(0, 31)), 0);
    }
}

TEST(ImageLibrary, TheCopperCursorIsNotTheCopperIconOfSeatTwo) {
    const QImage icon = ImageLibrary::image(QStringLiteral("COPPER2"));
    const QImage cursor = ImageLibrary::cursor(QStringLiteral("COPPER2")).pixmap().toImage();
    // QImage's comparison also looks at the format, so both sides are converted to one format and
    // a difference must come from the pixels.
    EXPECT_NE(icon.convertToFormat(QImage::Format_ARGB32),
              cursor.convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(icon.pixel(3, 14), qRgb(255, 0, 255));  // seat 2's fuchsia rim
}

TEST(ImageLibrary, OnlyCursorResourcesMakeCursors) {
    EXPECT_THROW(ImageLibrary::cursor(QStringLiteral("card0")), ResourceError);
    EXPECT_THROW(ImageLibrary::cursor(QStringLiteral("coin3")), ResourceError);
    for (const char* name : {"COIN2", "copper2", "Hand2"}) {
        EXPECT_TRUE(ImageLibrary::cursorExists(QString::fromLatin1(name))) << name;
    }
    // The same kinds of name that make cursor() throw give a plain false here, including the name
    // of a picture, an empty name and paths to real cursors.
    for (const char* name : {"card0", "coin3", "null", "", "cursors/coin2", "../cursors/hand2"}) {
        EXPECT_FALSE(ImageLibrary::cursorExists(QString::fromLatin1(name))) << name;
    }
}

}  // namespace
}  // namespace dd
