/*
 * Registers three views of the chat, filled by messages that the local server sends to all its
 * clients. talk sends the lines the views have in common; the world and club views add their own
 * and then switch the chat window, while the strip view leaves it alone.
 */
#include "contracts/chat.h"
#include "server/chat/ChatServer.h"
#include "server/chat/Wire.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

using server::Told;

const server::Speaker seraphine{10'101, "Seraphine", Sex::female};
const server::Speaker torvald{10'102, "Torvald", Sex::male};
const server::Speaker wren{10'103, "Wren", Sex::female};

// Extra fields come in through body, and the text is added to them as a one-element "content"
// array, so body must not hold a "content" already.
void say(Driver& player, const server::Speaker& speaker, const std::string& text, Json::Object body = {}) {
    body.emplace_back("content", Json::Array{Json::Object{{"msg", text}}});
    player.server().chat().sendToAll(spokenFrame(Told::text, speaker, Json(body).dump()));
    player.settle();
}

void talk(Driver& player) {
    const double earlier = player.game().getSystemTime() - 200;
    say(player, wren, "Anyone up for the caravan?", {{"channel", "club"}, {"ts", earlier}});
    // The name in brackets appears both in the text and in equipinfo; keep the two alike.
    say(player, torvald, "Finally! [Iron Sword] dropped from the boss after eleven tries.",
        {{"countryId", 1001},
         {"countryMemberClass", 1000},
         {"equipinfo", Json::Array{1, "[Iron Sword]", 3}}});
    say(player, seraphine, "Grats!", {{"chid", 3}, {"address", "Northmoor"}});
}

void showWorld(Driver& player) {
    talk(player);
    // A voice message has another frame kind and its own body, so it goes around say(). The settle
    // in the next say() covers it.
    player.server().chat().sendToAll(spokenFrame(Told::voice, wren, R"({"url": "clip", "time": 6400})"));
    say(player, {0, "System"}, "The world boss wakes in five minutes.");
    player.game().contract<ChatContract>().switchWindow();
}

void showClub(Driver& player) {
    // The club is set before the first club message is sent.
    player.game().contract<ChatContract>().updateClub(7);
    talk(player);
    say(player, torvald, "Count me in.",
        {{"channel", "club"}, {"countryId", 1002}, {"countryMemberClass", 100}});
    player.game().contract<ChatContract>().switchWindow();
    player.tap("Button_clubChat");
    // The text is typed but not sent, so the input box is shown filled.
    player.fillIn("editBox", "On my way");
}

} // namespace

void addChatEntries(Gallery& gallery) {
    gallery.add("Chat", showWorld);
    gallery.add("Chat-club", showClub);
    gallery.add("Chat-strip", talk);
}

} // namespace kestrel
