// SPDX-License-Identifier: MIT
// The modal "Call the Turn" dialog: the possible orders of the last three cards and the stake
// chosen by the player,
// or the seat's standing call with the offer to withdraw it.
#pragma once

#include "turn_call_command.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QWidget;

namespace dd {

class CallTurnDialog : public QDialog, public CallTurnAsker {
    Q_OBJECT
public:
    explicit CallTurnDialog(QWidget* parent = nullptr);

    // Shows the question modally and returns the player's answer.
    CallAnswer askCall(const CallQuestion& question) override;

private:
    void showOrders(const CallQuestion& question);
    void showStanding(const CallQuestion& question);
    QString stakeText(const CallQuestion& question) const;
    void acceptWith(CallAnswer::Kind kind);

    QLabel* prompt_ = nullptr;
    QListWidget* orders_ = nullptr;
    QWidget* stakeRow_ = nullptr;
    QSpinBox* stakeBox_ = nullptr;
    QLabel* stake_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    QPushButton* callButton_ = nullptr;
    QPushButton* withdrawButton_ = nullptr;
    CallAnswer answer_;
    std::vector<CallOrder> shownOrders_;
};

// Builds the dialog, as a Qt child of parent, the first time the player calls the turn.
class CallTurnDialogOnDemand : public CallTurnAsker {
public:
    explicit CallTurnDialogOnDemand(QWidget* parent) : parent_(parent) {}

    CallAnswer askCall(const CallQuestion& question) override;

private:
    QWidget* parent_;
    CallTurnDialog* dialog_ = nullptr;
};

}  // namespace dd
