// SPDX-License-Identifier: MIT
// The board's menu bar, built from one table of menus, items and handlers.

#include "menus.h"

#include "betting_modes.h"
#include "form_board.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include <span>

namespace dd {
namespace {

using Handler = void (FormBoard::*)();

// Builds the menu bar from constant tables: buildMenus walks kMenus, and addItem makes each entry
// a separator or an action connected to a FormBoard method. The tables hold source texts that are
// translated once, as the menus are built, so a translator has to be installed before that. Object
// names tie the entries to the findChild calls that set the shortcut and fill the returned
// BoardMenus.
constexpr char kMenusContext[] = "Menus";

// A separator has no handler. Only Help, Contents has a shortcut key: F1. Texts are English,
// looked up under their context.
struct ItemEntry {
    // A name that buildMenus looks up must be spelled the same there, as findChild returns null
    // when nothing matches.
    const char* objectName;
    const char* text;
    // Null is what makes an entry a separator; its "-" text is not used.
    Handler handler;
    bool checkable = false;
    // Must be the context the text was marked under, or the lookup misses and the source text is
    // shown.
    const char* context = kMenusContext;
};

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it unchanged;
// addItem does the lookup later.
const ItemEntry kFileItems[] = {
    {"ItemNew", QT_TRANSLATE_NOOP("Menus", "&New"), &FormBoard::ItemNewClick},
    {"MenuLine1", "-", nullptr},
    {"Exit1", QT_TRANSLATE_NOOP("Menus", "E&xit"), &FormBoard::Exit1Click},
};
const ItemEntry kEditItems[] = {
    // Placing's caption until the mode changes.
    {"ItemPullBets", modeLook(true).pullBetsCaption, &FormBoard::ItemPullBetsClick, false,
     kModesContext},
    {"ItemPullAll", QT_TRANSLATE_NOOP("Menus", "Pull &All Bets"), &FormBoard::ItemPullAllClick},
    {"ItemCallTurn", QT_TRANSLATE_NOOP("Menus", "Call the &Turn..."),
     &FormBoard::ItemCallTurnClick},
    {"MenuLine2", "-", nullptr},
    {"ItemOptions", QT_TRANSLATE_NOOP("Menus", "&Options..."), &FormBoard::ItemOptionsClick},
    {"ItemHouseRules", QT_TRANSLATE_NOOP("Menus", "House &Rules..."),
     &FormBoard::ItemHouseRulesClick},
};
const ItemEntry kViewItems[] = {
    {"ItemOdds", QT_TRANSLATE_NOOP("Menus", "&Odds"), &FormBoard::ItemOddsClick, true},
    {"ItemStatistics", QT_TRANSLATE_NOOP("Menus", "&Statistics..."),
     &FormBoard::ItemStatisticsClick},
};
const ItemEntry kHelpItems[] = {
    {"ItemContents", QT_TRANSLATE_NOOP("Menus", "&Contents..."), &FormBoard::ItemContentsClick},
    {"ItemAbout", QT_TRANSLATE_NOOP("Menus", "&About Dust Deal..."), &FormBoard::AboutClick},
};

struct MenuEntry {
    const char* objectName;
    const char* title;
    // A span only refers to the items, so the arrays must live as long as the table; at namespace
    // scope they do.
    std::span<const ItemEntry> items;
};

const MenuEntry kMenus[] = {
    {"File1", QT_TRANSLATE_NOOP("Menus", "&File"), kFileItems},
    {"Edit1", QT_TRANSLATE_NOOP("Menus", "&Edit"), kEditItems},
    {"View1", QT_TRANSLATE_NOOP("Menus", "&View"), kViewItems},
    {"Help1", QT_TRANSLATE_NOOP("Menus", "&Help"), kHelpItems},
};

QString translated(const char* text, const char* context = kMenusContext) {
    return QCoreApplication::translate(context, text);
}

void addItem(QMenu* menu, const ItemEntry& entry, FormBoard* board) {
    QAction* action = entry.handler == nullptr
                          ? menu->addSeparator()
                          : menu->addAction(translated(entry.text, entry.context));
    action->setObjectName(QString::fromLatin1(entry.objectName));
    // Qt flips a checkable action before it emits triggered, so ItemOddsClick runs with the new
    // check state already set.
    action->setCheckable(entry.checkable);
    if (entry.handler == nullptr) {
        action->setEnabled(false);
    } else {
        // The handlers take no arguments, so the signal's checked flag is dropped. With the board
        // as receiver, the connection ends when the board is destroyed.
        QObject::connect(action, &QAction::triggered, board, entry.handler);
    }
}

}  // namespace

BoardMenus buildMenus(QMenuBar* bar, FormBoard* board) {
    for (const MenuEntry& menuEntry : kMenus) {
        QMenu* menu = bar->addMenu(translated(menuEntry.title));
        menu->setObjectName(QString::fromLatin1(menuEntry.objectName));
        for (const ItemEntry& item : menuEntry.items) {
            addItem(menu, item, board);
        }
    }
    // F1, the desktop's help key, is the menus' one shortcut.
    bar->findChild<QAction*>(QStringLiteral("ItemContents"))
        ->setShortcut(QKeySequence::HelpContents);
    // The search goes down through the menus, which own their actions and belong to the bar, so it
    // works only after the loop above. The pointers are borrowed and last no longer than those
    // menus.
    return {bar->findChild<QAction*>(QStringLiteral("ItemPullBets")),
            bar->findChild<QAction*>(QStringLiteral("ItemPullAll")),
            bar->findChild<QAction*>(QStringLiteral("ItemCallTurn")),
            bar->findChild<QAction*>(QStringLiteral("ItemOdds"))};
}

}  // namespace dd
