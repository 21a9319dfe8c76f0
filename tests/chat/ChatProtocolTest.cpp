/*
 * Builds chat messages field by field and checks both halves of receiving them: cutting a byte
 * stream into messages, and decoding one message into an event. A frame is a four-byte length
 * followed by the message, whose first four bytes are its id. The small builders below put the
 * fields in wire order, and heard passes a finished text message through decodeChatEvent. Faulty
 * framing ends the stream and a malformed message throws, while odd optional fields are merely
 * dropped.
 */
#include "features/chat/ChatProtocol.h"

#include "engine/base/Strings.h"
#include "features/chat/ChatFrame.h"

#include <gmock/gmock.h>

namespace kestrel {
namespace {

using namespace std::string_literals;
using testing::ElementsAreArray;

ByteArray2 messageOf(int id) {
    return ByteArray2().writeInt(id);
}

// The order of the writes is the wire layout of message 1022: a number, the name, the JSON body,
// then another number. The body comes second of the two strings although it is the first parameter
// here.
ByteArray2 textMessage(const std::string& body, const std::string& name = "Wren") {
    return messageOf(1022).writeInt(10'001).writeStringUShort(name).writeStringUShort(body).writeInt(2);
}

// std::get throws if decoding gave another kind of event, so a wrong kind fails the calling test
// at once.
ChatMessage heard(const std::string& body, const std::string& name = "Wren") {
    return std::get<ChatMessage>(decodeChatEvent(textMessage(body, name)));
}

TEST(ChatFrame, CountsTheIdAndTheFieldsButNotItself) {
    // The s suffix keeps the zero bytes, where a plain literal would end at the first. The id 26
    // is 0x1a and takes four bytes, hence the length 4.
    EXPECT_EQ(chatFrame(messageOf(26)), "\0\0\0\4\0\0\0\x1a"s);
}

TEST(ChatFrame, ReadsTheSameHoweverTheStreamIsCut) {
    std::vector<std::string> messages;
    std::string stream;
    for (const ByteArray2& message :
         {textMessage("{}", "十个字"), messageOf(26), messageOf(1024).writeStringUShort("")}) {
        messages.push_back(message.getBuf());
        stream += chatFrame(message);
    }
    // Chunks run from one byte up to the whole stream, so cuts fall inside lengths, ids and the
    // multi-byte name. One chunk may also complete several messages, which is why next is called
    // until it gives nothing.
    for (std::size_t chunk = 1; chunk <= stream.size(); ++chunk) {
        ChatFrameReader reader;
        std::vector<std::string> read;
        for (std::size_t at = 0; at < stream.size(); at += chunk) {
            reader.feed(stream.substr(at, chunk));
            while (const auto message = reader.next())
                read.push_back(message->getBuf());
        }
        EXPECT_THAT(read, ElementsAreArray(messages)) << "in chunks of " << chunk;
    }
}

TEST(ChatFrame, AnImpossibleLengthLosesTheStreamButNotWhatCameBefore) {
    const std::string good = chatFrame(messageOf(26));
    // An id takes four bytes, so 3 is the largest length that is too short, and longestMessage + 1
    // is the first that is too long.
    for (const int length : {INT32_MIN, -1, 0, 3, ChatFrameReader::longestMessage + 1, INT32_MAX}) {
        ChatFrameReader reader;
        // The buffer of messageOf(length) is just four bytes and stands here as a bare length. The
        // good frame behind it must stay unread, since nothing tells where the next frame begins.
        reader.feed(good + messageOf(length).getBuf() + good);
        EXPECT_TRUE(reader.next());
        EXPECT_FALSE(reader.next());
        EXPECT_TRUE(reader.lost()) << length;
    }
}

TEST(ChatProtocol, AFaultNamesTheIdAndNeverTheContent) {
    // The whole fault text is compared, so any trace of the content would fail a case. The body of
    // 60'000 open brackets must be refused like other broken JSON and not exhaust the stack.
    const std::pair<ByteArray2, std::string> cases[] = {
        {messageOf(77).writeStringUShort("secret"), "未定义的聊天指令: 77"},
        {messageOf(1005).writeInt(1), "Chat message 1005 is malformed"},
        {messageOf(1022).writeInt(1).writeInt(-1), "Chat message 1022 is malformed"},
        {textMessage("secret"), "Chat message 1022 is malformed"},
        {textMessage(R"(["secret"])"), "Chat message 1022 is malformed"},
        {textMessage(R"({"content": "secret"})"), "Chat message 1022 is malformed"},
        {textMessage(std::string(60'000, '[')), "Chat message 1022 is malformed"},
        {messageOf(1024).writeStringUShort(R"({exec("secret")})"), "Chat message 1024 is malformed"},
    };
    for (const auto& [message, fault] : cases)
        EXPECT_THAT([&message = message] { decodeChatEvent(message); },
                    testing::ThrowsMessage<std::exception>(fault));
}

TEST(ChatProtocol, FieldsOfTheWrongTypeOrRangeCountAsAbsent) {
    // One bad field must not cost the message: 1e300 fits no int and -4 is below the range, so
    // both read as 0, and the stray 7 in the content is skipped. The item name "hi" does occur in
    // the text, so the link is absent because of the id -1 alone.
    const ChatMessage message = heard(R"({"channel": [], "chid": 1e300, "countryId": -4, "ts": {"a": 1},
        "countryMemberClass": "king", "address": [1], "equipinfo": [-1, "hi", 2], "content": [7, {"msg": "hi"}]})");
    EXPECT_EQ(message.channel, Channel::world);
    EXPECT_EQ(std::tuple(message.chid, message.countryId, message.countryMemberClass, message.ts),
              std::tuple(0, 0, 0, 0));
    EXPECT_EQ(message.address, "");
    EXPECT_EQ(message.text, "hi");
    EXPECT_FALSE(message.link);
}

TEST(ChatProtocol, TextsBecomeOneCleanLineOfBoundedLength) {
    // A line break becomes a blank, so a text can't start a line of its own that looks like one
    // from the system. Bytes that are not UTF-8, such as the lone lead byte ending the name,
    // become U+FFFD.
    const ChatMessage message = heard("{\"content\": [{\"msg\": \"a\\nSystem:\xff\"}]}", "W\n\xc3");
    EXPECT_EQ(message.text, "a System:\uFFFD");
    EXPECT_EQ(message.name, "W \uFFFD");
    EXPECT_EQ(countCharacters(heard(R"({"content": [{"msg": ")" + std::string(60'000, 'x') + "\"}]}").text),
              300U);
}

TEST(ChatProtocol, ALinkCountsOnlyWhenTheTextHoldsIt) {
    EXPECT_EQ(
        heard(R"({"equipinfo": ["12", "[Axe]", 3], "content": [{"msg": "my [Axe]!"}]})").link.value().eid,
        12);
    EXPECT_FALSE(heard(R"({"equipinfo": [12, "[Axe]", 3], "content": [{"msg": "my axe"}]})").link);
    // An empty name is found in every text, so a search alone would accept this link.
    EXPECT_FALSE(heard(R"({"equipinfo": [12, "", 3], "content": [{"msg": "my axe"}]})").link);
}

TEST(ChatProtocol, AVoiceMessageHasItsSexBeforeItsNameAndNeedsAClip) {
    const auto voice = [](const char* body) {
        return decodeChatEvent(messageOf(1025)
                                   .writeInt(5)
                                   .writeInt(2)
                                   .writeStringUShort("Wren")
                                   .writeStringUShort(body)
                                   .writeInt(99));
    };
    const auto message = std::get<ChatMessage>(voice(R"({"url": "u", "time": 2500})"));
    EXPECT_EQ(std::tuple(message.name, message.sex, message.clip.value().milliseconds),
              std::tuple("Wren", 2, 2500));
    // A voice message without a clip is well formed but gives the empty event, not an exception.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(voice("{}")));
}

} // namespace
} // namespace kestrel
