// SPDX-License-Identifier: MIT
// The standard-bet field and its correction rule.
#include "bet_spin_box.h"

#include <QRegularExpression>
#include <algorithm>

namespace dd {

namespace {

bool IsWholeNumber(const QString& text) {
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    return wholeNumber.match(text).hasMatch();
}

}  // namespace

int StandardBetFromText(const QString& text) {
    const QString trimmed = text.trimmed();
    if (!IsWholeNumber(trimmed)) {
        return kMinStandardBet;
    }
    bool fits = false;
    const qlonglong value = trimmed.toLongLong(&fits);
    if (!fits) {  // too many digits for any integer: the sign says which end it is past
        return trimmed.startsWith(u'-') ? kMinStandardBet : kMaxStandardBet;
    }
    return static_cast<int>(std::clamp<qlonglong>(value, kMinStandardBet, kMaxStandardBet));
}

BetSpinBox::BetSpinBox(QWidget* parent) : QSpinBox(parent) {
    setRange(kMinStandardBet, kMaxStandardBet);
}

QValidator::State BetSpinBox::validate(QString& input, int& /*pos*/) const {
    const QString trimmed = input.trimmed();
    if (IsWholeNumber(trimmed) && StandardBetFromText(trimmed) == trimmed.toLongLong()) {
        return QValidator::Acceptable;
    }
    return QValidator::Intermediate;
}

void BetSpinBox::fixup(QString& input) const {
    input = QString::number(StandardBetFromText(input));
}

int BetSpinBox::valueFromText(const QString& text) const {
    return StandardBetFromText(text);
}

}  // namespace dd
