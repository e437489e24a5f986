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
    std::vector<int> heard;
    KeyRouter router([&](const QKeyEvent& event) { heard.push_back(event.key()); });
    router.watch(turn);
    QSignalSpy turnClicks(turn, &QPushButton::clicked);

    QTest::keyClick(turn, Qt::Key_A);
    QTest::keyClick(pull, Qt::Key_K);
    QTest::keyClick(turn, Qt::Key_Space);

    EXPECT_EQ(heard, (std::vector<int>{Qt::Key_A, Qt::Key_Space}));
    EXPECT_EQ(turnClicks.count(), 1);
}

}  // namespace
}  // namespace dd::test
