// SPDX-License-Identifier: MIT
// The options dialog: builds its controls, loads them at each showing and confirms them on OK.
#include "option_dlg.h"

#include "bet_spin_box.h"
#include "betting_layout.h"
#include "dialog_look.h"
#include "frame_group_box.h"
#include "look.h"
#include "own_look.h"
#include "pixel_art_label.h"
#include "prompts.h"
#include "radio_holder.h"
#include "seat_colours.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <utility>

namespace dd {

namespace {

// Lays out a dialog of fixed size from pixel rectangles and passes a copy of the settings through
// it. FormCreate builds the controls once, FormActivate loads them from settings_ whenever the
// program shows the dialog, and ButtonOKClick gathers them into confirmed_, which askOptions
// returns after an accepted showing. settings_ refers to a record owned elsewhere that must
// outlive the dialog. OK with no seat checked goes to endProgram_ instead of accepting; otherwise
// the leaving seats are asked about, in seat order, before the dialog closes.
constexpr QSize kClientSize{282, 240};
constexpr int kNoPlayersExitCode = 1859;

constexpr QRect kGroupDisplay{8, 0, 121, 65};
constexpr QRect kCheckHints{16, 16, 73, 17};
constexpr QRect kCheckLabels{16, 40, 65, 17};
constexpr QRect kGroupStandard{8, 68, 121, 49};
constexpr QRect kEditBet{32, 16, 57, 22};
constexpr QRect kGroupParlee{8, 120, 121, 73};
constexpr QRect kGroupPlayers{136, 0, 137, 193};
constexpr QRect kButtonOK{136, 204, 65, 27};
constexpr QRect kButtonCancel{204, 204, 69, 27};

// Used twice in a seat's row: between the name and its check, and between the check and the
// group's right edge.
constexpr int kSeatImageGap = 4;
constexpr int kButtonTextMargin = 8;
constexpr int kDialogEdge = 3;  // the least room a widened button leaves at the dialog's edge

// The radio items share the group's height below its caption, one row each, in their holder.
constexpr QRect kRadioItems{8, 14, 111, 54};
// Relative to the holder, not the group. Three rows of 18 fill its height of 54 exactly, so a
// fourth mode would need a taller holder.
constexpr QRect radioItemRect(int index) {
    return {0, 18 * index, kRadioItems.width(), 18};
}
constexpr QRect seatBoxRect(Seat seat) {
    return {8, 16 + 24 * seat, 57, 17};
}
// The image is 32 high in rows only 24 apart, so neighbours overlap by 8 pixels: seat 0 covers 9
// to 40 and seat 1 starts at 33. Starting 7 above the box centres it on the 17 pixel line of text.
constexpr QRect seatImageRect(Seat seat) {
    return {73, 9 + 24 * seat, 32, 32};
}

// Indexed by BetMode.
constexpr std::array<const char*, 3> kBetModeCaptions = {
    QT_TRANSLATE_NOOP("dd::OptionDlg", "Collect "), QT_TRANSLATE_NOOP("dd::OptionDlg", "Maintain"),
    QT_TRANSLATE_NOOP("dd::OptionDlg", "Parlee")};

// The parent owns the control, so callers keep the pointer but never delete it. The rectangle is
// in the parent's coordinates.
template <typename Control>
Control* place(QWidget* parent, const char* name, const QRect& rect) {
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(rect);
    return control;
}

QGroupBox* placeGroup(QWidget* parent, const char* name, const QRect& rect,
                      const QString& caption) {
    auto* group = place<FrameGroupBox>(parent, name, rect);
    group->setTitle(caption);
    return group;
}

// A translated caption longer than the design's room widens its control, never cuts the word:
// a check box grows by what its text lacks beside the indicator, within the room its group leaves.
void widenToItsText(QCheckBox& box, int room) {
    QStyleOptionButton option;
    option.initFrom(&box);
    // The style says how much of the box is left for text. If the text needs 60 pixels and 50 are
    // there, a box 65 wide grows to 75, unless room is smaller. Text and font must be set before
    // this is called, as both are measured here.
    const int textRoom =
        box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box).width();
    const int lacking = box.fontMetrics().horizontalAdvance(box.text()) - textRoom;
    if (lacking > 0) {
        box.resize(std::min(box.width() + lacking, room), box.height());
    }
}

QString seatControlName(const char* family, Seat seat) {
    return QString::fromLatin1(family) + QString::number(seat);
}

}  // namespace

// Keeps references to the settings and the prompts, not copies. Until the first OK, confirmed_
// holds the defaults of GameSettings.
OptionDlg::OptionDlg(const GameSettings& settings, Prompts& prompts,
                     const std::array<QPixmap, kSeatCount>& checkIcons, ProgramEnd endProgram,
                     QWidget* parent)
    : QDialog(parent), settings_(settings), prompts_(prompts), endProgram_(std::move(endProgram)) {
    FormCreate(checkIcons);
}

void OptionDlg::FormCreate(const std::array<QPixmap, kSeatCount>& checkIcons) {
    setObjectName(QStringLiteral("OptionDlg"));
    setWindowTitle(tr("Dust Deal Options"));
    setFixedDialogFrame(*this, kClientSize);
    keepOwnLook(*this);
    // Set before the groups are built: the children inherit this font, and the widths of check
    // boxes and the Cancel button are measured while building.
    setFont(pixelFont(QString::fromLatin1(kMsSansSerifFace), 11, FontWeight::Bold));
    setBackground(*this, Qt::black);
    setTextColour(*this, kLime);

    buildDisplayGroup();
    buildStandardGroup();
    buildParleeGroup();
    buildPlayersGroup(checkIcons);
    buildButtons();
}

void OptionDlg::buildDisplayGroup() {
    QGroupBox* group = placeGroup(this, "GroupDisplay", kGroupDisplay, tr("Display"));
    checkHints_ = place<QCheckBox>(group, "CheckHints", kCheckHints);
    checkHints_->setText(tr("Hints"));
    checkLabels_ = place<QCheckBox>(group, "CheckLabels", kCheckLabels);
    checkLabels_->setText(tr("Labels"));
    for (QCheckBox* box : {checkHints_, checkLabels_}) {
        widenToItsText(*box, kGroupDisplay.width() - kCheckHints.x());
    }
}

void OptionDlg::buildStandardGroup() {
    QGroupBox* group = placeGroup(this, "GroupStandard", kGroupStandard, tr("Standard Bet"));
    editBet_ = place<BetSpinBox>(group, "EditBet", kEditBet);
    setFieldColours(*editBet_, Qt::black, kSilver);
}

void OptionDlg::buildParleeGroup() {
    QGroupBox* group = placeGroup(this, "GroupParlee", kGroupParlee, tr("Bets"));
    auto* items = new RadioHolder(*group);
    items->setGeometry(kRadioItems);
    groupParlee_ = new QButtonGroup(this);
    for (int mode = 0; mode < static_cast<int>(kBetModeCaptions.size()); ++mode) {
        auto* item = new QRadioButton(tr(kBetModeCaptions[mode]), items);
        item->setGeometry(radioItemRect(mode));
        // The id is the mode's number: FormActivate finds the item by it and ButtonOKClick casts
        // it back. Without an explicit id Qt would hand out negative ones.
        groupParlee_->addButton(item, mode);
    }
}

void OptionDlg::buildPlayersGroup(const std::array<QPixmap, kSeatCount>& checkIcons) {
    QGroupBox* group = placeGroup(this, "GroupPlayers", kGroupPlayers, tr("Players"));
    const QFont seatFont = smallArial(FontWeight::Bold);
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        seatImages_[seat] = new PixelArtLabel(group);
        seatImages_[seat]->setObjectName(seatControlName("ImageCheck", seat));
        seatImages_[seat]->setGeometry(seatImageRect(seat));
        seatImages_[seat]->setPixmap(checkIcons[seat].copy());

        seatBoxes_[seat] = new QCheckBox(QString::fromStdString(SeatColourName(seat)), group);
        seatBoxes_[seat]->setObjectName(seatControlName("CheckBox", seat));
        seatBoxes_[seat]->setGeometry(seatBoxRect(seat));
        // Has to come before widenToItsText, which measures the name in the box's current font.
        seatBoxes_[seat]->setFont(seatFont);
        setTextColour(*seatBoxes_[seat], seatColour(seat));
        // A longer seat name moves its check to the right, as far as the group allows.
        const int imageRoom = kGroupPlayers.width() - seatImageRect(seat).width() - kSeatImageGap;
        // The check may start at 137 - 32 - 4 = 101 at most, which leaves the name box 101 - 4 - 8
        // = 89 pixels.
        widenToItsText(*seatBoxes_[seat], imageRoom - kSeatImageGap - seatBoxRect(seat).x());
        // A box of the designed width 57 ends at pixel 64, and 68 is less than 73, so the check
        // stays put. At the full 89 it ends at 96 and the check moves to 100.
        const int imageLeft =
            std::max(seatImageRect(seat).x(), seatBoxes_[seat]->geometry().right() + kSeatImageGap);
        seatImages_[seat]->move(imageLeft, seatImageRect(seat).y());
    }
}

void OptionDlg::buildButtons() {
    buttonOK_ = place<QPushButton>(this, "ButtonOK", kButtonOK);
    buttonOK_->setText(tr("OK"));
    buttonOK_->setDefault(true);
    // Not connected to accept directly, because ButtonOKClick decides whether the dialog closes as
    // accepted.
    connect(buttonOK_, &QPushButton::clicked, this, &OptionDlg::ButtonOKClick);

    buttonCancel_ = place<QPushButton>(this, "ButtonCancel", kButtonCancel);
    buttonCancel_->setText(tr("Cancel"));
    // A longer word widens the button towards the dialog's edge.
    const int cancelWidth =
        buttonCancel_->fontMetrics().horizontalAdvance(buttonCancel_->text()) + kButtonTextMargin;
    // The width stays between the designed 69 and 282 - 204 - 3 = 75. std::clamp needs the lower
    // bound not to exceed the upper, so keep that in mind when moving the button.
    buttonCancel_->resize(std::clamp(cancelWidth, kButtonCancel.width(),
                                     kClientSize.width() - kButtonCancel.x() - kDialogEdge),
                          kButtonCancel.height());
    connect(buttonCancel_, &QPushButton::clicked, this, &OptionDlg::reject);
}

// Nothing has to be loaded beforehand, since exec shows the dialog and showEvent fills the
// controls.
std::optional<GameSettings> OptionDlg::askOptions() {
    if (exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return confirmed_;
}

void OptionDlg::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, such as restoring a minimised window.
    // Reloading then would throw away what the player has changed so far.
    if (!event->spontaneous()) {
        FormActivate();
        centreOnScreen(*this);
        buttonOK_->setFocus();
    }
    QDialog::showEvent(event);
}

void OptionDlg::FormActivate() {
    checkHints_->setChecked(settings_.hints);
    checkLabels_->setChecked(settings_.labels);
    editBet_->setValue(settings_.standardBet);
    // A mode the dialog does not know shows as the first item rather than none.
    QAbstractButton* mode = groupParlee_->button(static_cast<int>(settings_.betMode));
    (mode != nullptr ? mode : groupParlee_->button(0))->setChecked(true);
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        seatBoxes_[seat]->setChecked(settings_.seatOccupied[seat]);
    }
}

void OptionDlg::ButtonOKClick() {
    editBet_
        ->interpretText();  // a field still being typed in follows the same rule as on leaving it
    // Starting from the current settings carries over what the dialog has no control for, such as
    // the game count and the house rules.
    confirmed_ = settings_;
    // An int8_t ends at 127, so the field's range has to stay within that; kMaxStandardBet is 100.
    confirmed_.standardBet = static_cast<std::int8_t>(editBet_->value());
    confirmed_.betMode = static_cast<BetMode>(groupParlee_->checkedId());
    confirmed_.hints = checkHints_->isChecked();
    confirmed_.labels = checkLabels_->isChecked();

    if (!anySeatChecked()) {
        prompts_.warning(tr("The Banker sees no players, and closes the game."));
        endProgram_(kNoPlayersExitCode);
        // The dialog is not accepted on this path, and no seat is asked whether it wants to leave.
        return;
    }
    // Must run before the boxes are read below, because a player who decides to stay gets the box
    // checked again.
    askLeavingSeats();
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        confirmed_.seatOccupied[seat] = seatBoxes_[seat]->isChecked();
    }
    accept();
}

bool OptionDlg::anySeatChecked() const {
    return std::any_of(seatBoxes_.begin(), seatBoxes_.end(),
                       [](const QCheckBox* box) { return box->isChecked(); });
}

// Only a seat that is occupied in settings_ and now unchecked is asked. With seats 0 and 2
// occupied and 2 and 3 checked, the question goes to seat 0 alone; seat 3 joins without one.
void OptionDlg::askLeavingSeats() {
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        if (!settings_.seatOccupied[seat] || seatBoxes_[seat]->isChecked()) {
            continue;
        }
        const QString question = tr("Does the %1 player really want to leave the game?")
                                     .arg(QString::fromStdString(SeatColourName(seat)));
        if (prompts_.askYesNo(question)) {
            emit seatLeaves(seat);
        } else {
            seatBoxes_[seat]->setChecked(true);
        }
    }
}

}  // namespace dd
