/*
 * Turns integers and texts into the bytes of a frame and back. Writing goes through encode and the
 * two chatField overloads; reading starts with wholeChatMessage, whose view a FieldReader can then
 * consume field by field. The views point into the caller's buffer, which must outlive them.
 */
#include "server/chat/Wire.h"

#include "engine/base/Error.h"

namespace kestrel::server {
namespace {

std::string encode(std::uint64_t value, std::size_t byteCount) {
    std::string bytes(byteCount, '\0');
    // Fills from the last byte back, which puts the highest byte first: 1026 in four bytes becomes
    // 0 0 4 2.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, value /= 256)
        *byte = static_cast<char>(value % 256);
    return bytes;
}

} // namespace

std::uint32_t chatNumber(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes)
        value = value * 256 + byte;
    return value;
}

std::optional<std::string_view> wholeChatMessage(std::string_view unread) {
    if (unread.size() < chatLengthBytes)
        return std::nullopt;
    const std::uint32_t length = chatNumber(unread.substr(0, chatLengthBytes));
    // Checked before waiting for the rest, so an overlong frame fails as soon as its length has
    // come.
    if (length > longestChatMessage)
        throw Error("A chat frame is too long");
    if (unread.size() < chatLengthBytes + length)
        return std::nullopt;
    return unread.substr(chatLengthBytes, length);
}

std::int32_t FieldReader::integer() {
    return static_cast<std::int32_t>(chatNumber(take(chatIntegerBytes)));
}

std::string_view FieldReader::text() {
    return take(chatNumber(take(chatCountBytes)));
}

std::string_view FieldReader::take(std::size_t count) {
    if (count > rest_.size())
        throw Error("A chat frame ends before its fields do");
    // Moves rest_ past the field, then cuts the field from the old view.
    return std::exchange(rest_, rest_.substr(count)).substr(0, count);
}

std::string chatField(Whole integer) {
    return encode(static_cast<std::uint64_t>(integer), chatIntegerBytes);
}

std::string chatField(std::string_view text) {
    if (text.size() > UINT16_MAX)
        throw Error("A text of {} bytes does not fit into a chat frame", text.size());
    return encode(text.size(), chatCountBytes).append(text);
}

std::string spokenFrame(Told id, const Speaker& speaker, std::string_view body) {
    // A voice message carries the sex before the name, the others carry it last.
    return id == Told::voice ? chatFrame(id, speaker.uid, speaker.sex, speaker.name, body)
                             : chatFrame(id, speaker.uid, speaker.name, body, speaker.sex);
}

} // namespace kestrel::server
