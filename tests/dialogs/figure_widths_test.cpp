// SPDX-License-Identifier: MIT
// Figures' widths summed from their characters are the widths Qt's text layout gives them, for
// every text the odds and statistics columns show, in each language's way of writing numbers.

#include "figure_widths.h"

#include <QApplication>
#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

namespace dd::test {
namespace {

// Chances with one decimal and a percent sign, amounts with two decimals and their sign, exact
// fractions, and the statistics' counts of checks.
QStringList everyFigureText(const QLocale& locale, const QString& percent) {
    QStringList texts;
    for (int tenths = 0; tenths <= 1000; ++tenths) {
        texts << percent.arg(locale.toString(tenths / 10.0, 'f', 1));
    }
    for (int hundredths = -10000; hundredths <= 10000; hundredths += 7) {
        const QString amount = locale.toString(std::abs(hundredths) / 100.0, 'f', 2);
        texts << amount
              << (hundredths < 0 ? locale.negativeSign() : locale.positiveSign()) + amount;
    }
    for (int denominator = 1; denominator <= 120; ++denominator) {
        for (int numerator = -denominator; numerator <= denominator; numerator += 3) {
            texts << QStringLiteral("%1/%2").arg(numerator).arg(denominator * 221 % 2653);
        }
    }
    for (int checks = -5000; checks <= 100000; checks += 37) {
        texts << QString::number(checks);
    }
    return texts;
}

TEST(FigureWidthsTest, SumsToTheLayoutsWidthForEveryFigureText) {
    for (const bool bold : {false, true}) {
        QFont font = QApplication::font();
        font.setBold(bold);
        for (const auto& [language, percent] :
             {std::pair{"en", "%1%"}, std::pair{"de", "%1\u00a0%"}, std::pair{"fr", "%1\u00a0%"}}) {
            SCOPED_TRACE(std::string(language) + (bold ? ", bold" : ""));
            FigureWidths widths;
            int summed = 0;
            const QStringList texts =
                everyFigureText(QLocale(QString::fromLatin1(language)), QString::fromUtf8(percent));
            for (const QString& text : texts) {
                const std::optional<QSizeF> sum = widths.measure(text, font, Qt::LeftToRight);
                if (sum) {
                    ++summed;
                    ASSERT_EQ(*sum, laidOutSize(text, font, Qt::LeftToRight)) << text.toStdString();
                }
            }
            // The table's font kerns none of these pairs: every text is summed.
            EXPECT_EQ(summed, texts.size());
        }
    }
}

TEST(FigureWidthsTest, LeavesOtherTextsToTheLayout) {
    FigureWidths widths;
    const QFont font = QApplication::font();
    for (const char* text : {"2 coppered", "Ace", "", "12\u00a0", "\u00a012", "1e5"}) {
        EXPECT_FALSE(widths.measure(QString::fromUtf8(text), font, Qt::LeftToRight)) << text;
    }
    EXPECT_TRUE(widths.measure(QStringLiteral("-2.94"), font, Qt::RightToLeft));
}

}  // namespace
}  // namespace dd::test
