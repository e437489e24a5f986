// SPDX-License-Identifier: MIT
// Closing the board by any way but File, Exit: the close box, Alt+F4, the window menu, or the
// desktop's end of session. No evening's play is lost without the player's word.
#pragma once

#include <QObject>

class QWidget;

namespace dd {

class Prompts;
class SettingsStore;

// Asks "Save the table before leaving?" when the window is closed while a save would change
// the settings file: Yes saves as Exit does (and a failed save keeps the window open), No
// leaves without saving, Cancel keeps the table open. With nothing to save it closes at once.
class CloseQuestion : public QObject {
    Q_OBJECT
public:
    // Watches the window's close; the question is the window's child.
    CloseQuestion(QWidget& window, Prompts& prompts, SettingsStore& store);

    // File, Exit: saves, then closes without asking; a failed save is shown and the window
    // stays open. True when the window closed.
    bool exitSaving();
    // The desktop's end of session: saves without asking or showing anything. Returns the
    // error of a failed save, empty when it succeeded.
    QString saveQuietly();
    // Closes the window without the question, as after a save.
    void closeWithoutAsking();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the window may close: saved or left as the player answered.
    bool mayClose();
    // Saves; on failure shows the error and answers false.
    bool saveOrReport();

    QWidget& window_;
    Prompts& prompts_;
    SettingsStore& store_;
    bool leaving_ = false;  // closed by a command that has saved or need not ask
};

}  // namespace dd
