// SPDX-License-Identifier: MIT
// The modal "Call the Turn" dialog.

#include "call_turn_dialog.h"

#include "betting_layout.h"
#include "current_item_list.h"
#include "look.h"
#include "own_look.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace dd {
namespace {

QString seatName(Seat seat) {
    return QString::fromStdString(SeatColourName(seat));
}

QString orderText(const CallOrder& order) {
    return QString::fromStdString(callText(order));
}

}  // namespace

// Builds what stays the same for every question; askCall fills in the rest each time, because one
// dialog can serve many questions.
CallTurnDialog::CallTurnDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CallTurnDialog"));
    setWindowTitle(tr("Call the Turn"));
    keepOwnLook(*this);
    setModal(true);
    prompt_ = new QLabel(this);
    prompt_->setObjectName(QStringLiteral("LabelCallPrompt"));
    prompt_->setWordWrap(true);
    // The prompt labels no control, so that readers say it with the dialog: it names the seat.
    orders_ = new CurrentItemList(this);
    orders_->setObjectName(QStringLiteral("ListCallOrders"));
    orders_->setAccessibleName(tr("Orders of the last three cards"));
    // Label and spin box share one parent widget, so hiding the row hides both.
    stakeRow_ = new QWidget(this);
    auto* stakeLabel = new QLabel(tr("&Stake:"), stakeRow_);
    stakeBox_ = new QSpinBox(stakeRow_);
    stakeBox_->setObjectName(QStringLiteral("SpinCallStake"));
    stakeBox_->setAccessibleName(tr("Stake in checks"));
    stakeLabel->setBuddy(stakeBox_);
    auto* stakeLayout = new QHBoxLayout(stakeRow_);
    stakeLayout->setContentsMargins(0, 0, 0, 0);
    stakeLayout->addWidget(stakeLabel);
    stakeLayout->addWidget(stakeBox_);
    stakeLayout->addStretch(1);
    stake_ = new QLabel(this);
    stake_->setObjectName(QStringLiteral("LabelCallStake"));
    stake_->setWordWrap(true);
    buttons_ = new QDialogButtonBox(this);
    // Call and Withdraw both have the accept role, so the box's own accepted signal could not tell
    // them apart. Each button's click is connected to acceptWith with its own kind instead.
    callButton_ = buttons_->addButton(tr("&Call"), QDialogButtonBox::AcceptRole);
    callButton_->setObjectName(QStringLiteral("ButtonCall"));
    withdrawButton_ = buttons_->addButton(tr("&Withdraw the Call"), QDialogButtonBox::AcceptRole);
    withdrawButton_->setObjectName(QStringLiteral("ButtonWithdraw"));
    buttons_->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ButtonCancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(orders_);
    layout->addWidget(stakeRow_);
    layout->addWidget(stake_);
    layout->addWidget(buttons_);

    connect(callButton_, &QPushButton::clicked, this,
            [this] { acceptWith(CallAnswer::Kind::Call); });
    connect(withdrawButton_, &QPushButton::clicked, this,
            [this] { acceptWith(CallAnswer::Kind::Withdraw); });
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(orders_, &QListWidget::itemDoubleClicked, this,
            [this] { acceptWith(CallAnswer::Kind::Call); });
    setMinimumWidth(titleBarWidth(*this));
    adjustSize();
    // Only one of the two is laid out at a time; the other keeps the size its caption needs.
    for (QPushButton* button : {callButton_, withdrawButton_}) {
        button->resize(button->sizeHint().expandedTo(button->size()));
    }
}

// Fills the dialog, runs it modally and hands back what acceptWith stored. The list must be filled
// before showStanding or showOrders picks a row in it.
CallAnswer CallTurnDialog::askCall(const CallQuestion& question) {
    // Clears the previous answer, so that a withdrawal does not carry the order and stake of an
    // earlier call.
    answer_ = {};
    // List row i stands for shownOrders_[i]; acceptWith relies on both having the same sequence.
    shownOrders_ = question.orders;
    orders_->clear();
    for (const CallOrder& order : question.orders) {
        orders_->addItem(orderText(order));
    }
    stake_->setText(stakeText(question));
    if (question.standing) {
        showStanding(question);
    } else {
        showOrders(question);
    }
    // The stake row and the buttons shown differ between the two kinds of question, so the size is
    // worked out again.
    adjustSize();
    // Cancelling or closing the dialog gives a default CallAnswer, whatever was selected.
    return exec() == QDialog::Accepted ? answer_ : CallAnswer{};
}

// Sets every property that showStanding changes, as the dialog may last have shown a standing
// call. A new setting in one of the two needs its counterpart in the other.
void CallTurnDialog::showOrders(const CallQuestion& question) {
    prompt_->setText(tr("%1 player, call the order of the last three cards: the player's card, "
                        "the banker's card, then the hock.")
                         .arg(seatName(question.seat)));
    // The range comes before the value, because the spin box clamps a value to its current range:
    // with 1 to 5 left from the last question, a stake of 8 would become 5. The lower bound of 1
    // on the maximum turns a maxStake of 0 into the range 1 to 1.
    stakeBox_->setRange(1, std::max(question.maxStake, 1));
    stakeBox_->setValue(question.stake);
    stakeRow_->setVisible(true);
    // Enabled before setFocus below, since a disabled widget does not take the focus.
    orders_->setEnabled(true);
    orders_->setCurrentRow(0);
    callButton_->setVisible(true);
    withdrawButton_->setVisible(false);
    callButton_->setDefault(true);
    orders_->setFocus();
}

void CallTurnDialog::showStanding(const CallQuestion& question) {
    prompt_->setText(tr("%1 player has called %2 (the player's card, the banker's card, then the "
                        "hock).")
                         .arg(seatName(question.seat), orderText(*question.standing)));
    // If the standing order is not among those offered, the result is one past the last row, and
    // no row is current. Withdrawing does not need one.
    const auto standing = std::find(shownOrders_.begin(), shownOrders_.end(), *question.standing);
    orders_->setCurrentRow(static_cast<int>(standing - shownOrders_.begin()));
    // The list only displays the call here; disabled, it also sends no double click that would
    // answer with a new call.
    orders_->setEnabled(false);
    stakeRow_->setVisible(false);
    callButton_->setVisible(false);
    withdrawButton_->setVisible(true);
    withdrawButton_->setDefault(true);
    withdrawButton_->setFocus();
}

// Odds other than 1 and 2 read as four to one. With a standing call, its stake comes first.
QString CallTurnDialog::stakeText(const CallQuestion& question) const {
    const QString pays = question.odds == 1   ? tr("A right call pays one to one.")
                         : question.odds == 2 ? tr("A right call pays two to one.")
                                              : tr("A right call pays four to one.");
    if (!question.standing) {
        return pays;
    }
    return tr("Staked: %1.").arg(tr("%n checks", nullptr, question.stake)) + QLatin1Char(' ') +
           pays;
}

// Call needs a current row that matches an order; Withdraw passes without one and leaves order and
// stake at their defaults.
void CallTurnDialog::acceptWith(CallAnswer::Kind kind) {
    const int row = orders_->currentRow();
    if (kind == CallAnswer::Kind::Call &&
        (row < 0 || row >= static_cast<int>(shownOrders_.size()))) {
        // The dialog stays open, so the player can still choose an order.
        return;
    }
    answer_.kind = kind;
    if (kind == CallAnswer::Kind::Call) {
        answer_.order = shownOrders_[static_cast<std::size_t>(row)];
        answer_.stake = stakeBox_->value();
    }
    // Comes last, as it ends the exec() in askCall, which then returns answer_.
    accept();
}

CallAnswer CallTurnDialogOnDemand::askCall(const CallQuestion& question) {
    // Later questions reuse the same dialog.
    if (dialog_ == nullptr) {
        dialog_ = new CallTurnDialog(parent_);
    }
    return dialog_->askCall(question);
}

}  // namespace dd
