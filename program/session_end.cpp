// SPDX-License-Identifier: MIT
// The desktop's end of session: SIGTERM and SIGHUP, and the session manager's commit request,
// save the table as File, Exit does, without asking.
#include "session_end.h"

#include "close_question.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <array>
#include <cstdio>
#include <cstdlib>

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace dd {

namespace {

constexpr std::array<int, 2> kEndSignals{SIGTERM, SIGHUP};

// A signal handler may do next to nothing: it writes one byte, and the event loop reads it.
std::array<int, 2> signalSockets{-1, -1};

void noteSignal(int) {
    const char byte = 1;
    // Nothing to do when the socket is full: a signal is already waiting to be handled.
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
}

void setHandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kEndSignals) {
        sigaction(signal, &action, nullptr);
    }
}

void reportFailedSave(const QString& error) {
    std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
}

}  // namespace

SessionEnd::SessionEnd(CloseQuestion& closeQuestion, QObject* parent)
    : QObject(parent), closeQuestion_(closeQuestion) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0,
                     signalSockets.data()) == 0) {
        notifier_ = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::signalled);
        setHandler(noteSignal);
    }
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &SessionEnd::saveForSession);
}

SessionEnd::~SessionEnd() {
    if (notifier_ != nullptr) {
        setHandler(SIG_DFL);
        ::close(signalSockets[0]);
        ::close(signalSockets[1]);
        signalSockets = {-1, -1};
    }
}

void SessionEnd::signalled() {
    char byte = 0;
    while (::read(signalSockets[1], &byte, 1) > 0) {
    }
    const QString error = closeQuestion_.saveQuietly();
    if (!error.isEmpty()) {
        reportFailedSave(error);
        QCoreApplication::exit(EXIT_FAILURE);
    }
    closeQuestion_.closeWithoutAsking();
}

// The session manager closes the program afterwards, or restores it; either way the table is
// in the file, and the close that follows finds nothing to ask about.
void SessionEnd::saveForSession() {
    const QString error = closeQuestion_.saveQuietly();
    if (!error.isEmpty()) {
        reportFailedSave(error);
    }
}

}  // namespace dd
