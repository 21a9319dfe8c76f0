#pragma once

#include "core/Numbers.h"

#include <optional>

namespace kestrel::server {

// The chat's frames: a length, a message id and the fields, all big-endian. An integer field takes four
// bytes, a text its count of bytes in two and then the bytes.
inline constexpr std::size_t chatLengthBytes = 4;
inline constexpr std::size_t chatIntegerBytes = 4;
inline constexpr std::size_t chatCountBytes = 2;
// Of a frame that a client sends, without its length.
inline constexpr std::size_t longestChatMessage = 8192;

// The number that up to four bytes of a frame write.
std::uint32_t chatNumber(std::string_view bytes);

// The message of the frame at the front of the bytes that have come, once they hold it whole. Throws at a
// frame that is too long.
std::optional<std::string_view> wholeChatMessage(std::string_view unread);

enum class Heard { signIn = 4, text = 16, clubChange = 19, gameMethod = 24, voice = 25, countryChange = 26 };
enum class Told { signedIn = 1005, text = 1022, broadcast = 1024, voice = 1025, gameMethod = 1026 };

// Throws when asked for more than there is.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : rest_(bytes) {}

    std::int32_t integer();
    std::string_view text();

private:
    std::string_view take(std::size_t count);

    std::string_view rest_;
};

std::string chatField(Whole integer);
std::string chatField(std::string_view text);

// A whole frame, its length in front.
template <class... Fields>
std::string chatFrame(Told id, const Fields&... fields) {
    const std::string body = (chatField(static_cast<Whole>(id)) + ... + chatField(fields));
    return chatField(std::ssize(body)) + body;
}

struct Speaker {
    // 0 is the system.
    Whole uid = 0;
    std::string name;
    int sex = 0;
};

// A text, voice or game-method message; the body is JSON.
std::string spokenFrame(Told id, const Speaker& speaker, std::string_view body);

} // namespace kestrel::server
