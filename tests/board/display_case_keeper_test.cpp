// SPDX-License-Identifier: MIT
// The case keeper's beads and wires, checked on the drawn picture's pixels.
#include "display_fixture.h"

#include <set>
#include <vector>

namespace dd::test {
namespace {

const QColor kYellow(255, 255, 0);
const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);

// Left edge of each rank's beads, Ace to King, and the tops of slots 0..5.
constexpr int kColumnLeft[kRankCount] = {118, 100, 82, 64, 46, 28, 10, 28, 46, 64, 82, 100, 118};
// Slot 0 is the one nearest the middle of the picture in both panels, so the tops fall from 28 to
// 8 above and rise from 71 to 91 below. The step of 4 is a bead of 3 rows and a gap of 1.
constexpr int kUpperTop[6] = {28, 24, 20, 16, 12, 8};
constexpr int kLowerTop[6] = {71, 75, 79, 83, 87, 91};

// Ranks 0 to 5 are in the upper panel and 6 to 12 in the lower. Ranks 5 and 7 therefore share the
// left edge 28 without sharing a bead.
int slotTop(Rank rank, int slot) {
    return rank < 6 ? kUpperTop[slot] : kLowerTop[slot];
}

// A bead is 17 x 3 pixels: a navy outline around a single blue row. With its left edge at 100,
// columns 101 to 115 of the middle row are blue, and 100 and 116 are navy.
bool beadAt(const QImage& picture, Rank rank, int slot) {
    const int left = kColumnLeft[rank];
    const int top = slotTop(rank, slot);
    for (int y = top; y < top + 3; ++y) {
        for (int x = left; x < left + 17; ++x) {
            const bool inside = y == top + 1 && x > left && x < left + 16;
            if (picture.pixelColor(x, y) != (inside ? kBlue : kNavy)) {
                return false;
            }
        }
    }
    return true;
}

// An empty slot: yellow panel with the black wire through its middle.
bool emptyAt(const QImage& picture, Rank rank, int slot) {
    const int left = kColumnLeft[rank];
    const int top = slotTop(rank, slot);
    for (int y = top; y < top + 3; ++y) {
        for (int x = left; x < left + 17; ++x) {
            // The wire is a single column, 9 to the right of the left edge, so the Ace's runs at
            // 118 + 9 = 127.
            if (picture.pixelColor(x, y) != (x == left + 9 ? kBlack : kYellow)) {
                return false;
            }
        }
    }
    return true;
}

// Checks all six slots, so that a bead too many fails just as a missing one does.
void expectBeads(const QImage& picture, Rank rank, const std::set<int>& withBead) {
    for (int slot = 0; slot < 6; ++slot) {
        if (withBead.contains(slot)) {
            EXPECT_TRUE(beadAt(picture, rank, slot)) << "rank " << rank << " slot " << slot;
        } else {
            EXPECT_TRUE(emptyAt(picture, rank, slot)) << "rank " << rank << " slot " << slot;
        }
    }
}

// Ranks that are not listed have a count of zero, which draws their four beads in slots 0 to 3.
RankCounts counts(std::initializer_list<std::pair<Rank, int>> changes) {
    RankCounts counts{};
    for (const auto& [rank, count] : changes) {
        counts[rank] = static_cast<std::uint8_t>(count);
    }
    return counts;
}

TEST_F(DisplayTest, SodaQueenMovesOneBeadOfTheQueen) {
    caseKeeper.DrawCaseKeeper(counts({{rankOf(37), 1}}));
    const QImage& picture = caseKeeper.picture();
    // Rank 11 has its left edge at 100, and these are the lower tops of slots 0, 1, 2 and 5. The
    // first pixel is the bead's corner and the next, one row down, its inside.
    for (const int top : {71, 75, 79, 91}) {
        EXPECT_EQ(picture.pixelColor(100, top), kNavy) << top;
        EXPECT_EQ(picture.pixelColor(101, top + 1), kBlue) << top;
    }
    for (Rank rank = 0; rank < kRankCount; ++rank) {
        expectBeads(picture, rank, rank == 11 ? std::set{0, 1, 2, 5} : std::set{0, 1, 2, 3});
    }
}

// With a count of n up to four, 4 - n beads stay at the near end and n lie at the far end. For 3
// that is slot 0 and slots 3, 4 and 5; for 4 it is slots 2 to 5.
TEST_F(DisplayTest, EachCountSelectsItsSlots) {
    caseKeeper.DrawCaseKeeper(counts({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {7, 4}, {12, 3}}));
    const QImage& picture = caseKeeper.picture();
    expectBeads(picture, 0, {0, 1, 2, 3});
    expectBeads(picture, 1, {0, 1, 2, 5});
    expectBeads(picture, 2, {0, 1, 4, 5});
    expectBeads(picture, 3, {0, 3, 4, 5});
    expectBeads(picture, 4, {2, 3, 4, 5});
    expectBeads(picture, 7, {2, 3, 4, 5});
    expectBeads(picture, 12, {0, 3, 4, 5});
}

TEST_F(DisplayTest, ACountBeyondFourDrawsOnlyTheWire) {
    caseKeeper.DrawCaseKeeper(counts({{5, 5}, {9, 200}}));
    // A count without a place on the wire draws no beads at all, and rank 8 shows that the other
    // ranks are still drawn.
    expectBeads(caseKeeper.picture(), 5, {});
    expectBeads(caseKeeper.picture(), 9, {});
    expectBeads(caseKeeper.picture(), 8, {0, 1, 2, 3});
}

TEST_F(DisplayTest, EachDrawingClearsThePreviousBeads) {
    caseKeeper.DrawCaseKeeper(counts({{6, 4}, {0, 4}}));
    // Rank 0 goes from four back to zero here, so its beads must be taken off the far slots even
    // though the new counts do not mention it.
    caseKeeper.DrawCaseKeeper(counts({{6, 1}}));
    expectBeads(caseKeeper.picture(), 6, {0, 1, 2, 5});
    expectBeads(caseKeeper.picture(), 0, {0, 1, 2, 3});
}

// A turn of two cards of one rank after a soda of that rank: three beads have moved.
TEST_F(DisplayTest, SameRankTurnMovesTwoBeads) {
    caseKeeper.DrawCaseKeeper(counts({{10, 1}}));
    caseKeeper.DrawCaseKeeper(counts({{10, 3}}));
    expectBeads(caseKeeper.picture(), 10, {0, 3, 4, 5});
}

TEST_F(DisplayTest, PanelsAndWiresCoverExactlyTheirPixels) {
    caseKeeper.DrawCaseKeeper(counts({}));
    const QImage& picture = caseKeeper.picture();
    // The points lie in pairs on both sides of each edge: the upper panel covers columns 10 to 135
    // and rows 8 to 31, the lower one rows 70 to 94.
    EXPECT_EQ(picture.pixelColor(10, 8), kYellow);
    EXPECT_EQ(picture.pixelColor(135, 31), kYellow);
    EXPECT_EQ(picture.pixelColor(9, 20), kMaroon);  // the CASE picture's own column
    EXPECT_EQ(picture.pixelColor(136, 20), kMaroon);
    EXPECT_EQ(picture.pixelColor(50, 7), kMaroon);
    EXPECT_EQ(picture.pixelColor(50, 32), kMaroon);
    EXPECT_EQ(picture.pixelColor(50, 69), kMaroon);
    EXPECT_EQ(picture.pixelColor(50, 95), kMaroon);
    EXPECT_EQ(picture.pixelColor(19, 10), kYellow);  // no upper wire over the card back
    EXPECT_EQ(picture.pixelColor(37, 8), kBlack);
    EXPECT_EQ(picture.pixelColor(127, 31), kBlack);
    EXPECT_EQ(picture.pixelColor(19, 70), kBlack);
    EXPECT_EQ(picture.pixelColor(19, 94), kBlack);
    EXPECT_EQ(picture.pixelColor(127, 94), kBlack);
    // One column to the right of the wire at 127 it is yellow again, so the wire is one pixel
    // wide.
    EXPECT_EQ(picture.pixelColor(128, 94), kYellow);
}

TEST_F(DisplayTest, FullDealLeavesOneBeadOfTheLastCardsRank) {
    table.StartDeal();
    // The soda and 25 turns of two cards make 51, so only Deck[51] is left. Its rank has a count
    // of three and all others have four.
    for (int turn = 0; turn < 25; ++turn) {
        table.PlayTurn();
    }
    caseKeeper.DrawCaseKeeper(board.caseKeeper());
    const Rank leftInTheBox = rankOf(table.state().Deck[51]);
    for (Rank rank = 0; rank < kRankCount; ++rank) {
        expectBeads(caseKeeper.picture(), rank,
                    rank == leftInTheBox ? std::set{0, 3, 4, 5} : std::set{2, 3, 4, 5});
    }
}

TEST_F(DisplayTest, CaseImageShowsTheLastDrawing) {
    caseKeeper.DrawCaseKeeper(counts({{2, 2}}));
    // The picture passes through a pixmap, which may store it in another format, and images of
    // different formats are never equal. Hence the conversion before comparing.
    const QImage shown =
        caseKeeper.image()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, caseKeeper.picture());
    caseKeeper.image()->repaint();
    EXPECT_EQ(caseKeeper.image()->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              caseKeeper.picture());
}

TEST_F(DisplayTest, DrawBeadAddsOneBeadAndShowsIt) {
    caseKeeper.DrawCaseKeeper(counts({}));
    // DrawBead adds to what is there and does not move a bead, so the rank has five afterwards, a
    // state that no count gives.
    caseKeeper.DrawBead(3, 5);
    expectBeads(caseKeeper.picture(), 3, {0, 1, 2, 3, 5});
    // Slot 5 of an upper rank starts at row 8. The label's own pixmap must have the bead without
    // another DrawCaseKeeper.
    EXPECT_EQ(caseKeeper.image()->pixmap().toImage().pixelColor(kColumnLeft[3], 8), kNavy);
}

// Drawing after drawing, the picture and what readers hear are those of a keeper drawing only
// the last counts, whichever ranks moved, a bead drawn on its own and a count beyond four
// included.
TEST_F(DisplayTest, EachDrawingShowsWhatTheLastCountsAloneWouldShow) {
    // Each entry is a different kind of change: one rank, several at once, a jump past a count,
    // the same counts twice, and at the end counts that fall or vanish while a new rank appears.
    const std::vector<RankCounts> deal = {
        counts({}),
        counts({{3, 1}}),
        counts({{3, 1}, {9, 1}}),
        counts({{3, 2}, {9, 1}, {0, 1}}),
        counts({{3, 4}, {9, 1}, {0, 1}, {12, 7}}),
        counts({{3, 4}, {9, 1}, {0, 1}, {12, 7}}),
        counts({{3, 3}, {6, 2}}),
    };
    for (std::size_t step = 0; step < deal.size(); ++step) {
        if (step == 4) {
            // The counts for rank 5 are zero before and after this bead, so a keeper that redrew
            // just the ranks whose counts changed would leave it standing.
            caseKeeper.DrawBead(5, 4);
        }
        caseKeeper.DrawCaseKeeper(deal[step]);
        // A new keeper for each step has no earlier drawing to carry over, which makes its picture
        // the measure for the one that has drawn all the steps.
        CaseKeeper alone(&canvas, plainCase());
        alone.DrawCaseKeeper(deal[step]);
        EXPECT_EQ(caseKeeper.picture(), alone.picture()) << "drawing " << step;
        EXPECT_EQ(caseKeeper.image()->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                  alone.picture())
            << "drawing " << step;
        // Screen readers get the description and not the pixels, so it is compared separately and
        // must not keep anything from earlier counts.
        EXPECT_EQ(caseKeeper.image()->accessibleDescription(),
                  alone.image()->accessibleDescription())
            << "drawing " << step;
    }
}

}  // namespace
}  // namespace dd::test
