#pragma once

#include "core/ByteArray2.h"
#include "core/NoticeText.h"
#include "model/CountryRules.h"
#include "model/Hero.h"

#include <variant>

// The chat's messages, as plain records.
namespace kestrel {

enum class ChatRequest {
    signIn = 4,
    text = 16,
    clubChange = 19,
    gameMethod = 24,
    voice = 25,
    countryChange = 26
};

enum class Channel { world, club, friends };

const char* channelName(Channel channel);

// The player's club and country, as the sign-in reply tells them.
struct ChatStanding {
    static constexpr int noCountry = 1000;

    int myClubId = 0;
    int myCountryId = noCountry;
    int myCountryMemberClass = CountryPost::commoner;
    std::optional<int> isEmperor;
};

struct VoiceClip {
    std::string url;
    Whole milliseconds = 0;
};

// A text or voice message. Its texts are clean UTF-8, on one line and of bounded length; a field of the wrong
// type or out of range is as good as absent.
struct ChatMessage {
    static constexpr Whole system = 0;

    Whole senderId = system;
    std::string name;
    int sex = 0;

    // One that the client does not know counts as the world.
    Channel channel = Channel::world;
    int chid = 0; // the title worn
    int countryId = 0;
    int countryMemberClass = 0;
    std::string address;
    std::string text;
    // Only when the text holds it.
    std::optional<EquipChatLink> link;
    std::optional<VoiceClip> clip;
    // Of a private message.
    Whole touid = 0;
    Whole myUid = 0;
    // Above 0 for history.
    Whole ts = 0;
};

struct ChatBroadcast {
    std::vector<NoticeRun> runs;
};

struct GameMethod {
    std::string method;
};

// Nothing, for a message that asks for nothing.
using ChatEvent = std::variant<std::monostate, ChatStanding, ChatMessage, ChatBroadcast, GameMethod>;

// Reads a message's id and fields. What it throws names the id and a fixed reason, never the content.
ChatEvent decodeChatEvent(ByteArray2 message);

} // namespace kestrel
