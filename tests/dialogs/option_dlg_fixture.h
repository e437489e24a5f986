// SPDX-License-Identifier: MIT
// An options dialog showing a settings record, scripted prompts and a recorded program end.
#pragma once

#include "option_dlg.h"
#include "scripted_prompts.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace dd::test {

// Supplies the options dialog with a settings record, scripted prompts, sample icons and an exit
// callback that only records its code, so that a test can run the whole dialog and inspect its
// effects. A test fills the settings and answers, calls open(), works the controls and then reads
// confirmed(), the prompts shown and the recorded lists. Settings must be changed before open(),
// since the controls load them at the showing.
inline std::array<QPixmap, kSeatCount> sampleCheckIcons() {
    std::array<QPixmap, kSeatCount> icons;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        icons[seat] = QPixmap(32, 32);
        // Steps of 50 degrees give each seat its own hue, from 0 for seat 0 to 300 for seat 6.
        icons[seat].fill(QColor::fromHsv(seat * 50, 255, 255));
    }
    return icons;
}

class OptionDlgTest : public testing::Test {
protected:
    OptionDlgTest() {
        QObject::connect(&dialog, &OptionDlg::seatLeaves, [this](Seat seat) {
            leaving.push_back(seat);
            // The number of questions asked so far shows whether a report came before or after the
            // next question.
            questionsAtLeaving.push_back(questions().size());
        });
    }

    template <typename Control>
    Control* find(const QString& name) {
        auto* control = dialog.findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }
    QCheckBox* seatBox(int seat) { return find<QCheckBox>(QStringLiteral("CheckBox%1").arg(seat)); }
    QSpinBox* EditBet() { return find<QSpinBox>(QStringLiteral("EditBet")); }
    QPushButton* button(const char* name) { return find<QPushButton>(QString::fromLatin1(name)); }
    QRadioButton* betModeItem(const char* caption) {
        for (QRadioButton* item : dialog.findChildren<QRadioButton*>()) {
            if (item->text() == QString::fromLatin1(caption))
                return item;
        }
        ADD_FAILURE() << "no bet mode item " << caption;
        return nullptr;
    }

    void open() {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // A failed ASSERT returns from open() only; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }
    void clickOK() { click(button("ButtonOK")); }

    void seatPlayer(Seat seat) { settings.seatOccupied[seat] = true; }
    // What the last OK confirmed.
    const GameSettings& confirmed() const { return dialog.confirmed(); }

    QStringList questions() const {
        QStringList texts;
        for (const auto& shown : prompts.shown) {
            if (shown.kind == ScriptedPrompts::Kind::Question)
                texts << shown.text;
        }
        return texts;
    }

    GameSettings settings;
    ScriptedPrompts prompts;
    std::vector<int> exitCodes;
    std::array<QPixmap, kSeatCount> icons = sampleCheckIcons();
    std::vector<Seat> leaving;  // as the dialog reports them
    std::vector<qsizetype> questionsAtLeaving;
    // Declared last, because it is built from the members above and must be destroyed before them.
    OptionDlg dialog{settings, prompts, icons,
                     [this](int exitCode) { exitCodes.push_back(exitCode); }};
};

}  // namespace dd::test
