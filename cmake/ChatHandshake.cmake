set(KESTRELFALL_CHAT_HANDSHAKE 1262834516 CACHE STRING "The 32-bit number with which a client signs in to the chat server")

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/ChatHandshake.cpp @ONLY CONTENT [[
#include "engine/base/ChatHandshake.h"

std::int32_t kestrel::chatHandshake() {
    return std::int32_t{@KESTRELFALL_CHAT_HANDSHAKE@};
}
]])
