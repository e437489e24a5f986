// SPDX-License-Identifier: MIT
// The board's menu bar, built from one table of menus, items and handlers.

#include "menus.h"

#include "form_board.h"

#include <QMenu>
#include <QMenuBar>

#include <span>

namespace dd {
namespace {

using Handler = void (FormBoard::*)();

// A separator has no handler. No item has a shortcut key.
struct ItemEntry {
    const char* objectName;
    const char* text;
    Handler handler;
};

const ItemEntry kFileItems[] = {
    {"ItemNew", "&New", &FormBoard::ItemNewClick},
    {"MenuLine1", "-", nullptr},
    {"Exit1", "E&xit", &FormBoard::Exit1Click},
};
const ItemEntry kEditItems[] = {
    {"ItemPullBets", "&Pull Bets", &FormBoard::ItemPullBetsClick},
    {"ItemPullAll", "Pull &All Bets", &FormBoard::ItemPullAllClick},
    {"MenuLine2", "-", nullptr},
    {"ItemOptions", "&Options...", &FormBoard::ItemOptionsClick},
};
const ItemEntry kHelpItems[] = {
    {"ItemContents", "&Contents...", &FormBoard::ItemContentsClick},
    {"ItemAbout", "&About Dust Deal...", &FormBoard::AboutClick},
};

struct MenuEntry {
    const char* objectName;
    const char* title;
    std::span<const ItemEntry> items;
};

const MenuEntry kMenus[] = {
    {"File1", "&File", kFileItems},
    {"Edit1", "&Edit", kEditItems},
    {"Help1", "&Help", kHelpItems},
};

void AddItem(QMenu* menu, const ItemEntry& entry, FormBoard* board) {
    QAction* action = entry.handler == nullptr ? menu->addSeparator()
                                               : menu->addAction(QString::fromUtf8(entry.text));
    action->setObjectName(QString::fromLatin1(entry.objectName));
    if (entry.handler == nullptr) {
        action->setEnabled(false);
    } else {
        QObject::connect(action, &QAction::triggered, board, entry.handler);
    }
}

}  // namespace

BoardMenus BuildMenus(QMenuBar* bar, FormBoard* board) {
    for (const MenuEntry& menuEntry : kMenus) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(menuEntry.title));
        menu->setObjectName(QString::fromLatin1(menuEntry.objectName));
        for (const ItemEntry& item : menuEntry.items) {
            AddItem(menu, item, board);
        }
    }
    return {bar->findChild<QAction*>(QStringLiteral("ItemPullBets")),
            bar->findChild<QAction*>(QStringLiteral("ItemPullAll"))};
}

}  // namespace dd
