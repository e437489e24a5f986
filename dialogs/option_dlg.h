// SPDX-License-Identifier: MIT
// The options dialog: display options, standard bet, bet mode and seating.
#pragma once

#include "game_settings.h"
#include "types.h"

#include <QDialog>
#include <QPixmap>

#include <array>
#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QShowEvent;

namespace dd {

class BetSpinBox;
class Prompts;

class OptionDlg : public QDialog {
    Q_OBJECT

public:
    using ProgramEnd = std::function<void(int exitCode)>;  // ends the program at once

    // Shows the settings as they stand at each showing; changes none of them.
    OptionDlg(const GameSettings& settings, Prompts& prompts,
              const std::array<QPixmap, kSeatCount>& checkIcons, ProgramEnd endProgram,
              QWidget* parent = nullptr);

    // Shows the dialog modally: the settings as the player confirmed them with OK, or none.
    std::optional<GameSettings> askOptions();
    // What the last OK confirmed.
    const GameSettings& confirmed() const { return confirmed_; }

signals:
    // A player confirmed leaving at OK, before the next seat is asked: the receiver gives the
    // seat's bets back then, so that a broke warning comes between the questions.
    void seatLeaves(dd::Seat seat);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate(const std::array<QPixmap, kSeatCount>& checkIcons);
    void buildDisplayGroup();
    void buildStandardGroup();
    void buildParleeGroup();
    void buildPlayersGroup(const std::array<QPixmap, kSeatCount>& checkIcons);
    void buildButtons();

    void FormActivate();
    void ButtonOKClick();
    bool anySeatChecked() const;
    void askLeavingSeats();

    const GameSettings& settings_;
    GameSettings confirmed_;
    Prompts& prompts_;
    ProgramEnd endProgram_;

    QCheckBox* checkHints_ = nullptr;
    QCheckBox* checkLabels_ = nullptr;
    BetSpinBox* editBet_ = nullptr;
    QButtonGroup* groupParlee_ = nullptr;
    std::array<QCheckBox*, kSeatCount> seatBoxes_{};
    std::array<QLabel*, kSeatCount> seatImages_{};
    QPushButton* buttonOK_ = nullptr;
    QPushButton* buttonCancel_ = nullptr;
};

}  // namespace dd
