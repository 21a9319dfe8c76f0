#pragma once

#include <cstdint>

namespace kestrel {

// The build setting KESTRELFALL_CHAT_HANDSHAKE, which client and chat server share. Never log it.
std::int32_t chatHandshake();

} // namespace kestrel
