// SPDX-License-Identifier: MIT
// One running copy per settings file, through a local socket named after the file.
#include "single_table.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QLocalSocket>
#include <QTimer>
#include <QWidget>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace dd {

namespace {

namespace fs = std::filesystem;

constexpr QByteArrayView kRaise = "raise\n";
constexpr QByteArrayView kRaised = "raised\n";
// How long a start waits for the running copy to answer; one that is stuck still holds the
// table, so the start ends all the same.
constexpr int kAnswerWait = 5000;
// The claim may be let go between a failed listen and the connection (the copy was just
// exiting); the start then tries to claim it again.
constexpr int kClaimAttempts = 3;
// How often, and how far apart, a raise is tried again while the window is not yet on top.
constexpr int kRaiseAttempts = 10;
constexpr std::chrono::milliseconds kRaiseRetry{200};

// The same file by any path (a link, "..", a relative start) gives the same name; the user's
// id keeps two users apart.
QString serverName(const fs::path& settingsFile) {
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
    return QStringLiteral("dustdeal-%1-%2").arg(::geteuid()).arg(QString::fromLatin1(digest));
}

// Names in the abstract namespace can be taken by anyone: only the user's own copies count.
bool isTheUsersOwn(const QLocalSocket& socket) {
    struct ucred peer {};
    socklen_t size = sizeof(peer);
    return ::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer,
                        &size) == 0 &&
           peer.uid == ::geteuid();
}

// Asks the copy behind name to raise its window; false when no copy of the user's answers.
bool askRunningCopyToRaise(const QString& name) {
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(name);
    if (!socket.waitForConnected(kAnswerWait) || !isTheUsersOwn(socket)) {
        return false;
    }
    socket.write(kRaise.data(), kRaise.size());
    socket.waitForBytesWritten(kAnswerWait);
    socket.waitForReadyRead(kAnswerWait);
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

}  // namespace

SingleTable::SingleTable(const fs::path& settingsFile) {
    const QString name = serverName(settingsFile);
    server_.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    for (int attempt = 0; attempt < kClaimAttempts; ++attempt) {
        if (server_.listen(name)) {
            return;
        }
        if (server_.serverError() != QAbstractSocket::AddressInUseError) {
            return;  // no local sockets here: play without the guard
        }
        if (askRunningCopyToRaise(name)) {
            handedOver_ = true;
            return;
        }
    }
}

void SingleTable::raiseOnRequest(QWidget& window) {
    connect(&server_, &QLocalServer::newConnection, this, [this, &window] { answer(window); });
}

void SingleTable::answer(QWidget& window) {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!isTheUsersOwn(*socket)) {
            socket->disconnectFromServer();
            continue;
        }
        // The request may arrive in pieces, or be buffered already.
        const auto onRequest = [socket, &window] {
            if (!socket->canReadLine()) {
                return;
            }
            if (socket->readLine() == kRaise) {
                showOnTop(window);
                socket->write(kRaised.data(), kRaised.size());
            }
            socket->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, socket, onRequest);
        onRequest();
    }
}

}  // namespace dd
