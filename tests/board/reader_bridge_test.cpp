// SPDX-License-Identifier: MIT
// Update handlers stacked over the platform's bridge: the board's rules for readers below, the
// help's quiet caret above. Each passes events on and stays where it was in the stack.

#include "reader_bridge.h"

#include "quiet_caret.h"
#include "reader_events.h"
#include "recorded_accessible_events.h"

#include <QAccessible>
#include <QPushButton>

#include <gtest/gtest.h>

namespace dd::test {
namespace {

QAccessible::UpdateHandler installedHandler() {
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(installed);
    return installed;
}

TEST(ReaderBridge, AHandlerThatPassesAnEventToTheBridgeStaysInstalledAboveTheOthers) {
    // Accessibility on, with the bridge, not the recorder, under the handlers.
    const RecordedAccessibleEvents active;
    QAccessible::installUpdateHandler(nullptr);
    installReaderEvents();
    const QAccessible::UpdateHandler boardRules = installedHandler();
    ASSERT_NE(boardRules, nullptr);
    QPushButton button;
    QPushButton text;
    {
        const QuietCaret quiet(&text);
        const QAccessible::UpdateHandler quietCaret = installedHandler();
        ASSERT_NE(quietCaret, boardRules);
        QAccessibleEvent shown(&button, QAccessible::Focus);
        QAccessible::updateAccessibility(&shown);
        EXPECT_EQ(installedHandler(), quietCaret) << "the board's rules put themselves on top";
    }
    EXPECT_EQ(installedHandler(), boardRules);
    QAccessibleEvent again(&button, QAccessible::Focus);
    tellReaderBridge(&again);
    EXPECT_EQ(installedHandler(), boardRules);
}

}  // namespace
}  // namespace dd::test
