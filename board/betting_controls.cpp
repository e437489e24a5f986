// SPDX-License-Identifier: MIT
// The betting controls: the four buttons, their three labels, the two pull items of the Edit
// menu, the board's cursor number and the copper button's tag.

#include "betting_controls.h"

#include "board_canvas.h"
#include "board_layout.h"
#include "cursor_table.h"
#include "glyph_button.h"
#include "hint_text.h"
#include "image_library.h"
#include "label_look.h"
#include "mnemonic_label.h"
#include "spot_display.h"
#include "tooltip_switch.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QVariant>

namespace dd {
namespace {

// The copper button's tag: 1 while copper mode is armed, 0 otherwise.
constexpr char kTagProperty[] = "tag";

}  // namespace

BettingControls::BettingControls(const Surroundings& surroundings, QObject* parent)
    : QObject(parent),
      cursorSurface_(surroundings.cursorSurface),
      cursors_(surroundings.cursors),
      menus_(surroundings.menus),
      spots_(surroundings.spots),
      tooltips_(surroundings.tooltips) {
    setCursorNumber(BoardCursor::Placing);
    buildButtons(surroundings.canvas);
    buildLabels(surroundings.canvas);
    SetCopperMode(false);
    connect(buttons_[layout::kButtonTurn], &QPushButton::clicked, this,
            &BettingControls::turnClicked);
    connect(buttons_[layout::kButtonPlace], &QPushButton::clicked, this,
            &BettingControls::pullBetsClicked);
    connect(buttons_[layout::kButtonPull], &QPushButton::clicked, this,
            &BettingControls::pullBetsClicked);
    // The copper button is checkable: a click, Space or a reader's toggle flips its check
    // first, and whatever flips it is a press of the button. The board's own changes of copper
    // mode set the check to match, which is no press.
    connect(buttons_[layout::kButtonCopper], &QPushButton::toggled, this, [this](bool checked) {
        if (checked != CopperMode()) {
            emit copperClicked();
        }
    });
}

void BettingControls::buildButtons(QWidget* canvas) {
    for (std::size_t i = 0; i < layout::kButtons.size(); ++i) {
        const layout::ButtonPlace& place = layout::kButtons[i];
        const QPixmap glyph = ImageLibrary::pixmap(QString::fromLatin1(place.glyph));
        auto* button = new GlyphButton(glyph, canvas);
        button->setObjectName(QString::fromLatin1(place.objectName));
        placeOnBoard(*button, place.rect);
        const QString hint = QCoreApplication::translate("BoardLayout", place.hint);
        button->setToolTip(hintText(hint));
        button->setAccessibleName(hint);
        // Buttons keep the standard cursor while the board shows its own.
        button->setCursor(Qt::ArrowCursor);
        buttons_[i] = button;
    }
    buttons_[layout::kButtonPull]->hide();
    // Drawn pressed, and read as checked by assistive tools, while copper mode is armed.
    buttons_[layout::kButtonCopper]->setCheckable(true);
}

void BettingControls::buildLabels(QWidget* canvas) {
    for (std::size_t i = 0; i < layout::kLabels.size(); ++i) {
        const layout::LabelPlace& place = layout::kLabels[i];
        auto* label = new MnemonicLabel(canvas);
        label->setObjectName(QString::fromLatin1(place.objectName));
        placeOnBoard(*label, place.rect);
        styleBoardLabel(*label, Qt::white);
        label->setText(QCoreApplication::translate(place.context, place.caption));
        labels_[i] = label;
    }
}

void BettingControls::setCursorNumber(BoardCursor cursor) {
    cursor_ = cursor;
    cursorSurface_->setCursor(cursors_.cursor(static_cast<int>(cursor), zoom_));
}

bool BettingControls::CopperMode() const {
    return buttons_[layout::kButtonCopper]->property(kTagProperty).toInt() == 1;
}

void BettingControls::SetCopperMode(bool on) {
    QPushButton* button = buttons_[layout::kButtonCopper];
    button->setProperty(kTagProperty, on ? 1 : 0);
    button->setChecked(on);
}

void BettingControls::setPlaceButtonVisible(bool visible) {
    buttons_[layout::kButtonPlace]->setVisible(visible);
}

void BettingControls::setPullButtonVisible(bool visible) {
    buttons_[layout::kButtonPull]->setVisible(visible);
}

void BettingControls::setPullLabelText(const QString& text) {
    labels_[layout::kLabelPull]->setText(text);
}

void BettingControls::setPullLabelVisible(bool visible) {
    labels_[layout::kLabelPull]->setVisible(visible);
}

void BettingControls::setPullBetsCaption(const QString& caption) {
    menus_.itemPullBets->setText(caption);
}

void BettingControls::setPullItemsEnabled(bool enabled) {
    menus_.itemPullBets->setEnabled(enabled);
    menus_.itemPullAll->setEnabled(enabled);
}

void BettingControls::ShowSeatBet(Seat seat, SpotIndex spot) {
    spots_.ShowSeatBet(seat, spot);
}

void BettingControls::setStackVisible(Seat seat, bool visible) {
    spots_.setStackVisible(seat, visible);
}

void BettingControls::placeRing(Seat seat) {
    spots_.placeRing(seat);
}

void BettingControls::setRingVisible(bool visible) {
    spots_.setRingVisible(visible);
}

void BettingControls::setToolTipsEnabled(bool enabled) {
    tooltips_.setEnabled(enabled);
}

void BettingControls::setZoom(int zoom) {
    zoom_ = zoom;
    setCursorNumber(cursor_);
}

void BettingControls::applyLabels(bool shown) {
    for (QLabel* label : labels_) {
        label->setVisible(shown);
    }
}

}  // namespace dd
