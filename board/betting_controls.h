// SPDX-License-Identifier: MIT
// The betting controls: the four buttons, their three labels, the two pull items of the Edit
// menu, the board's cursor number and the copper button's tag. What the betting commands and
// the seats change on the board goes through here.
#pragma once

#include "betting_view.h"
#include "menus.h"

#include <QObject>

#include <array>

class QLabel;
class QPushButton;
class QWidget;

namespace dd {

class CursorTable;
class SpotDisplay;
class TooltipSwitch;

class BettingControls : public QObject, public BettingView {
    Q_OBJECT
public:
    // What the controls are built on and the parts that show the seats and the tool-tips.
    struct Surroundings {
        QWidget* canvas;         // the buttons and labels lie on it
        QWidget* cursorSurface;  // shows the board's cursor
        const CursorTable& cursors;
        BoardMenus menus;
        SpotDisplay& spots;
        TooltipSwitch& tooltips;
    };

    // Loads the button glyphs (throws ResourceError when one is missing) and shows placing.
    BettingControls(const Surroundings& surroundings, QObject* parent);

    BoardCursor cursorNumber() const override { return cursor_; }
    void setCursorNumber(BoardCursor cursor) override;
    bool CopperMode() const override;
    void SetCopperMode(bool on) override;
    void setPlaceButtonVisible(bool visible) override;
    void setPullButtonVisible(bool visible) override;
    void setPullLabelText(const QString& text) override;
    void setPullLabelVisible(bool visible) override;
    void setPullBetsCaption(const QString& caption) override;
    void setPullItemsEnabled(bool enabled) override;
    void ShowSeatBet(Seat seat, SpotIndex spot) override;
    void setStackVisible(Seat seat, bool visible) override;
    void placeRing(Seat seat) override;
    void setRingVisible(bool visible) override;
    void setToolTipsEnabled(bool enabled) override;

    // The three text labels follow the labels setting.
    void applyLabels(bool shown);
    // The board's cursor grows with the board.
    void setZoom(int zoom);
    // For the window's key and focus wiring, in the order of layout::kButtons.
    const std::array<QPushButton*, 4>& buttons() const { return buttons_; }

signals:
    void turnClicked();
    void pullBetsClicked();  // ButtonPlace and ButtonPull alike
    void copperClicked();

private:
    void buildButtons(QWidget* canvas);
    void buildLabels(QWidget* canvas);

    QWidget* cursorSurface_;
    const CursorTable& cursors_;
    BoardMenus menus_;
    SpotDisplay& spots_;
    TooltipSwitch& tooltips_;
    BoardCursor cursor_ = BoardCursor::Placing;
    int zoom_ = 1;
    std::array<QPushButton*, 4> buttons_{};  // in the order of layout::kButtons
    std::array<QLabel*, 3> labels_{};        // in the order of layout::kLabels
};

}  // namespace dd
