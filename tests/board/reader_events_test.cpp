// SPDX-License-Identifier: MIT
// What screen readers are told as the board is played, recorded where the accessibility bridge
// would send it on: each event is a D-Bus message to the reader, which may ask back. A busy turn
// tells each spot and stack that changed once, and nothing of the controls readers cannot reach,
// of a caret away from the focus or of a control hidden and shown again.

#include "reader_events.h"

#include "board_canvas.h"
#include "board_play_fixture.h"
#include "recorded_accessible_events.h"

#include <QAccessible>
#include <QLabel>
#include <QTableWidget>

#include <map>
#include <memory>
#include <vector>

namespace dd::test {
namespace {

using ToldEvent = RecordedAccessibleEvents::Event;

class ReaderEventsTest : public BoardPlayTest {
protected:
    void SetUp() override {
        startWith("", 2);
        SavedTable seating{board().table().settings(), board().table().purses()};
        seating.settings.seatOccupied.fill(true);
        board().restoreSaved(seating);
        QApplication::processEvents();
        recorder = std::make_unique<RecordedAccessibleEvents>();
        // The board's rules pass their events on to the recorder instead of the bridge.
        installReaderEvents();
    }
    void TearDown() override { recorder.reset(); }

    // What readers are told while the action runs and the event loop goes round once.
    template <typename Action>
    std::vector<ToldEvent> tellingOf(Action action) {
        const std::size_t before = recorder->events().size();
        action();
        QApplication::processEvents();
        const auto& events = recorder->events();
        return {events.begin() + static_cast<std::ptrdiff_t>(before), events.end()};
    }

    // Every seat bets on every spot, as the busiest turn has it; the stacks are shown with
    // their new checks, as readers were last told them.
    void betOnEverySpot() {
        constexpr std::int32_t kChecks = 1'000'000;
        TableSetUp table(board().table());
        for (Seat seat = 0; seat < kSeatCount; ++seat) {
            table.ledger().Bets[seat].fill(10);
            table.purse(seat).Checks = kChecks;
            board().SetChecksLabel(seat, std::to_string(kChecks % kLabelModulus));
        }
        board().RedrawAllSpots();
        QApplication::processEvents();
    }

    std::unique_ptr<RecordedAccessibleEvents> recorder;

    std::map<QObject*, QString> descriptions() {
        std::map<QObject*, QString> described;
        for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
            described[board().spotDisplay().coin(spot)] =
                board().spotDisplay().coin(spot)->accessibleDescription();
        }
        for (Seat seat = 0; seat < kSeatCount; ++seat) {
            described[board().spotDisplay().stackImage(seat)] =
                board().spotDisplay().stackImage(seat)->accessibleDescription();
        }
        return described;
    }
};

TEST_F(ReaderEventsTest, ABusyTurnTellsEachChangedSpotAndStackOnceAndNothingOfUnseenControls) {
    for (int turn = 0; turn < 3; ++turn) {
        betOnEverySpot();
        const std::map<QObject*, QString> before = descriptions();
        const std::vector<ToldEvent> events = tellingOf([this] { click("ButtonTurn"); });
        const std::map<QObject*, QString> after = descriptions();

        std::map<QObject*, int> describedTimes;
        int others = 0;
        for (const ToldEvent& event : events) {
            ASSERT_NE(event.object, nullptr);
            const auto* control = qobject_cast<QWidget*>(event.object.data());
            if (control != nullptr && qobject_cast<BoardCanvas*>(control->parentWidget())) {
                EXPECT_TRUE(shownToReaders(*control))
                    << "readers cannot reach " << control->objectName().toStdString();
            }
            if (event.type == QAccessible::DescriptionChanged && after.count(event.object) > 0) {
                ++describedTimes[event.object];
                EXPECT_EQ(event.text.toStdString(), after.at(event.object).toStdString());
            } else {
                ++others;
            }
        }
        for (const auto& [object, description] : after) {
            const int expected = before.at(object) == description ? 0 : 1;
            EXPECT_EQ(describedTimes[object], expected)
                << object->objectName().toStdString() << ": " << description.toStdString();
        }
        // The log's new lines, the cards, the case keeper, the spoken result and the log's
        // scroll bar; a turn told about 115 events more before the stacks' changes were told
        // once and the amounts, the stacks' labels and the log's caret not at all.
        EXPECT_LE(others, 12);
    }
}

TEST_F(ReaderEventsTest, AHeldChangeIsToldWithItsLastTextBeforeAnythingElse) {
    QWidget* coin = board().spotDisplay().coin(3);
    QLabel elsewhere;
    const std::vector<ToldEvent> events = tellingOf([&] {
        coin->setAccessibleDescription(QStringLiteral("Tin 2"));
        coin->setAccessibleDescription(QStringLiteral("Tin 4"));
        QAccessibleEvent focus(coin, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
        coin->setAccessibleDescription(QStringLiteral("Tin 6"));
        // A label off the board is told as Qt tells it; one of the board's own is not told.
        elsewhere.setText(QStringLiteral("elsewhere"));
        board().spotDisplay().amount(3)->setText(QStringLiteral("6"));
    });
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].object, coin);
    EXPECT_EQ(events[0].type, QAccessible::DescriptionChanged);
    EXPECT_EQ(events[0].text, QStringLiteral("Tin 4"));
    EXPECT_EQ(events[1].type, QAccessible::Focus);
    EXPECT_EQ(events[2].object, coin);
    EXPECT_EQ(events[2].text, QStringLiteral("Tin 6"));
    EXPECT_EQ(events[3].object, &elsewhere);
    EXPECT_EQ(events[3].type, QAccessible::NameChanged);
}

TEST_F(ReaderEventsTest, AControlHiddenAndShownAgainIsToldShownAndACaretAwayFromTheFocusNot) {
    QWidget note(&board());
    note.show();
    QApplication::processEvents();
    QWidget* log = control("MemoLog");
    const auto told = [this](auto action) {
        std::vector<QAccessible::Event> types;
        for (const ToldEvent& event : tellingOf(action)) {
            types.push_back(event.type);
        }
        return types;
    };
    EXPECT_EQ(told([&] {
                  note.hide();
                  note.show();
              }),
              std::vector{QAccessible::ObjectShow});
    EXPECT_EQ(told([&] { note.hide(); }), std::vector{QAccessible::ObjectHide});
    const auto moveCaret = [log] {
        QAccessibleTextCursorEvent caret(log, 3);
        QAccessible::updateAccessibility(&caret);
    };
    EXPECT_EQ(told(moveCaret), std::vector<QAccessible::Event>{});
    focus("MemoLog");
    EXPECT_EQ(told(moveCaret), std::vector{QAccessible::TextCaretMoved});
}

// Handed back to the bridge, a table's new or removed rows move the headers a reader has read
// once, as Qt alone moves them.
TEST_F(ReaderEventsTest, ATableThatGainsOrLosesRowsKeepsItsHeadersWhereTheyAre) {
    // The rules pass their events to the platform, as in the program.
    QAccessible::installUpdateHandler(nullptr);
    installReaderEvents();
    QTableWidget table(3, 1, &board());
    table.setVerticalHeaderLabels(
        {QStringLiteral("r0"), QStringLiteral("r1"), QStringLiteral("r2")});
    table.show();
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&table);
    const auto header = [reader](const QString& name) -> QAccessibleInterface* {
        for (int i = 0; i < reader->childCount(); ++i) {
            QAccessibleInterface* child = reader->child(i);
            if (child->role() == QAccessible::RowHeader && child->text(QAccessible::Name) == name) {
                return child;
            }
        }
        return nullptr;
    };
    QAccessibleInterface* last = header(QStringLiteral("r2"));
    ASSERT_NE(last, nullptr);
    table.insertRow(0);
    table.setVerticalHeaderItem(0, new QTableWidgetItem(QStringLiteral("new")));
    EXPECT_EQ(last->text(QAccessible::Name), QStringLiteral("r2"));
    table.removeRow(1);
    EXPECT_EQ(last->text(QAccessible::Name), QStringLiteral("r2"));
}

}  // namespace
}  // namespace dd::test
