// SPDX-License-Identifier: MIT
// What reaches the screen and when: unchanged spots are not repainted, and the log pane ends up
// holding and showing exactly what its lines say, however many come at once.
#include "display_fixture.h"
#include "game_log.h"
#include "shape_widget.h"

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>

namespace dd::test {
namespace {

// Counts the paint events that reach the children of one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& parent) : parent_(parent) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->parent() == &parent_) {
            ++paints;
        }
        return false;
    }

private:
    QWidget& parent_;
};

TEST_F(DisplayTest, RedrawingSpotsThatDidNotChangePaintsNothing) {
    tableSetUp.ledger().Bets[0].fill(4);
    tableSetUp.ledger().Bets[3][20] = 7;
    tableSetUp.ledger().Coppered[0][9] = true;
    canvas.show();
    spots.RedrawAllSpots();
    QApplication::processEvents();

    PaintCounter counter(canvas);
    spots.RedrawAllSpots();
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);

    tableSetUp.ledger().Bets[0][20] = 0;  // seat 3's bet shows through now
    spots.RedrawAllSpots();
    QApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
    EXPECT_EQ(shownColour(*spots.coin(20)), checkColour(3));
}

class LogPaneTest : public ::testing::Test {
protected:
    LogPaneTest() : log(&canvas, QRect(0, 0, 144, 388)) {
        canvas.resize(144, 388);
        canvas.show();
    }

    void append(int count, const QString& stem = QStringLiteral("line")) {
        for (int i = 0; i < count; ++i) {
            log.AppendLogLine(QStringLiteral("%1 %2").arg(stem).arg(i));
        }
    }
    QString paneText() const { return log.memo()->toPlainText(); }
    QScrollBar& bar() const { return *log.memo()->verticalScrollBar(); }

    QWidget canvas;
    GameLog log;
};

TEST_F(LogPaneTest, ThePaneHoldsTheLinesOnceTheHandlerEnds) {
    for (const int count : {1, 3, 25, 26, 400}) {
        log.ClearLog();
        QApplication::processEvents();
        append(count);
        const QStringList written = log.lines();
        ASSERT_EQ(written.size(), count);
        EXPECT_EQ(written.back(), QStringLiteral("line %1").arg(count - 1));
        QApplication::processEvents();
        EXPECT_EQ(paneText(), written.join(QLatin1Char('\n'))) << count;
        EXPECT_EQ(log.lines(), written) << count;
    }
}

TEST_F(LogPaneTest, LinesFollowThoseAlreadyInThePane) {
    append(2, QStringLiteral("bet"));
    QApplication::processEvents();
    append(40, QStringLiteral("turn"));
    EXPECT_EQ(log.lines().size(), 42);
    QApplication::processEvents();
    const QStringList shown = paneText().split(QLatin1Char('\n'));
    ASSERT_EQ(shown.size(), 42);
    EXPECT_EQ(shown[1], QStringLiteral("bet 1"));
    EXPECT_EQ(shown[2], QStringLiteral("turn 0"));
}

// As appending line by line to a plain text pane: an empty line on an empty pane leaves it
// empty, so nothing separates it from the next line.
TEST_F(LogPaneTest, EmptyLinesOnAnEmptyPaneLeaveNoBreak) {
    for (const int more : {1, 30}) {
        log.ClearLog();
        log.AppendLogLine(QString());
        log.AppendLogLine(QString());
        append(more);
        const QStringList expected = log.lines();
        QApplication::processEvents();
        EXPECT_EQ(paneText().split(QLatin1Char('\n')), expected) << more;
        EXPECT_EQ(expected.front(), QStringLiteral("line 0")) << more;
    }
}

TEST_F(LogPaneTest, ClearingDropsLinesNotYetInThePane) {
    append(30);
    log.ClearLog();
    log.AppendLogLine(QStringLiteral("after"));
    QApplication::processEvents();
    EXPECT_EQ(paneText(), QStringLiteral("after"));
    EXPECT_EQ(log.lineCount(), 1);
}

TEST_F(LogPaneTest, APaneShowingItsLastLineFollowsNewLines) {
    append(400);
    QApplication::processEvents();
    ASSERT_GT(bar().maximum(), 0);
    EXPECT_EQ(bar().value(), bar().maximum());

    append(2, QStringLiteral("bet"));
    QApplication::processEvents();
    EXPECT_EQ(bar().value(), bar().maximum());
}

TEST_F(LogPaneTest, APaneScrolledBackStaysWhereTheUserLeftIt) {
    append(100);
    QApplication::processEvents();
    bar().setValue(10);
    for (const int count : {2, 100}) {
        append(count);
        QApplication::processEvents();
        EXPECT_EQ(bar().value(), 10) << count;
        EXPECT_GT(bar().maximum(), 10) << count;
    }
}

// The text lies right of the document margin; a pane shown only up to there draws nothing.
TEST_F(LogPaneTest, ThePaneDrawsItsTextRightOfTheMargin) {
    append(3);
    QApplication::processEvents();
    QWidget& viewport = *log.memo()->viewport();
    const QImage pane = viewport.grab().toImage();
    const auto lit = [&pane](int fromX, int toX) {
        int count = 0;
        for (int y = 0; y < pane.height(); ++y) {
            for (int x = fromX; x < toX; ++x) {
                count += pane.pixelColor(x, y) != QColor(Qt::black);
            }
        }
        return count;
    };
    const int margin = static_cast<int>(log.memo()->document()->documentMargin());
    EXPECT_GT(lit(margin, pane.width()), 0);
    EXPECT_EQ(lit(0, margin - 1), 0);
}

// A piece of the felt painted on its own, as a spot's repaint exposes it, shows the pixels the
// whole felt shows there: in the middle, along each edge and in the rounded corners. The
// outline has a colour of its own here, so that a piece painted over it shows.
TEST(FeltPaintTest, APiecePaintedAloneMatchesTheWholeFelt) {
    const QColor green(0, 128, 0);
    ShapeWidget felt({ShapeWidget::Kind::RoundRect, Qt::yellow, 3, green});
    felt.resize(400, 240);
    QImage whole(felt.size(), QImage::Format_RGB32);
    whole.fill(Qt::black);
    felt.render(&whole);
    for (const QRect& piece : {QRect(180, 100, 30, 30), QRect(2, 100, 30, 30), QRect(180, 0, 30, 3),
                               QRect(368, 208, 32, 32), QRect(0, 0, 60, 60), QRect(4, 4, 12, 12),
                               QRect(45, 2, 20, 20)}) {
        QImage alone(felt.size(), QImage::Format_RGB32);
        alone.fill(Qt::black);
        felt.render(&alone, piece.topLeft(), QRegion(piece));
        EXPECT_EQ(alone.copy(piece), whole.copy(piece)) << piece.x() << "," << piece.y();
    }
}

}  // namespace
}  // namespace dd::test
