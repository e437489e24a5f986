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

    virtual BoardCursor CursorNumber() const = 0;
    virtual void SetCursorNumber(BoardCursor cursor) = 0;

    // Copper mode lives in the copper button's tag: 1 on, 0 off.
    virtual bool CopperMode() const = 0;
    virtual void SetCopperMode(bool on) = 0;

    virtual void SetPlaceButtonVisible(bool visible) = 0;         // ButtonPlace
    virtual void SetPullButtonVisible(bool visible) = 0;          // ButtonPull
    virtual void SetPullLabelText(const QString& text) = 0;       // LabelPull
    virtual void SetPullLabelVisible(bool visible) = 0;           // LabelPull
    virtual void SetPullBetsCaption(const QString& caption) = 0;  // ItemPullBets
    virtual void SetPullItemsEnabled(bool enabled) = 0;           // ItemPullBets and ItemPullAll

    virtual void ShowSeatBet(Seat seat, SpotIndex spot) = 0;

    // A seat's stack image and stack label together.
    virtual void SetStackVisible(Seat seat, bool visible) = 0;

    // The current-seat ring Shapehilite: PlaceRing moves it to the seat's stack image left - 4.
    virtual void PlaceRing(Seat seat) = 0;
    virtual void SetRingVisible(bool visible) = 0;

    // The application-wide tool-tip switch.
    virtual void SetToolTipsEnabled(bool enabled) = 0;
};

}  // namespace dd
