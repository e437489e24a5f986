// SPDX-License-Identifier: MIT
// The application-wide tool-tip switch and the pause before a tool-tip shows.

#include "tooltip_switch.h"

#include <QApplication>
#include <QEvent>
#include <QProxyStyle>

namespace dd {
namespace {

constexpr int kWakeUpDelayMs = 500;

class ToolTipDelayStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) {
            return kWakeUpDelayMs;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

TooltipSwitch::TooltipSwitch(QObject* parent) : QObject(parent) {
    // The application takes ownership of the style.
    QApplication::setStyle(new ToolTipDelayStyle);
    qApp->installEventFilter(this);
}

TooltipSwitch::~TooltipSwitch() {
    qApp->removeEventFilter(this);
}

bool TooltipSwitch::eventFilter(QObject*, QEvent* event) {
    return !enabled_ && event->type() == QEvent::ToolTip;
}

}  // namespace dd
