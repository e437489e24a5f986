// SPDX-License-Identifier: MIT
// The board window's controls that the soak run works and reads, found once by their names.

#include "board_controls.h"

#include "form_board.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <stdexcept>

namespace dd::soak {
namespace {

template <typename T>
T* Find(FormBoard& board, const char* name) {
    T* found = board.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
        throw std::runtime_error(std::string("no control named ") + name);
    }
    return found;
}

}  // namespace

BoardControls FindControls(FormBoard& board) {
    BoardControls controls;
    controls.board = &board;
    controls.spots = &board.spotDisplay();
    controls.buttonTurn = Find<QPushButton>(board, "ButtonTurn");
    controls.buttonPlace = Find<QPushButton>(board, "ButtonPlace");
    controls.buttonPull = Find<QPushButton>(board, "ButtonPull");
    controls.buttonCopper = Find<QPushButton>(board, "ButtonCopper");
    controls.labelPull = Find<QLabel>(board, "LabelPull");
    controls.labelCopper = Find<QLabel>(board, "LabelCopper");
    controls.labelTurn = Find<QLabel>(board, "LabelTurn");
    controls.labelPlayer = Find<QLabel>(board, "LabelPlayer");
    controls.labelBanker = Find<QLabel>(board, "LabelBanker");
    controls.itemNew = Find<QAction>(board, "ItemNew");
    controls.itemPullBets = Find<QAction>(board, "ItemPullBets");
    controls.itemPullAll = Find<QAction>(board, "ItemPullAll");
    controls.itemOptions = Find<QAction>(board, "ItemOptions");
    controls.memoLog = Find<QPlainTextEdit>(board, "MemoLog");
    return controls;
}

}  // namespace dd::soak
