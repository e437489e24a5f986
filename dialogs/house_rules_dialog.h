// SPDX-License-Identifier: MIT
// Edit, House Rules: what a cat-hop pays, the plain and running limits on a spot and credit.
#pragma once

#include "house_rules.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace dd {

class HouseRulesDialog : public QDialog {
    Q_OBJECT
public:
    explicit HouseRulesDialog(QWidget* parent = nullptr);

    // Shows the rules in play modally: the rules as the player confirmed them with OK, or none.
    std::optional<HouseRules> askHouseRules(const HouseRules& current);

private:
    void showRules(const HouseRules& rules);
    HouseRules shown() const;
    void showRunningLimit();

    QRadioButton* twoToOne_ = nullptr;
    QRadioButton* oneToOne_ = nullptr;
    QCheckBox* limits_ = nullptr;
    QSpinBox* plainLimit_ = nullptr;
    QLabel* runningLimit_ = nullptr;
    QCheckBox* noCredit_ = nullptr;
};

}  // namespace dd
