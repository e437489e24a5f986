// SPDX-License-Identifier: MIT
// The odds window's figures as text.

#include "odds_texts.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace dd {
namespace {

constexpr int kPercent = 100;

// Written as the player's locale writes numbers: a decimal comma in German, Spanish and French.
QString decimalText(double value, int decimals) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

}  // namespace

QString fractionText(const Fraction& fraction) {
    if (fraction.denominator == 1) {
        return QString::number(fraction.numerator);
    }
    return QStringLiteral("%1/%2").arg(fraction.numerator).arg(fraction.denominator);
}

QString chanceText(const Fraction& chance, bool exact) {
    if (exact) {
        return fractionText(chance);
    }
    return QCoreApplication::translate("dd::OddsWindow", "%1%")
        .arg(decimalText(kPercent * toDouble(chance), 1));
}

QString amountText(const Fraction& amount, bool exact) {
    return exact ? fractionText(amount) : decimalText(toDouble(amount), 2);
}

QString signedText(const Fraction& amount, bool exact) {
    if (exact) {
        return fractionText(amount);
    }
    const double value = toDouble(amount);
    const QLocale locale;
    const QString sign = std::signbit(value) ? locale.negativeSign() : locale.positiveSign();
    return sign + decimalText(std::abs(value), 2);
}

}  // namespace dd
