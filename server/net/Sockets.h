#pragma once

#include "server/net/HttpMessage.h"

#include <chrono>
#include <string>

namespace kestrel::server {

// A listening socket on loopback that does not block; port 0 takes any free one. Throws when it cannot be
// had. Each of its connections holds at most about that many bytes that have come and not been read.
int listenOnLoopback(int port, int backlog, int receiveBuffer);
int localPort(int socket);
// The peer's address, without its port.
std::string peerAddress(int socket);
// Waits for room as long as that allows. False when the peer has gone or has not read in time.
bool sendAll(int socket, std::string_view bytes, std::chrono::milliseconds longest);

// The status line, the headers and the body.
std::string formatResponse(const HttpResponse& response, bool keepAlive);

} // namespace kestrel::server
