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

// Collects pointers to the board window's controls into one struct, looking each widget and action
// up by object name and type. findChild searches the whole tree below the board and returns null
// when name and type do not both match; here that null becomes an exception naming the control, so
// a renamed one fails at lookup and not later as a null pointer.
template <typename T>
T* find(FormBoard& board, const char* name) {
    T* found = board.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
        throw std::runtime_error(std::string("no control named ") + name);
    }
    return found;
}

}  // namespace

BoardControls findControls(FormBoard& board) {
    BoardControls controls;
    controls.board = &board;
    // Comes from the board's accessor, so no name is looked up and find's missing-control check
    // does not apply.
    controls.spots = &board.spotDisplay();
    controls.buttonTurn = find<QPushButton>(board, "ButtonTurn");
    controls.buttonPlace = find<QPushButton>(board, "ButtonPlace");
    controls.buttonPull = find<QPushButton>(board, "ButtonPull");
    controls.buttonCopper = find<QPushButton>(board, "ButtonCopper");
    controls.labelPull = find<QLabel>(board, "LabelPull");
    controls.labelCopper = find<QLabel>(board, "LabelCopper");
    controls.labelTurn = find<QLabel>(board, "LabelTurn");
    controls.labelPlayer = find<QLabel>(board, "LabelPlayer");
    controls.labelBanker = find<QLabel>(board, "LabelBanker");
    controls.itemNew = find<QAction>(board, "ItemNew");
    controls.itemPullBets = find<QAction>(board, "ItemPullBets");
    controls.itemPullAll = find<QAction>(board, "ItemPullAll");
    controls.itemOptions = find<QAction>(board, "ItemOptions");
    controls.memoLog = find<QPlainTextEdit>(board, "MemoLog");
    return controls;
}

}  // namespace dd::soak
