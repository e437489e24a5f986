// SPDX-License-Identifier: MIT
// Works the real board window as a player would: mouse clicks, keys, menu commands, the dialog.

#include "board_driver.h"

#include "form_board.h"
#include "scripted_prompts.h"
#include "spot_display.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace dd::soak {
namespace {

// Turns each SoakEvent into Qt input on the board: clicks and key presses go through QTest, menu
// commands through trigger(). What a click lands on is decided from what the board shows at that
// moment, such as which of the two mode buttons is hidden. The options dialog needs a fixed order:
// the scripted answers are queued and a timer is armed before the menu command, because trigger()
// does not return while the modal dialog runs. The timer then fills in the dialog and presses OK
// or Cancel.
template <typename T>
T* child(QDialog& dialog, const QString& name) {
    return dialog.findChild<T*>(name);
}

// Clicks the box, as a player would, only where it must change.
void setBox(QAbstractButton* box, bool on) {
    if (box->isChecked() != on) {
        box->click();
    }
}

void editDialog(QDialog& dialog, const OptionsChoice& options) {
    setBox(child<QCheckBox>(dialog, QStringLiteral("CheckHints")), options.hints);
    setBox(child<QCheckBox>(dialog, QStringLiteral("CheckLabels")), options.labels);
    child<QSpinBox>(dialog, QStringLiteral("EditBet"))->setValue(options.standardBet);
    const QList<QRadioButton*> modes =
        child<QGroupBox>(dialog, QStringLiteral("GroupParlee"))->findChildren<QRadioButton*>();
    // The BetMode value is used as an index into the group's radio buttons, which findChildren
    // lists in child order. The buttons must therefore be created in the order of the enum, or
    // another mode gets chosen.
    modes.at(static_cast<int>(options.betMode))->click();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        setBox(child<QCheckBox>(dialog, QStringLiteral("CheckBox%1").arg(seat)),
               options.seats[seat]);
    }
}

}  // namespace

BoardDriver::BoardDriver(const BoardControls& controls, ScriptedPrompts& prompts)
    : controls_(controls), prompts_(prompts) {}

void BoardDriver::perform(const SoakEvent& event) {
    switch (event.kind) {
        case EventKind::SpotClick:
            clickSpot(event);
            break;
        case EventKind::StackClick:
            clickStack(event);
            break;
        case EventKind::Key:
            pressKey(event);
            break;
        case EventKind::PlayButton:
            QTest::mouseClick(controls_.buttonTurn, Qt::LeftButton);
            break;
        case EventKind::ItemNew:
            controls_.itemNew->trigger();
            break;
        case EventKind::ItemPullBets:
            // A disabled QAction ignores trigger(), so this command and ItemPullAll have an effect
            // only while their items are enabled.
            controls_.itemPullBets->trigger();
            break;
        case EventKind::ModeButton:
            clickModeButton();
            break;
        case EventKind::ItemPullAll:
            controls_.itemPullAll->trigger();
            break;
        case EventKind::CopperButton:
            QTest::mouseClick(controls_.buttonCopper, Qt::LeftButton);
            break;
        case EventKind::Options:
            changeOptions(event.options);
            break;
    }
}

// A hidden amount label lets the click through to the coin image under it.
void BoardDriver::clickSpot(const SoakEvent& event) {
    QLabel* amount = controls_.spots->amount(event.index);
    QLabel* target =
        event.onLabel && !amount->isHidden() ? amount : controls_.spots->coin(event.index);
    QTest::mouseClick(target, Qt::LeftButton);
}

void BoardDriver::clickStack(const SoakEvent& event) {
    const Seat seat = static_cast<Seat>(event.index);
    QLabel* target =
        event.onLabel ? controls_.spots->stackLabel(seat) : controls_.spots->stackImage(seat);
    QTest::mouseClick(target, Qt::LeftButton);
}

void BoardDriver::pressKey(const SoakEvent& event) {
    QWidget* target = keyTargetWidget(event.target);
    target->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(target, static_cast<Qt::Key>(event.key), event.modifiers);
}

void BoardDriver::clickModeButton() {
    QPushButton* shown =
        controls_.buttonPlace->isHidden() ? controls_.buttonPull : controls_.buttonPlace;
    QTest::mouseClick(shown, Qt::LeftButton);
}

// The dialog is modal: it is answered from inside its own event loop.
void BoardDriver::changeOptions(const OptionsChoice& options) {
    // Replaces whatever an earlier event left unused, so the first question of this dialog meets
    // the first answer of this event.
    prompts_.answers.assign(options.answers.begin(), options.answers.end());
    // The options are captured by value, so the callback does not depend on the caller's object.
    // The board as context object drops the call if the board is destroyed first.
    QTimer::singleShot(0, controls_.board, [this, options] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            // Nothing sets this back to true, so a single miss stays visible for the rest of the
            // driver's life.
            dialogAnswered_ = false;
            return;
        }
        // The controls are edited before Cancel as well, which gives a cancelled dialog changes to
        // throw away.
        editDialog(*dialog, options);
        const QString button =
            options.ok ? QStringLiteral("ButtonOK") : QStringLiteral("ButtonCancel");
        child<QPushButton>(*dialog, button)->click();
    });
    controls_.itemOptions->trigger();
}

QWidget* BoardDriver::keyTargetWidget(KeyTarget target) const {
    switch (target) {
        case KeyTarget::Window:
            return controls_.board;
        case KeyTarget::ButtonTurn:
            return controls_.buttonTurn;
        case KeyTarget::ButtonPlace:
            return controls_.buttonPlace;
        case KeyTarget::ButtonCopper:
            return controls_.buttonCopper;
        case KeyTarget::ButtonPull:
            return controls_.buttonPull;
        case KeyTarget::MemoLog:
            return controls_.memoLog;
    }
    return controls_.board;
}

}  // namespace dd::soak
