// SPDX-License-Identifier: MIT
// The Odds and Statistics tables tell their views of exactly the cells a command changed, a
// column's run of neighbouring cells at a time, and only those cells are repainted; a command
// that changes none of their cells repaints nothing and lays no column out again.

#include "board_play_fixture.h"
#include "odds_window.h"
#include "statistics_parts.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QTableWidget>

#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace dd::test {
namespace {

using Cell = std::pair<int, int>;

// What a table's cells show, the cells its model reports changed, what its view repaints and
// how often its columns are resized, from the moment it is built.
class TableWatch : public QObject {
public:
    explicit TableWatch(QTableWidget& table) : table_(table), shown_(snapshot()) {
        table.viewport()->installEventFilter(this);
        connect(table.model(), &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                    reports_.emplace_back(Cell{topLeft.row(), topLeft.column()},
                                          Cell{bottomRight.row(), bottomRight.column()});
                });
        connect(table.horizontalHeader(), &QHeaderView::sectionResized, this,
                [this] { ++resized_; });
    }

    // The cells whose text, weight or colour differ from the last call's.
    std::set<Cell> changedCells() {
        const auto now = snapshot();
        std::set<Cell> changed;
        for (const auto& [cell, look] : now) {
            if (shown_.at(cell) != look) {
                changed.insert(cell);
            }
        }
        shown_ = now;
        return changed;
    }
    // Each report's first and last cell.
    const std::vector<std::pair<Cell, Cell>>& reports() const { return reports_; }
    // The changed cells in runs down each column, each run reported once, as a reader of the
    // reports sees them: its first and last cell.
    static std::multiset<std::pair<Cell, Cell>> inRuns(const std::set<Cell>& cells) {
        std::set<Cell> byColumn;
        for (const auto& [row, column] : cells) {
            byColumn.emplace(column, row);
        }
        std::multiset<std::pair<Cell, Cell>> runs;
        for (auto cell = byColumn.begin(); cell != byColumn.end();) {
            const auto [column, first] = *cell;
            int last = first;
            while (++cell != byColumn.end() && cell->first == column && cell->second == last + 1) {
                ++last;
            }
            runs.emplace(Cell{first, column}, Cell{last, column});
        }
        return runs;
    }
    // Each run's rectangle, the grid's lines between its cells with them, where it is in view.
    QRegion areaOf(const std::multiset<std::pair<Cell, Cell>>& runs) const {
        QRegion area;
        const QAbstractItemModel& model = *table_.model();
        for (const auto& [first, last] : runs) {
            area += table_.visualRect(model.index(first.first, first.second))
                        .united(table_.visualRect(model.index(last.first, last.second)));
        }
        return area & table_.viewport()->rect();
    }
    const QRegion& repainted() const { return repainted_; }
    int resized() const { return resized_; }

    void forget() {
        changedCells();
        reports_.clear();
        repainted_ = {};
        resized_ = 0;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == table_.viewport() && event->type() == QEvent::Paint) {
            repainted_ += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }

private:
    using Look = std::tuple<QString, bool, QColor>;
    std::map<Cell, Look> snapshot() const {
        std::map<Cell, Look> cells;
        for (int row = 0; row < table_.rowCount(); ++row) {
            for (int column = 0; column < table_.columnCount(); ++column) {
                const QTableWidgetItem* item = table_.item(row, column);
                cells[{row, column}] =
                    item == nullptr ? Look{}
                                    : Look{item->text(), item->font().bold(),
                                           item->data(Qt::ForegroundRole).value<QBrush>().color()};
            }
        }
        return cells;
    }

    QTableWidget& table_;
    std::map<Cell, Look> shown_;
    std::vector<std::pair<Cell, Cell>> reports_;
    QRegion repainted_;
    int resized_ = 0;
};

class ViewRepaintTest : public BoardPlayTest {
protected:
    void openBoth() {
        clickMenu("ItemOdds");
        clickMenu("ItemStatistics");
        for (QWidget* window : {static_cast<QWidget*>(odds()), statistics().window()}) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        QApplication::processEvents();
    }
    OddsWindow* odds() { return board().findChild<OddsWindow*>(QStringLiteral("OddsWindow")); }
    StatisticsParts statistics() { return statisticsOf(board()); }

    // Runs the command and paints what it left to paint.
    void play(const std::function<void()>& command, std::vector<TableWatch*> watches) {
        for (TableWatch* watch : watches) {
            watch->forget();
        }
        command();
        QApplication::processEvents();
    }
};

TEST_F(ViewRepaintTest, ATurnRepaintsOnlyTheCellsItChanged) {
    startWith("[Anvil]\ndrunk=1\n[Harness]\ndrunk=1\n");
    openBoth();
    TableWatch spots(*odds()->spotTable());
    TableWatch seats(*statistics().seatTable());
    const auto bet = [this] {
        for (const SpotIndex spot : {0, 7, 13, 30, 52}) {
            clickCoin(spot);
        }
    };
    for (const auto& [what, command] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"bets", bet},
             {"a turn", [this] { click("ButtonTurn"); }},
             {"a copper",
              [this] {
                  click("ButtonCopper");
                  clickCoin(7);
              }},
             {"another turn", [this] { click("ButtonTurn"); }}}) {
        play(command, {&spots, &seats});
        for (TableWatch* watch : {&spots, &seats}) {
            const std::set<Cell> changed = watch->changedCells();
            const auto& reports = watch->reports();
            const auto runs = TableWatch::inRuns(changed);
            EXPECT_EQ(std::multiset(reports.begin(), reports.end()), runs) << "after " << what;
            const QRegion area = watch->areaOf(runs);
            EXPECT_EQ(watch->repainted().isEmpty(), area.isEmpty()) << "after " << what;
            // A column that grows or shrinks moves the cells beside it.
            if (watch->resized() == 0) {
                EXPECT_EQ(watch->repainted() - area, QRegion()) << "after " << what;
            }
        }
    }
}

TEST_F(ViewRepaintTest, ACommandThatChangesNoCellRepaintsNothing) {
    // Two seats without a bet: changing the current seat changes no figure in either table.
    startWith("[Anvil]\ndrunk=1\n[Harness]\ndrunk=1\n");
    openBoth();
    click("ButtonTurn");
    QApplication::processEvents();
    TableWatch spots(*odds()->spotTable());
    TableWatch calls(*odds()->callTable());
    TableWatch seats(*statistics().seatTable());
    play([this] { clickStack(1); }, {&spots, &calls, &seats});
    ASSERT_EQ(board().table().state().CurrentSeat, 1);
    for (TableWatch* watch : {&spots, &calls, &seats}) {
        EXPECT_TRUE(watch->changedCells().empty());
        EXPECT_TRUE(watch->reports().empty());
        EXPECT_TRUE(watch->repainted().isEmpty());
        EXPECT_EQ(watch->resized(), 0);
    }
}

}  // namespace
}  // namespace dd::test
