// SPDX-License-Identifier: MIT
// The program's own look for the board and its dialogs, whatever style the desktop chose.
#include "own_look.h"

#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QSet>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace dd {

namespace {

// The windows of the own look. Asked of every widget added to any window while it is built, so
// a set, not a property: a property's name is first compared with every declared one.
QSet<const QObject*>& ownLookWindows() {
    static QSet<const QObject*> windows;
    return windows;
}

class OwnLookStyle : public QProxyStyle {
    Q_OBJECT
public:
    OwnLookStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay || hint == SH_ToolTip_FallAsleepDelay) {
            return QApplication::style()->styleHint(hint, option, widget, returnData);
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // Qt's raster engine hands a line of more than about a hundred pixels, drawn on a painter
    // with no clip, to its thread pool, and waits for the pool's threads, which it starts for
    // the purpose; on a busy desktop the wait is long. A horizontal scroll bar's edges are such
    // lines, in every first paint of the board. Clipped to its own rectangle, which leaves every
    // pixel as it was, the scroll bar's lines are drawn on the calling thread. (A tall fill,
    // as in a vertical scroll bar's groove, still goes to the pool.)
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        if (control != CC_ScrollBar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        painter->save();
        painter->setClipRect(option->rect, Qt::IntersectClip);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        painter->restore();
    }
};

// Every role of every colour group set, so that no colour of the desktop's palette reaches in.
QPalette completePalette(const QPalette& from) {
    QPalette palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourGroup = static_cast<QPalette::ColorGroup>(group);
            const auto colourRole = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(colourGroup, colourRole, from.brush(colourGroup, colourRole));
        }
    }
    return palette;
}

QPalette ownPalette() {
    return completePalette(ownLookStyle().standardPalette());
}

// A widget of a window of the own look, or of a menu that drops from one.
bool belongsToOwnLook(const QWidget& widget) {
    const QWidget* window = widget.window();
    while (window->windowType() == Qt::Popup && window->parentWidget() != nullptr) {
        window = window->parentWidget()->window();
    }
    return ownLookWindows().contains(window);
}

// A widget placed in a window of the own look takes the style at once, as it is added, so
// that whatever it measures while it is built is measured with the style it is drawn with. A
// menu, a window of its own, takes it as it is polished, with the colours it would not take
// from the window it drops from.
class OwnLookKeeper : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType() && watched->isWidgetType()) {
                placed(*static_cast<QWidget*>(watched), *static_cast<QWidget*>(child));
            }
        } else if (event->type() == QEvent::Polish && watched->isWidgetType()) {
            polished(*static_cast<QWidget*>(watched));
        }
        return false;
    }

    static void giveStyle(QWidget& widget) {
        if (widget.style() != &ownLookStyle()) {
            widget.setStyle(&ownLookStyle());
        }
    }

private:
    static void placed(const QWidget& parent, QWidget& child) {
        if (!child.isWindow() && belongsToOwnLook(parent)) {
            giveStyle(child);
        }
    }

    static void polished(QWidget& widget) {
        if (widget.windowType() == Qt::Popup && belongsToOwnLook(widget)) {
            giveStyle(widget);
            widget.setPalette(ownPalette());
        }
    }
};

void installKeeper() {
    static QPointer<OwnLookKeeper> keeper;
    if (keeper.isNull()) {
        keeper = new OwnLookKeeper(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(keeper);
    }
}

}  // namespace

QStyle& ownLookStyle() {
    // Owned by the application, so that it outlives every widget drawn with it.
    static QPointer<OwnLookStyle> style;
    if (style.isNull()) {
        style = new OwnLookStyle;
        style->setParent(QCoreApplication::instance());
    }
    return *style;
}

void keepOwnLook(QWidget& window) {
    installKeeper();
    if (!ownLookWindows().contains(&window)) {
        ownLookWindows().insert(&window);
        QObject::connect(&window, &QObject::destroyed,
                         [](QObject* gone) { ownLookWindows().remove(gone); });
    }
    OwnLookKeeper::giveStyle(window);
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->window() == &window) {
            OwnLookKeeper::giveStyle(*child);
        }
    }
    window.setPalette(ownPalette());
}

}  // namespace dd

#include "own_look.moc"
