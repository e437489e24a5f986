// SPDX-License-Identifier: MIT
// The local stream sockets of the one-copy claim, in the abstract namespace, on POSIX calls
// alone: the claim needs no network library, which would cost every start its loading.
#pragma once

#include "file_descriptor.h"

#include <chrono>
#include <string_view>

namespace dd::claim {

// A non-blocking socket listening on name; invalid when that fails, with errno set
// (EADDRINUSE while another socket holds the name).
FileDescriptor listenOn(std::string_view name);

// The next waiting connection of listener, non-blocking; invalid when none waits.
FileDescriptor acceptWaiting(int listener);

// A socket connected to name, whose sends time out after timeout; invalid when nothing
// listens on name.
FileDescriptor connectTo(std::string_view name, std::chrono::milliseconds timeout);

// True when the process at the other end of socket runs as this process's user.
bool peerIsTheUser(int socket);

// True when socket has bytes to read, or its other end closed, within timeout.
bool waitToRead(int socket, std::chrono::milliseconds timeout);

// Sends all of bytes, never raising SIGPIPE; false when the socket fails first.
bool sendAll(int socket, std::string_view bytes);

}  // namespace dd::claim
