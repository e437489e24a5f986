// SPDX-License-Identifier: MIT
// The desktop's end of session: SIGTERM and SIGHUP, and the session manager's commit request,
// save the table as File, Exit does, without asking.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace dd {

class CloseQuestion;

// A desktop that logs out, shuts down or loses its terminal ends the program with a signal or
// asks it through the session manager to save; nobody is there to answer a question. A signal
// saves and closes the board; a failed save is written to standard error and the program ends
// with a failure status. One at a time: the signals are the process's.
class SessionEnd : public QObject {
    Q_OBJECT
public:
    explicit SessionEnd(CloseQuestion& closeQuestion, QObject* parent = nullptr);
    // Gives the signals back their default action.
    ~SessionEnd() override;

private:
    void signalled();
    void saveForSession();

    CloseQuestion& closeQuestion_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace dd
