// SPDX-License-Identifier: MIT
// The application-wide tool-tip switch and the pause before a tool-tip shows.

#include "tooltip_switch.h"

#include <QApplication>
#include <QEvent>
#include <QProxyStyle>
#include <QWidget>

namespace dd {
namespace {

constexpr int kWakeUpDelayMs = 500;
constexpr char kShowsHintProperty[] = "ddShowsHint";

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

void TooltipSwitch::SetShowsHint(QWidget* control, bool shows) {
    control->setProperty(kShowsHintProperty, shows);
}

bool TooltipSwitch::ShowsHint(const QWidget* control) {
    const QVariant shows = control->property(kShowsHintProperty);
    return !shows.isValid() || shows.toBool();
}

bool TooltipSwitch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return false;
    }
    const auto* control = qobject_cast<const QWidget*>(watched);
    return !enabled_ || (control != nullptr && !ShowsHint(control));
}

}  // namespace dd
