#pragma once

#include "core/ByteArray2.h"

#include <optional>

namespace kestrel {

// Puts the length in front of a message, which is an id and its fields.
std::string chatFrame(const ByteArray2& message);

// Cuts a stream of bytes, however it arrives, into messages.
class ChatFrameReader {
public:
    // Two strings of the greatest length, with room for whatever a newer server adds.
    static constexpr std::int32_t longestMessage = 256 * 1024;

    void feed(std::string_view bytes);
    // A copy of the next whole message, so that no handler can read past it.
    std::optional<ByteArray2> next();
    // It met an impossible length, after which no frame can be found.
    bool lost() const { return lost_; }

private:
    ByteArray2 buffer_;
    bool lost_ = false;
};

} // namespace kestrel
