// SPDX-License-Identifier: MIT
// View, Zoom: the board drawn at 1x, 2x or 3x, with keys to zoom in, out and back to 1x.

#include "zoom_menu.h"

#include "board_canvas.h"
#include "view_settings.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QList>
#include <QMenu>

#include <array>

namespace dd {
namespace {

// Fills a Zoom submenu with two step items and one checkable item per factor, and keeps them
// matched to the canvas. Clicks only ask the canvas for a zoom; the marks and enabled states are
// set from the canvas's zoomChanged signal, so a zoom changed elsewhere shows here too. The factor
// table drives both the items and the array that the signal handler indexes.
struct FactorItem {
    const char* objectName;
    const char* text;
    int factor;
};

// Factors must run from 1 to kMaxZoom without gaps or repeats, since each item is stored at factor
// - 1 and a gap would leave a null pointer there.
constexpr std::array<FactorItem, kMaxZoom> kFactorItems{{
    {"ItemZoom1", QT_TRANSLATE_NOOP("Menus", "&1x"), 1},
    {"ItemZoom2", QT_TRANSLATE_NOOP("Menus", "&2x"), 2},
    {"ItemZoom3", QT_TRANSLATE_NOOP("Menus", "&3x"), 3},
}};

QString translated(const char* text) {
    return QCoreApplication::translate("Menus", text);
}

QAction* addStep(QMenu& menu, const char* objectName, const char* text,
                 const QList<QKeySequence>& keys) {
    QAction* action = menu.addAction(translated(text));
    action->setObjectName(QString::fromLatin1(objectName));
    action->setShortcuts(keys);
    return action;
}

}  // namespace

void buildZoomMenu(QMenu& viewMenu, BoardCanvas& canvas) {
    QMenu* menu = viewMenu.addMenu(translated(QT_TRANSLATE_NOOP("Menus", "&Zoom")));
    menu->setObjectName(QStringLiteral("MenuZoom"));
    menu->menuAction()->setObjectName(QStringLiteral("ItemZoom"));
    // Plus needs Shift on most layouts; the key it shares, =, zooms in without it.
    QAction* zoomIn = addStep(*menu, "ItemZoomIn", QT_TRANSLATE_NOOP("Menus", "Zoom &In"),
                              {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction* zoomOut = addStep(*menu, "ItemZoomOut", QT_TRANSLATE_NOOP("Menus", "Zoom &Out"),
                               {QKeySequence::ZoomOut});
    QObject::connect(zoomIn, &QAction::triggered, &canvas,
                     [&canvas] { canvas.setZoom(canvas.zoom() + 1); });
    QObject::connect(zoomOut, &QAction::triggered, &canvas,
                     [&canvas] { canvas.setZoom(canvas.zoom() - 1); });
    menu->addSeparator();

    auto* factors = new QActionGroup(menu);
    std::array<QAction*, kMaxZoom> items{};
    for (const FactorItem& entry : kFactorItems) {
        QAction* item = menu->addAction(translated(entry.text));
        item->setObjectName(QString::fromLatin1(entry.objectName));
        item->setCheckable(true);
        factors->addAction(item);
        // Listens to triggered, not toggled: setChecked in follow emits only toggled, so marking
        // an item never sets the zoom again.
        QObject::connect(item, &QAction::triggered, &canvas,
                         [&canvas, factor = entry.factor] { canvas.setZoom(factor); });
        items[static_cast<std::size_t>(entry.factor - 1)] = item;
    }
    items.front()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));

    // Captures the array by value because the handler outlives this function. Factor 3 checks
    // items[2], and the exclusive group unchecks the previous one.
    const auto follow = [items, zoomIn, zoomOut](int factor) {
        items[static_cast<std::size_t>(factor - 1)]->setChecked(true);
        zoomIn->setEnabled(factor < kMaxZoom);
        zoomOut->setEnabled(factor > kMinZoom);
    };
    QObject::connect(&canvas, &BoardCanvas::zoomChanged, menu, follow);
    // The signal reports only later changes, so the starting zoom is applied by hand.
    follow(canvas.zoom());
}

}  // namespace dd
