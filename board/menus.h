// SPDX-License-Identifier: MIT
// The board's menu bar, built from one table of menus, items and handlers.
#pragma once

class QAction;
class QMenuBar;

namespace dd {

class FormBoard;

// The items that other commands change after the menus are built.
struct BoardMenus {
    QAction* itemPullBets = nullptr;
    QAction* itemPullAll = nullptr;
    QAction* itemCallTurn = nullptr;
    QAction* itemOdds = nullptr;
};

BoardMenus buildMenus(QMenuBar* bar, FormBoard* board);

}  // namespace dd
