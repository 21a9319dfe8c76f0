#pragma once

#include "engine/io/TcpSocket.h"
#include "server/chat/ChatServer.h"

namespace kestrel {

// Opens real sockets on which no virtual time passes in transit, however busy the machine is: a write returns
// once the chat server has acted on it, and a read gives all that the server has sent so far.
SocketOpener lockstepWith(const server::ChatServer& chat);

} // namespace kestrel
