// SPDX-License-Identifier: MIT
// Works the real board window as a player would: mouse clicks, keys, menu commands, the dialog.
#pragma once

#include "board_controls.h"
#include "soak_event.h"

class QWidget;

namespace dd {
class ScriptedPrompts;
}

namespace dd::soak {

class BoardDriver {
public:
    BoardDriver(const BoardControls& controls, ScriptedPrompts& prompts);

    void Perform(const SoakEvent& event);
    // False once an options event found no modal dialog to answer.
    bool dialogAnswered() const { return dialogAnswered_; }

private:
    void ClickSpot(const SoakEvent& event);
    void ClickStack(const SoakEvent& event);
    void PressKey(const SoakEvent& event);
    void ClickModeButton();
    void ChangeOptions(const OptionsChoice& options);
    QWidget* KeyTargetWidget(KeyTarget target) const;

    BoardControls controls_;
    ScriptedPrompts& prompts_;
    bool dialogAnswered_ = true;
};

}  // namespace dd::soak
