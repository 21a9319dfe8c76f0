/*
 * Decodes one chat message into a ChatEvent. decodeChatEvent reads the id, readFields picks the
 * reader for it, and that reader takes the binary fields in wire order and, for what players send,
 * a JSON body. The body's values for a ChatMessage pass through small filters that cut, clean or
 * zero a bad one, while a broken structure throws and surfaces as an error that names only the id.
 */
#include "features/chat/ChatProtocol.h"

#include "core/Value.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace kestrel {
namespace {

enum class ChatReply { signIn = 1005, text = 1022, broadcast = 1024, voice = 1025, gameMethod = 1026 };

// In characters. Players may send 100; the system is given more room.
constexpr std::size_t longestText = 300;
constexpr std::size_t longestName = 32;
constexpr std::size_t longestUrl = 2048;
// The greatest that a JSON number holds exactly.
constexpr Whole greatestId = Whole{1} << 53;

// Control characters, and Unicode's own line and paragraph separators, which would break a line
// just as well.
bool breaksTheLine(char32_t character) {
    return character < U' ' || (character >= 0x7F && character <= 0x9F) || character == 0x2028 ||
           character == 0x2029;
}

std::string cleanLine(std::string_view bytes, std::size_t mostCharacters) {
    // Cut after decoding, so the limit counts characters and never splits one. A line break inside
    // becomes a space: "a", break, "b" gives "a b".
    std::u32string line = decodeUtf8(bytes).substr(0, mostCharacters);
    std::ranges::replace_if(line, breaksTheLine, U' ');
    return encodeUtf8(line);
}

// Zero stands for "none": an absent, negative or too large number all end there, so callers test
// for 0 alone.
Whole positive(const Value& field, Whole greatest = greatestId) {
    const Whole number = field.whole();
    return number > 0 && number <= greatest ? number : 0;
}

int smallPositive(const Value& field) {
    // The bound makes the cast lossless.
    return static_cast<int>(positive(field, INT32_MAX));
}

// Bytes that are not UTF-8 cost their own characters, not the message.
Value parseBody(std::string_view bytes) {
    Json body = Json::parse(encodeUtf8(decodeUtf8(bytes)));
    // A list or a bare number is valid JSON too, but the readers look fields up by key.
    if (!body.isObject())
        throw Error("The body is no object");
    return Value(std::move(body));
}

Channel channelNamed(std::string_view name) {
    // The same words that channelName gives for sending, so "friend" is friends, and an empty or
    // unknown name falls through to the world.
    for (const Channel channel : {Channel::club, Channel::friends})
        if (name == channelName(channel))
            return channel;
    return Channel::world;
}

// Fills what text and voice messages share; text, link and clip are left to the caller.
ChatMessage readMessage(Whole senderId, std::string_view name, int sex, const Value& body) {
    return {.senderId = senderId,
            .name = cleanLine(name, longestName),
            .sex = sex,
            .channel = channelNamed(body["channel"].text()),
            .chid = smallPositive(body["chid"]),
            .countryId = smallPositive(body["countryId"]),
            .countryMemberClass = smallPositive(body["countryMemberClass"]),
            .address = cleanLine(body["address"].text(), longestName),
            .touid = positive(body["touid"]),
            .myUid = positive(body["myUid"]),
            .ts = positive(body["ts"])};
}

std::optional<EquipChatLink> readLink(const Value& equipinfo, std::string_view text) {
    // sendText writes id, text and star in this order.
    EquipChatLink link{positive(equipinfo[1]), cleanLine(equipinfo[2].text(), longestText),
                       smallPositive(equipinfo[3])};
    // Both texts are cleaned by now, so they compare alike. If a ten-character link began at
    // character 295, the cut at 300 took its end, and the link is dropped while the text stays.
    if (link.eid == 0 || link.text.empty() || text.find(link.text) == std::string_view::npos)
        return std::nullopt;
    return link;
}

ChatEvent readStanding(ByteArray2& fields) {
    fields.readInt(); // the result
    fields.readInt(); // the player's id
    // Braces evaluate from left to right, so the reads fill club, country, member class and
    // emperor in wire order. Arguments in parentheses would have no such order.
    return ChatStanding{fields.readInt(), fields.readInt(), fields.readInt(), fields.readInt()};
}

ChatEvent readText(ByteArray2& fields) {
    const Whole senderId = fields.readInt();
    const std::string name = fields.readStringUShort();
    const Value body = parseBody(fields.readStringUShort());
    // Here the sex follows the body, whereas a voice message has it before the name. The body must
    // therefore be read in a statement of its own first.
    ChatMessage message = readMessage(senderId, name, fields.readInt(), body);

    // The content is a list of parts, joined into one text before it is cut to length.
    for (const Value& element : body["content"].list())
        message.text += element["msg"].text();
    if (message.text.empty())
        throw Error("The message has no text");
    message.text = cleanLine(message.text, longestText);
    // Only after the cleaning, since readLink searches the text as it will be shown.
    message.link = readLink(body["equipinfo"], message.text);
    return message;
}

ChatEvent readVoice(ByteArray2& fields) {
    const Whole senderId = fields.readInt();
    const int sex = fields.readInt();
    const std::string name = fields.readStringUShort();
    const Value body = parseBody(fields.readStringUShort());
    // With neither field this is the empty event. With just one of them the message goes on, and
    // the other is empty or 0.
    if (!body["url"].present() && !body["time"].present())
        return {};
    ChatMessage message = readMessage(senderId, name, sex, body);
    message.clip = {cleanLine(body["url"].text(), longestUrl), positive(body["time"])};
    return message;
}

// Only the method is kept. The sender's fields are read to get past them to the body.
ChatEvent readGameMethod(ByteArray2& fields) {
    fields.readInt();          // the sender's id,
    fields.readStringUShort(); // name
    const Value body = parseBody(fields.readStringUShort());
    fields.readInt(); // and sex
    return GameMethod{body["method"].text()};
}

// The try spans the whole function, so it covers every reader. An empty result means an unknown
// id, as opposed to a malformed message, which throws.
std::optional<ChatEvent> readFields(ChatReply id, ByteArray2& fields) try {
    switch (id) {
    case ChatReply::signIn:
        return readStanding(fields);
    case ChatReply::text:
        return readText(fields);
    case ChatReply::broadcast:
        return ChatBroadcast{parseNoticeText(fields.readStringUShort())};
    case ChatReply::voice:
        return readVoice(fields);
    case ChatReply::gameMethod:
        return readGameMethod(fields);
    }
    return std::nullopt;
} catch (const std::exception&) {
    // The caught text is dropped, because a parser's complaint may quote what a player wrote.
    throw Error("Chat message {} is malformed", static_cast<int>(id));
}

} // namespace

const char* channelName(Channel channel) {
    // These words go over the wire, in what is sent as well as in what channelNamed reads.
    return channel == Channel::club ? "club" : channel == Channel::friends ? "friend" : "world";
}

ChatEvent decodeChatEvent(ByteArray2 message) {
    const int id = message.readInt();
    if (std::optional<ChatEvent> event = readFields(static_cast<ChatReply>(id), message))
        return std::move(*event);
    // ChatConnection::receive catches this, so an unknown id costs one message and not the
    // connection.
    throw Error("未定义的聊天指令: {}", id); // untranslated
}

} // namespace kestrel
