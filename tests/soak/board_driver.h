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

    void perform(const SoakEvent& event);
    // False once an options event found no modal dialog to answer.
    bool dialogAnswered() const { return dialogAnswered_; }

private:
    void clickSpot(const SoakEvent& event);
    void clickStack(const SoakEvent& event);
    void pressKey(const SoakEvent& event);
    void clickModeButton();
    void changeOptions(const OptionsChoice& options);
    QWidget* keyTargetWidget(KeyTarget target) const;

    BoardControls controls_;
    ScriptedPrompts& prompts_;
    bool dialogAnswered_ = true;
};

}  // namespace dd::soak
