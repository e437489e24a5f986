// SPDX-License-Identifier: MIT
// The house rules dialog.

#include "house_rules_dialog.h"

#include "own_look.h"
#include "radio_holder.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace dd {
namespace {

// Puts one set of house rules into a modal form and hands the edited set back. showRules writes
// the given rules into the controls, exec lets the player change them, and shown reads them out
// again, so the controls are the only place where edits live. A change of the limits box or the
// plain limit runs showRunningLimit, which goes through shown as well and therefore needs the
// constructor's controls to exist.
template <typename Widget>
Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace

HouseRulesDialog::HouseRulesDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HouseRulesDialog"));
    setWindowTitle(tr("House Rules"));
    keepOwnLook(*this);
    setModal(true);

    auto* calls = new QGroupBox(tr("A right call of a cat-hop pays"), this);
    auto* payouts = new RadioHolder(*calls);
    // Both buttons have the holder as parent, and Qt lets radio buttons of one parent exclude each
    // other, so no button group is needed.
    twoToOne_ = named(new QRadioButton(tr("&Two to one"), payouts), "RadioCatHopTwoToOne");
    oneToOne_ = named(new QRadioButton(tr("&One to one"), payouts), "RadioCatHopOneToOne");
    auto* payoutsLayout = new QVBoxLayout(payouts);
    payoutsLayout->setContentsMargins(0, 0, 0, 0);
    payoutsLayout->addWidget(twoToOne_);
    payoutsLayout->addWidget(oneToOne_);
    auto* callsLayout = new QVBoxLayout(calls);
    callsLayout->addWidget(payouts);

    auto* limits = new QGroupBox(tr("Limits"), this);
    limits_ = named(new QCheckBox(tr("&Limit every spot"), limits), "CheckLimits");
    auto* plainLabel = new QLabel(tr("&Plain limit:"), limits);
    plainLimit_ = named(new QSpinBox(limits), "SpinPlainLimit");
    plainLimit_->setRange(kMinPlainLimit, kMaxPlainLimit);
    plainLimit_->setAccessibleName(tr("Plain limit in checks"));
    plainLabel->setBuddy(plainLimit_);
    runningLimit_ = named(new QLabel(limits), "LabelRunningLimit");
    runningLimit_->setWordWrap(true);
    auto* plainRow = new QHBoxLayout;
    plainRow->addWidget(plainLabel);
    plainRow->addWidget(plainLimit_);
    plainRow->addStretch(1);
    auto* limitsLayout = new QVBoxLayout(limits);
    limitsLayout->addWidget(limits_);
    limitsLayout->addLayout(plainRow);
    limitsLayout->addWidget(runningLimit_);

    noCredit_ =
        named(new QCheckBox(tr("&No credit: nobody bets more than the checks in hand"), this),
              "CheckNoCredit");

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ButtonOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ButtonCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected after all controls exist: setRange above lifts the spin box from 0 to 1, which
    // signals, and the slot reads noCredit_ through shown().
    connect(limits_, &QCheckBox::toggled, this, &HouseRulesDialog::showRunningLimit);
    connect(plainLimit_, &QSpinBox::valueChanged, this, &HouseRulesDialog::showRunningLimit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(calls);
    layout->addWidget(limits);
    layout->addWidget(noCredit_);
    layout->addWidget(buttons);
}

// The controls are loaded afresh on every call, so edits left by a cancelled showing do not come
// back.
std::optional<HouseRules> HouseRulesDialog::askHouseRules(const HouseRules& current) {
    showRules(current);
    twoToOne_->setFocus();
    if (exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return shown();
}

void HouseRulesDialog::showRules(const HouseRules& rules) {
    // Both calls are needed: Qt ignores unchecking the checked button of an exclusive set, so
    // going from two to one to one to one happens when the second call checks its button.
    twoToOne_->setChecked(rules.catHopPayout == CatHopPayout::TwoToOne);
    oneToOne_->setChecked(rules.catHopPayout == CatHopPayout::OneToOne);
    limits_->setChecked(rules.limits);
    plainLimit_->setValue(rules.plainLimit);
    noCredit_->setChecked(rules.noCredit);
    // The signals fire on changes only. Limits off and a plain limit of 1 match the fresh
    // controls, and the label would stay empty without this call.
    showRunningLimit();
    adjustSize();
}

// The plain limit is returned with limits off too, so the number survives while its field is
// disabled.
HouseRules HouseRulesDialog::shown() const {
    return {
        .catHopPayout = oneToOne_->isChecked() ? CatHopPayout::OneToOne : CatHopPayout::TwoToOne,
        .limits = limits_->isChecked(),
        .plainLimit = plainLimit_->value(),
        .noCredit = noCredit_->isChecked()};
}

void HouseRulesDialog::showRunningLimit() {
    plainLimit_->setEnabled(limits_->isChecked());
    runningLimit_->setEnabled(limits_->isChecked());
    runningLimit_->setText(
        tr("Running limit: %1, four times the plain limit, for Parlee winnings left to ride.")
            .arg(runningLimit(shown())));
}

}  // namespace dd
