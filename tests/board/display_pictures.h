// SPDX-License-Identifier: MIT
// Pictures made in code for the display tests, each told apart by its colour.
#pragma once

#include "spot_display.h"
#include "types.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <array>
#include <memory>

namespace dd::test {

// Makes one-colour pictures for the cards, the seats' checks and coppers, the empty spot and the
// high-card bar, and reads the colour back from a label. Because the colour is computed from the
// card or seat number, a test can tell which picture a control shows from one pixel.
inline QPixmap solidPixmap(const QColor& colour, int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pixmap;
}

// Red rises and green falls by 4 per card, so card 11 is (44, 211, 100). Both stay within 0 to 255
// up to card 63.
inline QColor cardColour(int card) {
    return QColor(card * 4, 255 - card * 4, 100);
}

inline std::array<QPixmap, kCardCount> CardPictures() {
    std::array<QPixmap, kCardCount> cards;
    for (int card = 0; card < kCardCount; ++card) {
        cards[card] = solidPixmap(cardColour(card), 36, 52);
    }
    return cards;
}

inline QColor checkColour(Seat seat) {
    return QColor(10 + seat, 200, 30);
}
inline QColor copperColour(Seat seat) {
    return QColor(180, 60 + seat, 20);
}
inline const QColor kEmptyColour(1, 2, 3);
inline const QColor kHiCardColour(250, 250, 250);

inline SpotDisplay::Icons seatIcons() {
    SpotDisplay::Icons icons;
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        icons.check[seat] = solidPixmap(checkColour(seat), 32, 32);
    }
    icons.copper = std::make_shared<const SeatPictures>(
        [](Seat seat) { return solidPixmap(copperColour(seat), 32, 32); });
    icons.empty = solidPixmap(kEmptyColour, 32, 32);
    return icons;
}

// The colour of the picture a label shows, read from its middle.
inline QColor shownColour(const QLabel& label) {
    const QImage image = label.pixmap().toImage();
    // A label without a picture gives an invalid colour, which equals none of the test colours, so
    // the comparison fails instead of reading a pixel that does not exist.
    if (image.isNull()) {
        return {};
    }
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

}  // namespace dd::test
