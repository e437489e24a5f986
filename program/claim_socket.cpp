// SPDX-License-Identifier: MIT
// Abstract-namespace stream sockets on POSIX calls.
#include "claim_socket.h"

#include <cerrno>
#include <cstddef>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>

namespace dd::claim {
namespace {

// The address of name in the abstract namespace: a leading zero byte, then the name, with no
// terminator counted, so that the name vanishes with the last socket bound to it.
struct AbstractAddress {
    sockaddr_un address{};
    socklen_t size = 0;
};

AbstractAddress abstractAddress(std::string_view name) {
    AbstractAddress result;
    result.address.sun_family = AF_UNIX;
    const std::size_t length = std::min(name.size(), sizeof(result.address.sun_path) - 1);
    std::memcpy(result.address.sun_path + 1, name.data(), length);
    result.size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
    return result;
}

// The backlog of starts that may wait at once for the running copy's answer.
constexpr int kBacklog = 8;

}  // namespace

FileDescriptor listenOn(std::string_view name) {
    FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket.valid()) {
        return socket;
    }
    const AbstractAddress address = abstractAddress(name);
    if (::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address.address), address.size) !=
            0 ||
        ::listen(socket.get(), kBacklog) != 0) {
        const int error = errno;
        socket = FileDescriptor();
        errno = error;
    }
    return socket;
}

FileDescriptor acceptWaiting(int listener) {
    return FileDescriptor(::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
}

FileDescriptor connectTo(std::string_view name, std::chrono::milliseconds timeout) {
    FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket.valid()) {
        return socket;
    }
    // A connection waits while the running copy's backlog is full, but no longer than a send.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeout);
    const timeval sendTimeout{
        static_cast<time_t>(seconds.count()),
        static_cast<suseconds_t>(
            std::chrono::duration_cast<std::chrono::microseconds>(timeout - seconds).count())};
    ::setsockopt(socket.get(), SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof(sendTimeout));
    const AbstractAddress address = abstractAddress(name);
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address.address),
                  address.size) != 0) {
        return FileDescriptor();
    }
    return socket;
}

bool peerIsTheUser(int socket) {
    ucred peer{};
    socklen_t size = sizeof(peer);
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::geteuid();
}

bool waitToRead(int socket, std::chrono::milliseconds timeout) {
    pollfd watched{socket, POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&watched, 1, static_cast<int>(timeout.count()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

bool sendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

}  // namespace dd::claim
