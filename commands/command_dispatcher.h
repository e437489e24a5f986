// SPDX-License-Identifier: MIT
// The one way every command goes: keys, buttons, menu items, clicks and screen readers' presses
// all end here, and every view that follows the table hears of the change from one signal.
#pragma once

#include "board_command.h"

#include <QObject>
#include <Qt>

namespace dd {

class BettingCommands;
class BoardRequests;
class SeatsAndKeys;
class Table;
class TurnCallCommand;
struct GameSettings;
struct SavedTable;

class CommandDispatcher : public QObject {
    Q_OBJECT
public:
    struct Parts {
        Table& table;
        BettingCommands& betting;
        SeatsAndKeys& seats;
        TurnCallCommand& turnCall;
        BoardRequests& board;
    };

    explicit CommandDispatcher(const Parts& parts, QObject* parent = nullptr);

    void dispatch(const BoardCommand& command);
    // A key-down on the board or one of its key-handling controls: its commands in order.
    // True when the key itself gave a command; other keys are the focused control's.
    bool keyDown(int key, Qt::KeyboardModifiers modifiers, bool isKeypad);
    void keyUp(int key);
    // The focus moved back by Shift+Tab: the copper goes back to how it was before the Shift
    // key held for it came down (its key-downs toggled it; Tab itself never reaches the board).
    void focusMovedBack();
    // A key-down on a control that keeps the other keys to itself: only the seat and deal keys
    // act. True when the key gave a command.
    bool boardWideKeyDown(int key, bool isKeypad);

signals:
    // After every command that may have changed the deal, the ledger, the purses, the seats or
    // the settings. Views read the table afresh.
    void tableChanged();
    // After every command, questions and the Shift key's copper toggle included: what screen
    // readers are told follows it.
    void commandRun(dd::BoardCommand command);

private:
    void run(const BoardCommand& command);
    // A standing call's stake and every check on the layout go home with the player.
    void returnLeavingSeatsBets(Seat seat);
    void applyOptions(const GameSettings& options);
    void restoreSaved(const SavedTable& saved);

    Parts parts_;
    bool shiftHeld_ = false;
};

}  // namespace dd
