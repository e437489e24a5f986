// SPDX-License-Identifier: MIT
// The card faces are decoded when first shown: a face once, the first paint only those it
// shows, and a face that will not decode shown empty while the game goes on.

#include "card_faces.h"

#include "board_program.h"
#include "form_board.h"
#include "image_library.h"
#include "scripted_prompts.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace dd::test {
namespace {

// Uses a decoder that counts its calls for each card, so no real picture is needed.
TEST(CardFacesTest, DecodesEachFaceOnceOnItsFirstShowing) {
    std::map<Card, int> decodes;
    const CardFaces faces([&decodes](Card card) {
        ++decodes[card];
        QPixmap face(4, 4);
        // The card's number becomes the red value, so the pixel read back tells which face was
        // returned and not just that there was one.
        face.fill(QColor(card, 0, 0));
        return face;
    });
    // Building the object decodes nothing; the work waits for the first face().
    EXPECT_EQ(faces.decoded(), 0);
    EXPECT_EQ(faces.face(7).toImage().pixelColor(0, 0), QColor(7, 0, 0));
    EXPECT_EQ(faces.face(7).toImage().pixelColor(0, 0), QColor(7, 0, 0));
    EXPECT_FALSE(faces.face(51).isNull());
    // Comparing the whole map also proves that no other card was decoded along the way.
    EXPECT_EQ(decodes, (std::map<Card, int>{{7, 1}, {51, 1}}));
    EXPECT_EQ(faces.decoded(), 2);
}

TEST(CardFacesTest, AFaceThatWillNotDecodeIsShownEmptyOnce) {
    int calls = 0;
    // The return type is spelled out because the empty braces below give the compiler nothing to
    // deduce it from. Card 3 fails by throwing and card 4 by giving a null pixmap, and both must
    // end as an empty face.
    const CardFaces faces([&calls](Card card) -> QPixmap {
        ++calls;
        if (card == 3) {
            throw ResourceError(QStringLiteral("card3"));
        }
        return {};
    });
    EXPECT_TRUE(faces.face(3).isNull());
    EXPECT_TRUE(faces.face(3).isNull());
    EXPECT_TRUE(faces.face(4).isNull());
    // Three showings, two calls: the second request for card 3 is answered from the remembered
    // failure.
    EXPECT_EQ(calls, 2) << "a failed face is not tried again at every showing";
}

// The program's own pictures, with the card faces it decodes counted.
class BoardCardFacesTest : public ::testing::Test {
protected:
    void SetUp() override {
        PictureSource pictures;
        // Wraps the normal loader, so the board gets its real pictures while names such as
        // "card37" are counted under 37. Other pictures pass through uncounted.
        pictures.load = [this](const QString& name) {
            if (name.startsWith(QLatin1String("card"))) {
                ++decodes[name.mid(4).toInt()];
            }
            return ImageLibrary::pixmap(name);
        };
        program = startProgram(
            std::filesystem::path(folder.path().toStdString()) / "dustdeal.ini", prompts,
            [](int) {}, pictures);
        program->board->show();
        // Faces are decoded when they are painted, so the count means nothing until the window is
        // exposed and its events have run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(program->board.get()));
        QApplication::processEvents();
    }
    const TableState& state() const { return program->board->table().state(); }
    // Returns the cards decoded so far and, on each call, checks that none was decoded twice.
    std::set<int> decoded() const {
        std::set<int> cards;
        for (const auto& [card, count] : decodes) {
            EXPECT_EQ(count, 1) << "card " << card << " decoded " << count << " times";
            cards.insert(card);
        }
        return cards;
    }

    // The program is declared last and so destroyed first. Its loader writes to decodes and it was
    // given prompts and a path in folder, so these must outlive it.
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    std::map<int, int> decodes;
    std::unique_ptr<BoardProgram> program;
};

TEST_F(BoardCardFacesTest, TheFirstPaintDecodesTheRankCardsAndTheSodaAndATurnItsTwoCards) {
    // The thirteen rank cards are 0 to 12. If the soda is one of them, the set merges the two and
    // holds 13 cards instead of 14.
    std::set<int> shown{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, state().Deck[0]};
    EXPECT_EQ(decoded(), shown);
    program->board->findChild<QPushButton*>(QStringLiteral("ButtonTurn"))->click();
    QApplication::processEvents();
    // The turn's cards may be in the set already. Then nothing new is decoded, and decoded() still
    // insists on a count of one.
    shown.insert(state().Deck[1]);
    shown.insert(state().Deck[2]);
    EXPECT_EQ(decoded(), shown);
    EXPECT_FALSE(
        program->board->findChild<QLabel*>(QStringLiteral("ImageBanker"))->pixmap().isNull());
}

}  // namespace
}  // namespace dd::test
