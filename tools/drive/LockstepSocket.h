#pragma once

#include "engine/io/TcpSocket.h"
#include "server/chat/ChatServer.h"

namespace kestrel {

// Changes the bytes of one connection on their way from the chat server; it may hold some back for later.
// False hangs up.
using ChatTamper = std::function<bool(std::string& bytes)>;

// Opens real sockets on which no virtual time passes in transit, however busy the machine is: a write returns
// once the chat server has acted on it, and a read gives all that the server has sent so far.
// Each connection gets a tamper of its own, where one is made.
SocketOpener lockstepWith(const server::ChatServer& chat, std::function<ChatTamper()> makeTamper = {});

} // namespace kestrel
