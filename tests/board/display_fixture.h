// SPDX-License-Identifier: MIT
// One canvas with every display part on it, over a table whose ledger the tests set.
#pragma once

#include "card_display.h"
#include "case_keeper.h"
#include "display_pictures.h"
#include "game_settings.h"
#include "recording_board.h"
#include "spot_display.h"
#include "table.h"
#include "table_set_up.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace dd::test {

// Builds what the display tests share: a table on a recording board, with the spot, card and case
// displays all parented to one canvas. Tests change the ledger through tableSetUp, ask a display
// to redraw, then read the controls back through its accessors or by object name.
inline QImage plainCase() {
    QImage picture(144, 104, QImage::Format_RGB32);
    picture.fill(QColor(128, 0, 0));
    return picture;
}

class DisplayTest : public ::testing::Test {
protected:
    DisplayTest()
        : table(board, [] { return 1859u; }),
          cards(std::make_shared<const CardFaces>(CardPictures())),
          spots(&canvas, table, seatIcons(), *cards, solidPixmap(kHiCardColour, 72, 24)),
          cardDisplay(&canvas, cards,
                      {solidPixmap(Qt::gray, 32, 32), solidPixmap(Qt::gray, 32, 32),
                       solidPixmap(Qt::gray, 32, 32), solidPixmap(Qt::gray, 32, 32)}),
          caseKeeper(&canvas, plainCase()) {
        canvas.resize(640, 396);
    }

    template <typename T = QWidget>
    T* control(const char* name) {
        auto* found = canvas.findChild<T*>(QString::fromLatin1(name));
        // A failed lookup is recorded without ending the test, so the caller goes on with a null
        // pointer.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Members are built in this order and destroyed in reverse. The displays are given the canvas,
    // the table and the pictures, so they have to come after them.
    RecordingBoard board;
    Table table;
    TableSetUp tableSetUp{table};
    GameSettings& settings = tableSetUp.settings();
    std::shared_ptr<const CardFaces> cards;
    QWidget canvas;
    SpotDisplay spots;
    CardDisplay cardDisplay;
    CaseKeeper caseKeeper;
};

}  // namespace dd::test
