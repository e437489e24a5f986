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
    Q_OBJECT
public:
    // Takes the base style over, as QProxyStyle does.
    explicit ToolTipDelayStyle(QStyle* base) : QProxyStyle(base) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) {
            return kWakeUpDelayMs;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

TooltipSwitch::TooltipSwitch(QObject* parent) : QObject(parent) {}

bool TooltipSwitch::eventFilter(QObject*, QEvent* event) {
    return !enabled_ && event->type() == QEvent::ToolTip;
}

void installToolTipDelay() {
    QStyle* current = QApplication::style();
    if (qobject_cast<ToolTipDelayStyle*>(current) == nullptr) {
        // The application takes the proxy over, and the proxy the style it wraps.
        QApplication::setStyle(new ToolTipDelayStyle(current));
    }
}

}  // namespace dd

#include "tooltip_switch.moc"
