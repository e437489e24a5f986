// SPDX-License-Identifier: MIT
// The board window as the betting commands and the seats see it: modes, buttons, stacks, ring.

#include "form_board.h"

#include "board_layout.h"
#include "cursor_table.h"
#include "spot_display.h"
#include "tooltip_switch.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVariant>

namespace dd {
namespace {

// The copper button's tag: 1 while copper mode is armed, 0 otherwise.
constexpr char kTagProperty[] = "tag";

}  // namespace

void FormBoard::SetCursorNumber(BoardCursor cursor) {
    cursor_ = cursor;
    // The viewport, not the scroll area, lies under the mouse, and child widgets without a cursor
    // of their own inherit this one. The enum's value is the lookup number, so the two numberings
    // must agree.
    clientArea_->viewport()->setCursor(cursors_->cursor(static_cast<int>(cursor)));
}

bool FormBoard::CopperMode() const {
    // A property never set gives an invalid QVariant, which toInt() turns into 0, so the mode
    // reads as off until it is armed.
    return buttons_[layout::kButtonCopper]->property(kTagProperty).toInt() == 1;
}

void FormBoard::SetCopperMode(bool on) {
    // CopperMode() reads the mode back from this property and accepts exactly 1; a 2 stored here
    // would read as off.
    buttons_[layout::kButtonCopper]->setProperty(kTagProperty, on ? 1 : 0);
}

void FormBoard::SetPlaceButtonVisible(bool visible) {
    buttons_[layout::kButtonPlace]->setVisible(visible);
}

void FormBoard::SetPullButtonVisible(bool visible) {
    buttons_[layout::kButtonPull]->setVisible(visible);
}

void FormBoard::SetPullLabelText(const QString& text) {
    labels_[layout::kLabelPull]->setText(text);
}

void FormBoard::SetPullLabelVisible(bool visible) {
    labels_[layout::kLabelPull]->setVisible(visible);
}

void FormBoard::SetPullBetsCaption(const QString& caption) {
    menus_.itemPullBets->setText(caption);
}

void FormBoard::SetPullItemsEnabled(bool enabled) {
    // Both pull items share one state, so neither can be offered alone through this call.
    menus_.itemPullBets->setEnabled(enabled);
    menus_.itemPullAll->setEnabled(enabled);
}

void FormBoard::ShowSeatBet(Seat seat, SpotIndex spot) {
    // The same display object redraws spots and checks labels for the engine's requests, so both
    // callers act on one picture.
    spotDisplay_->ShowSeatBet(seat, spot);
}

void FormBoard::SetStackVisible(Seat seat, bool visible) {
    spotDisplay_->SetStackVisible(seat, visible);
}

void FormBoard::PlaceRing(Seat seat) {
    spotDisplay_->PlaceRing(seat);
}

void FormBoard::SetRingVisible(bool visible) {
    spotDisplay_->SetRingVisible(visible);
}

void FormBoard::SetToolTipsEnabled(bool enabled) {
    tooltips_->setEnabled(enabled);
}

}  // namespace dd
