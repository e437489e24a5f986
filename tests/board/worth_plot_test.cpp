// SPDX-License-Identifier: MIT
// The worth plot on its own, offscreen: its ticks' steps, each seat's line in its colour where
// its points fall, the legend naming only the seats with a line, and what a change repaints.

#include "worth_plot.h"

#include "betting_layout.h"
#include "paint_watch.h"
#include "plot_axis.h"
#include "seat_colours.h"

#include <QImage>
#include <QPaintEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace dd::test {
namespace {

// Checks the plot's axis arithmetic by tables of cases, then the plot itself by grabbing it as an
// image or watching what it repaints. The fixture gives every plot test the same size and axes,
// and works out for itself which pixel a point should fall on, so the drawing is compared with a
// second calculation. Colours are looked for around that pixel, while the test of drawing by turns
// compares whole images. The repaint test needs a shown window and a run of the event loop after
// each change.
struct StepCase {
    double span;
    double step;
};

// The expected step is the smallest of 1, 2, 5, 10, 20 and so on that covers the span in at most
// five steps. A span of 10 takes 2, as 10 / 2 = 5, but 11 would need 5.5 steps of 2 and so takes
// 5. The step stays at 1 for a span of 0.5.
TEST(PlotAxisTest, StepsAreOneTwoOrFiveTimesAPowerOfTenForAboutFiveTicks) {
    for (const StepCase& each : std::vector<StepCase>{{0.5, 1},
                                                      {1, 1},
                                                      {5, 1},
                                                      {6, 2},
                                                      {10, 2},
                                                      {11, 5},
                                                      {25, 5},
                                                      {26, 10},
                                                      {50, 10},
                                                      {51, 20},
                                                      {101, 50},
                                                      {251, 100},
                                                      {1'000, 200},
                                                      {11'005, 5'000},
                                                      {30'000, 10'000}}) {
        EXPECT_EQ(tickStep(each.span), each.step) << "over " << each.span;
    }
}

struct TicksCase {
    PlotAxis axis;
    std::vector<double> ticks;
};

// Ticks are multiples of the step, not offsets from the range's lower end. From -37 to 163 the
// span is 200 and the step 50, so the first tick is 0, because -50 lies outside, and the last is
// 150. A tick that falls on an end of the range is kept, as 0 and 6 are.
TEST(PlotAxisTest, TicksAreWholeStepsFromZeroInsideTheRange) {
    for (const TicksCase& each :
         std::vector<TicksCase>{{axisOver(0, 6), {0, 2, 4, 6}},
                                {axisOver(0, 1), {0, 1}},
                                {axisOver(-37, 163), {0, 50, 100, 150}},
                                {axisOver(-260, -20), {-250, -200, -150, -100, -50}},
                                {axisOver(0, 11'011), {0, 5'000, 10'000}}}) {
        EXPECT_EQ(each.axis.ticks(), each.ticks) << each.axis.min << " to " << each.axis.max;
    }
}

class WorthPlotTest : public ::testing::Test {
protected:
    void SetUp() override {
        plot.resize(640, 360);
        plot.setAxes(turns, worth);
    }

    // Where a point falls, from the plot's area and the axes alone.
    QPoint pixelOf(QPointF point) {
        // The factors are width - 1 and height - 1 because QRect's last column and row lie that
        // far from its first. A fraction of 0 gives the left or bottom edge and 1 the right or top
        // one. Worth is subtracted because pixel rows count downwards.
        const QRect area = plot.plotArea();
        return {static_cast<int>(
                    std::lround(area.left() + turns.fraction(point.x()) * (area.width() - 1))),
                static_cast<int>(
                    std::lround(area.bottom() - worth.fraction(point.y()) * (area.height() - 1)))};
    }
    // Smoothing blends a line's colour with what lies behind it, so each channel may be off by up
    // to 12.
    static bool near(const QColor& shown, const QColor& colour) {
        return std::abs(shown.red() - colour.red()) <= 12 &&
               std::abs(shown.green() - colour.green()) <= 12 &&
               std::abs(shown.blue() - colour.blue()) <= 12;
    }
    // Whether the colour shows at the point or a pixel beside it: the line is two pixels wide
    // and smoothed.
    bool drawnNear(const QImage& image, QPointF point, const QColor& colour) {
        // Tries the nine pixels around the expected one. The widget's coordinates serve as the
        // image's, which holds only when one image pixel stands for one widget pixel.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (near(image.pixelColor(pixelOf(point) + QPoint(dx, dy)), colour)) {
                    return true;
                }
            }
        }
        return false;
    }

    PlotAxis turns = axisOver(0, 12);
    PlotAxis worth = axisOver(0, 200);
    WorthPlot plot{{QStringLiteral("Worth after every turn"), QStringLiteral("Turns"),
                    QStringLiteral("Worth")},
                   nullptr};
};

TEST_F(WorthPlotTest, EachSeatsLineShowsInItsColourWhereItsPointsFall) {
    const QList<QPointF> tin = {{1, 40}, {4, 60}, {8, 40}, {10, 50}};
    const QList<QPointF> cherry = {{1, 150}, {5, 170}, {9, 130}};
    const QPointF brassFirstTurn(11, 100);
    plot.setLine(0, tin);
    plot.setLine(3, cherry);
    // A single point has no segment to draw, yet it has to leave a visible mark.
    plot.setLine(1, {brassFirstTurn});
    const QImage shown = plot.grab().toImage();
    for (const QPointF& point : tin) {
        EXPECT_TRUE(drawnNear(shown, point, seatColour(0))) << point.x() << ", " << point.y();
        EXPECT_FALSE(drawnNear(shown, point, seatColour(3))) << point.x() << ", " << point.y();
    }
    for (const QPointF& point : cherry) {
        EXPECT_TRUE(drawnNear(shown, point, seatColour(3))) << point.x() << ", " << point.y();
    }
    EXPECT_TRUE(drawnNear(shown, brassFirstTurn, seatColour(1))) << "a seat's first point";
    // Half-way along a segment, and nowhere near either line.
    EXPECT_TRUE(drawnNear(shown, {7, 150}, seatColour(3)));
    // At turn 6 the first line is at 50, half-way from 60 to 40, and the other at 160, a quarter
    // of the way from 170 to 130. A worth of 100 is therefore well clear of both.
    EXPECT_FALSE(drawnNear(shown, {6, 100}, seatColour(0)));
    EXPECT_FALSE(drawnNear(shown, {6, 100}, seatColour(3)));
}

// A turn draws only each line's newest segments over the picture of those drawn before: the
// plot looks the same as one given the whole evening at once, and again once the points thin out.
TEST_F(WorthPlotTest, ALineDrawnTurnByTurnLooksAsOneDrawnAtOnce) {
    const QList<QPointF> evening = {{1, 40}, {2, 90}, {3, 60}, {4, 150}, {5, 20}, {6, 110}};
    // Builds a fresh plot that has drawn nothing before. Captions, size, axes and seat must match
    // the fixture's plot, because the images are compared pixel for pixel.
    const auto atOnce = [this](const QList<QPointF>& points) {
        WorthPlot whole{{QStringLiteral("Worth after every turn"), QStringLiteral("Turns"),
                         QStringLiteral("Worth")},
                        nullptr};
        whole.resize(plot.size());
        whole.setAxes(turns, worth);
        whole.setLine(2, points);
        return whole.grab().toImage();
    };
    for (qsizetype turn = 1; turn <= evening.size(); ++turn) {
        plot.setLine(2, evening.first(turn));
        // The grab also paints the plot at every turn, so each new point is added to lines already
        // drawn. Without it the points would gather and be drawn together.
        EXPECT_EQ(plot.grab().toImage(), atOnce(evening.first(turn))) << "after turn " << turn;
    }
    const QList<QPointF> thinned = {{1, 40}, {3, 60}, {5, 20}, {6, 110}};
    // Turns 2 and 4 are gone, so this list does not continue the last one, and segments already
    // drawn, such as the one from turn 1 to turn 2, must disappear.
    plot.setLine(2, thinned);
    EXPECT_EQ(plot.grab().toImage(), atOnce(thinned));
}

TEST_F(WorthPlotTest, TheLegendNamesOnlySeatsThatHaveALine) {
    EXPECT_TRUE(plot.legendNames().isEmpty());
    plot.setLine(5, {{1, 90}});
    plot.setLine(2, {{1, 110}});
    plot.setLine(4, {});
    // Seat 5 got its line first but is named second: the legend goes by seat number, not by the
    // order of the calls. Seat 4's empty list counts as no line.
    EXPECT_EQ(plot.legendNames(), (QStringList{QString::fromStdString(SeatColourName(2)),
                                               QString::fromStdString(SeatColourName(5))}));
    plot.setLine(5, {});
    EXPECT_EQ(plot.legendNames(), QStringList{QString::fromStdString(SeatColourName(2))});
}

TEST_F(WorthPlotTest, NewPointsRepaintTheLinesAreaAloneAndANewFrameTheWholePlot) {
    // The seat has its line before the watch starts, so the point added later leaves the legend as
    // it is.
    plot.setLine(0, {{1, 100}});
    plot.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot));
    PaintWatch painted(plot);
    const auto after = [&](const auto& change) {
        painted.forget();
        change();
        // Repaints wait in the event queue; until it runs, the watch would have seen none of them.
        QApplication::processEvents();
        return painted.region();
    };
    const QRegion lines = after([&] { plot.setLine(0, {{1, 100}, {2, 120}}); });
    EXPECT_FALSE(lines.isEmpty());
    // Subtracting the plot area leaves whatever was painted outside it, which must be nothing.
    EXPECT_EQ(lines - plot.plotArea(), QRegion());
    EXPECT_EQ(after([&] { plot.setAxes(turns, worth); }), QRegion()) << "the same axes";
    EXPECT_EQ(after([&] { plot.setAxes(axisOver(0, 18), worth); }), QRegion(plot.rect()));
    // Seat 1 had no line until now, so the legend gains a name and the repaint cannot stay within
    // the lines' area.
    EXPECT_EQ(after([&] { plot.setLine(1, {{2, 90}}); }), QRegion(plot.rect())) << "the legend";
}

}  // namespace
}  // namespace dd::test
