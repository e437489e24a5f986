// SPDX-License-Identifier: MIT
// What the betting commands and the seat and key handlers change on the board window.
#pragma once

#include "types.h"

#include <QString>

namespace dd {

// The board's cursor is state as well as a picture: the Shift key reads it back.
enum class BoardCursor : int { Placing = 5, CopperArmed = 6, Pulling = 7 };

// Implemented by the board's betting controls. The log and the spot redraws are the engine's
// own requests (BoardRequests), so there is one interface for each of them.
class BettingView {
public:
    virtual ~BettingView() = default;

    virtual BoardCursor cursorNumber() const = 0;
    virtual void setCursorNumber(BoardCursor cursor) = 0;

    // Copper mode lives in the copper button's tag: 1 on, 0 off.
    virtual bool CopperMode() const = 0;
    virtual void SetCopperMode(bool on) = 0;

    virtual void setPlaceButtonVisible(bool visible) = 0;         // ButtonPlace
    virtual void setPullButtonVisible(bool visible) = 0;          // ButtonPull
    virtual void setPullLabelText(const QString& text) = 0;       // LabelPull
    virtual void setPullLabelVisible(bool visible) = 0;           // LabelPull
    virtual void setPullBetsCaption(const QString& caption) = 0;  // ItemPullBets
    virtual void setPullItemsEnabled(bool enabled) = 0;           // ItemPullBets and ItemPullAll

    virtual void ShowSeatBet(Seat seat, SpotIndex spot) = 0;

    // A seat's stack image and stack label together.
    virtual void setStackVisible(Seat seat, bool visible) = 0;

    // The current-seat ring Shapehilite: placeRing moves it to the seat's stack image left - 4.
    virtual void placeRing(Seat seat) = 0;
    virtual void setRingVisible(bool visible) = 0;

    // The application-wide tool-tip switch.
    virtual void setToolTipsEnabled(bool enabled) = 0;
};

}  // namespace dd
