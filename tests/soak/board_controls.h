// SPDX-License-Identifier: MIT
// The board window's controls that the soak run works and reads, found once by their names.
#pragma once

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace dd {
class FormBoard;
class SpotDisplay;
}  // namespace dd

namespace dd::soak {

struct BoardControls {
    FormBoard* board = nullptr;
    SpotDisplay* spots = nullptr;
    QPushButton* buttonTurn = nullptr;
    QPushButton* buttonPlace = nullptr;
    QPushButton* buttonPull = nullptr;
    QPushButton* buttonCopper = nullptr;
    QLabel* labelPull = nullptr;
    QLabel* labelCopper = nullptr;
    QLabel* labelTurn = nullptr;
    QLabel* labelPlayer = nullptr;
    QLabel* labelBanker = nullptr;
    QAction* itemNew = nullptr;
    QAction* itemPullBets = nullptr;
    QAction* itemPullAll = nullptr;
    QAction* itemOptions = nullptr;
    QPlainTextEdit* memoLog = nullptr;
};

// Every member found, or a std::runtime_error naming the first one missing.
BoardControls findControls(FormBoard& board);

}  // namespace dd::soak
