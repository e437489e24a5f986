// SPDX-License-Identifier: MIT
// Hands the key presses of the controls that carry the board's key handler to it.
#pragma once

#include <QObject>

#include <functional>
#include <utility>

class QKeyEvent;
class QWidget;

namespace dd {

class KeyRouter : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const QKeyEvent& event)>;

    explicit KeyRouter(Handler handler, QObject* parent = nullptr);

    // Key releases, and the focus arriving by Shift+Tab, reach these as well when set.
    void setReleaseHandler(Handler handler) { release_ = std::move(handler); }
    void setBacktabHandler(std::function<void()> handler) { backtab_ = std::move(handler); }

    // The control's key presses reach the handler first, then the control itself
    // (so Space still presses a button).
    void watch(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler handler_;
    Handler release_;
    std::function<void()> backtab_;
};

}  // namespace dd
