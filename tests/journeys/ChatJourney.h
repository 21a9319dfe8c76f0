/*
 * Builds the frames, names and gestures that the chat tests share. Raw bytes go from the server to
 * the clients through `hear`, while `say` goes the other way through the window, so `enterChat`
 * must have opened it first.
 */
#pragma once

#include "contracts/chat.h"
#include "model/User.h"
#include "server/chat/ChatServer.h"
#include "server/chat/Wire.h"
#include "tests/journeys/Journey.h"

// What the chat's journeys share.
namespace kestrel::chatting {

inline constexpr auto worldLog = "ScrollView_chatLog";
inline constexpr auto clubLog = "ScrollView_clubChatLog";
inline const server::Speaker wren{10'900, "Wren", Sex::female};

// `content` is added after the fields in `body`, so a caller can pass extras such as `ts` or
// `countryId` but leaves the text to this function.
inline std::string textFrame(const std::string& text, Json::Object body = {},
                             const server::Speaker& speaker = wren) {
    body.emplace_back("content", Json::Array{Json::Object{{"msg", text}}});
    return spokenFrame(server::Told::text, speaker, Json(body).dump());
}

// Sends to all connected clients, not just this one, but returns only after this player's game has
// settled.
inline void hear(Driver& player, const std::string& bytes) {
    player.server().chat().sendToAll(bytes);
    player.settle();
}

inline void enterChat(Driver& player, const std::string& name = "Ash") {
    player.login(name);
    player.tap("img_chatback");
}

inline void say(Driver& player, const std::string& text) {
    player.fillIn("editBox", text);
    player.tap("Button_send");
}

// The club ids that the player's client has reported to the chat server, oldest first.
inline std::vector<Whole> clubChangesHeard(Driver& player) {
    const Whole uid = player.game().user.uid;
    std::vector<Whole> clubs;
    for (const std::string& fields : player.server().chat().heardFrom(uid, server::Heard::clubChange)) {
        // The fields have no names and must be read in order: the sender's uid, then the club.
        server::FieldReader reader(fields);
        EXPECT_EQ(reader.integer(), uid) << "the message names its sender";
        clubs.push_back(reader.integer());
    }
    return clubs;
}

// Taps the screen at that point instead of addressing the widget.
inline void touchMiddleOf(Driver& player, std::string_view path) {
    player.tapAt(player.widget(path).worldBounds().center());
}

} // namespace kestrel::chatting
