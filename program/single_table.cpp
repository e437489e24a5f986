// SPDX-License-Identifier: MIT
// One running copy per settings file, through a local socket named after the file.
#include "single_table.h"

#include "claim_socket.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <chrono>
#include <string>
#include <utility>

#include <sys/socket.h>
#include <unistd.h>

namespace dd {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRaise = "raise\n";
constexpr std::string_view kRaised = "raised\n";
// How long a start waits for the running copy to answer; one that is stuck still holds the
// table, so the start ends all the same.
constexpr std::chrono::milliseconds kAnswerWait{5000};
// The claim may be let go between a failed listen and the connection (the copy was just
// exiting); the start then tries to claim it again.
constexpr int kClaimAttempts = 3;
// How often, and how far apart, a raise is tried again while the window is not yet on top.
constexpr int kRaiseAttempts = 10;
constexpr std::chrono::milliseconds kRaiseRetry{200};
// A request is one short line; a peer that sends more without ending it is not a start.
constexpr std::size_t kLongestRequest = 64;

// The same file by any path (a link, "..", a relative start) gives the same name; the user's
// id keeps two users apart.
std::string claimName(const fs::path& settingsFile) {
    std::error_code error;
    fs::path canonical = fs::weakly_canonical(settingsFile, error);
    if (error) {
        canonical = settingsFile;
    }
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(canonical.string()),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    return "dustdeal-" + std::to_string(::geteuid()) + "-" + digest.toStdString();
}

// Asks the copy behind name to raise its window; false when no copy of the user's answers.
bool askRunningCopyToRaise(const std::string& name) {
    const FileDescriptor socket = claim::connectTo(name, kAnswerWait);
    // Names in the abstract namespace can be taken by anyone: only the user's own copies count.
    if (!socket.valid() || !claim::peerIsTheUser(socket.get())) {
        return false;
    }
    if (claim::sendAll(socket.get(), kRaise)) {
        claim::waitToRead(socket.get(), kAnswerWait);
    }
    return true;
}

// Out of the task bar if minimised, above the other windows, and active. A request may come
// before the window system's news that the window was minimised has been read, when un-minimising
// does nothing; so the raise is tried again until the window is shown and active.
void showOnTop(QWidget& window, int attemptsLeft = kRaiseAttempts) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
    if (attemptsLeft > 1) {
        QTimer::singleShot(kRaiseRetry, &window, [&window, attemptsLeft] {
            if (window.isMinimized() || !window.isActiveWindow()) {
                showOnTop(window, attemptsLeft - 1);
            }
        });
    }
}

// One later start's connection: its request line, read as it arrives, then the answer; the
// connection closes itself once answered or broken.
class RaiseRequest : public QObject {
public:
    RaiseRequest(FileDescriptor socket, QWidget& window, QObject* claim)
        : QObject(claim),
          socket_(std::move(socket)),
          window_(window),
          readable_(socket_.get(), QSocketNotifier::Read, this) {
        connect(&readable_, &QSocketNotifier::activated, this, &RaiseRequest::read);
    }

private:
    void read() {
        char bytes[kLongestRequest];
        const ssize_t received = ::recv(socket_.get(), bytes, sizeof(bytes), 0);
        if (received < 0 && (errno == EAGAIN || errno == EINTR)) {
            return;
        }
        if (received > 0) {
            request_.append(bytes, static_cast<std::size_t>(received));
            if (request_.find('\n') == std::string::npos && request_.size() < kLongestRequest) {
                return;
            }
            if (request_ == kRaise) {
                showOnTop(window_);
                claim::sendAll(socket_.get(), kRaised);
            }
        }
        readable_.setEnabled(false);
        deleteLater();
    }

    FileDescriptor socket_;
    QWidget& window_;
    QSocketNotifier readable_;
    std::string request_;
};

}  // namespace

SingleTable::SingleTable(const fs::path& settingsFile) {
    const std::string name = claimName(settingsFile);
    for (int attempt = 0; attempt < kClaimAttempts; ++attempt) {
        listener_ = claim::listenOn(name);
        if (listener_.valid()) {
            return;
        }
        if (errno != EADDRINUSE) {
            return;  // no local sockets here: play without the guard
        }
        if (askRunningCopyToRaise(name)) {
            handedOver_ = true;
            return;
        }
    }
}

SingleTable::~SingleTable() = default;

void SingleTable::raiseOnRequest(QWidget& window) {
    if (!listener_.valid()) {
        return;
    }
    waiting_ = std::make_unique<QSocketNotifier>(listener_.get(), QSocketNotifier::Read);
    connect(waiting_.get(), &QSocketNotifier::activated, this, [this, &window] { answer(window); });
}

void SingleTable::answer(QWidget& window) {
    for (FileDescriptor socket = claim::acceptWaiting(listener_.get()); socket.valid();
         socket = claim::acceptWaiting(listener_.get())) {
        if (claim::peerIsTheUser(socket.get())) {
            new RaiseRequest(std::move(socket), window, this);
        }
    }
}

}  // namespace dd
