// SPDX-License-Identifier: MIT
// The real message boxes: each appears over the window that asked for it.

#include "message_box_prompts.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace dd::test {
namespace {

// Answers the next message box once it is open, noting the window it was given as parent.
void answerNextBox(QWidget** parent) {
    QTimer::singleShot(0, [parent] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *parent = box->parentWidget();
        box->done(QMessageBox::Yes);
    });
}

class MessageBoxPromptsTest : public ::testing::Test {
protected:
    QMainWindow board;
    MessageBoxPrompts prompts{&board};

    const std::function<void()> kinds[3] = {
        [this] { prompts.warning(QStringLiteral("You have no checks here to pull.")); },
        [this] { prompts.askYesNo(QStringLiteral("Does the Tin player really want to leave?")); },
        [this] { prompts.error(QStringLiteral("Unable to write to /nowhere/dustdeal.ini")); },
    };
};

TEST_F(MessageBoxPromptsTest, BoxesAppearOverTheBoardWhenItAsks) {
    board.show();
    for (const auto& ask : kinds) {
        QWidget* parent = nullptr;
        answerNextBox(&parent);
        ask();
        EXPECT_EQ(parent, &board);
    }
}

TEST_F(MessageBoxPromptsTest, BoxesAppearOverAModalDialogThatAsks) {
    board.show();
    QDialog dialog(&board);
    QTimer::singleShot(0, [&] {
        for (const auto& ask : kinds) {
            QWidget* parent = nullptr;
            answerNextBox(&parent);
            ask();
            EXPECT_EQ(parent, &dialog);
        }
        dialog.accept();
    });
    dialog.exec();
}

}  // namespace
}  // namespace dd::test
