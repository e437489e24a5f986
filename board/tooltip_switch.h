// SPDX-License-Identifier: MIT
// The application-wide tool-tip switch and the pause before a tool-tip shows.
#pragma once

#include <QObject>

namespace dd {

class TooltipSwitch : public QObject {
    Q_OBJECT
public:
    // Installs itself on the application (on) and the 500 ms wake-up delay.
    explicit TooltipSwitch(QObject* parent = nullptr);
    ~TooltipSwitch() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool enabled_ = true;
};

}  // namespace dd
