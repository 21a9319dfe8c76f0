/*
 * Writes a chat message as a four-byte length and its bytes, and cuts such frames out of a stream
 * again. After each feed(), next() is called until it gives nothing, which means an unfinished
 * frame or, if lost() is true, a stream that cannot be read further.
 */
#include "features/chat/ChatFrame.h"

namespace kestrel {
namespace {

constexpr std::int32_t integerBytes = 4;

ByteArray2 unreadOf(const ByteArray2& buffer, std::size_t most = std::string_view::npos) {
    ByteArray2 part;
    // Positions count from 1, so a buffer at its start copies from index 0.
    part.appendData(std::string_view(buffer.getBuf()).substr(buffer.getPos() - 1, most));
    return part;
}

} // namespace

std::string chatFrame(const ByteArray2& message) {
    const std::string& bytes = message.getBuf();
    return ByteArray2().writeInt(static_cast<std::int32_t>(bytes.size())).getBuf() + bytes;
}

void ChatFrameReader::feed(std::string_view bytes) {
    if (lost_)
        return;
    // A busy stream may never end on a frame's edge, so what was read goes now.
    if (buffer_.getPos() > 1)
        buffer_ = unreadOf(buffer_);
    buffer_.appendData(bytes);
}

std::optional<ByteArray2> ChatFrameReader::next() {
    if (lost_ || buffer_.getAvailable() < integerBytes)
        return std::nullopt;
    const std::int32_t length = buffer_.readInt();
    // A message begins with its id, so fewer than four bytes cannot be one.
    lost_ = length < integerBytes || length > longestMessage;
    if (lost_ || buffer_.getAvailable() < length) {
        // Back over the length, so that the next call reads it again when more bytes have come.
        buffer_.offset(-integerBytes);
        return std::nullopt;
    }
    ByteArray2 message = unreadOf(buffer_, length);
    // The copy did not move the buffer's position.
    buffer_.offset(length);
    return message;
}

} // namespace kestrel
