// SPDX-License-Identifier: MIT
// Key routing: the key handler hears the controls it watches, and they still get their keys.

#include "key_router.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace dd::test {
namespace {

TEST(KeyRouterTest, WatchedControlsReachTheHandlerFirstAndKeepTheirOwnKeys) {
    QWidget window;
    auto* turn = new QPushButton(&window);
    auto* pull = new QPushButton(&window);
    std::vector<std::pair<QWidget*, int>> heard;
    KeyRouter router(
        [&](QWidget* sender, const QKeyEvent& event) { heard.emplace_back(sender, event.key()); });
    router.watch(turn);
    QSignalSpy turnClicks(turn, &QPushButton::clicked);

    QTest::keyClick(turn, Qt::Key_A);
    QTest::keyClick(pull, Qt::Key_K);
    QTest::keyClick(turn, Qt::Key_Space);

    const std::vector<std::pair<QWidget*, int>> expected = {{turn, Qt::Key_A},
                                                            {turn, Qt::Key_Space}};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(turnClicks.count(), 1);
}

}  // namespace
}  // namespace dd::test
