// SPDX-License-Identifier: MIT
// The application-wide tool-tip switch and the pause before a tool-tip shows.
#pragma once

#include <QObject>

namespace dd {

// An event filter that holds back every tool-tip while switched off. It acts once the program
// installs it on the application; building one changes nothing outside it.
class TooltipSwitch : public QObject {
    Q_OBJECT
public:
    explicit TooltipSwitch(QObject* parent = nullptr);

    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool enabled_ = true;
};

// Tool-tips wake up after 500 ms: a proxy over the application's own style, which keeps its look.
// Installed once; later calls find it in place.
void installToolTipDelay();

}  // namespace dd
