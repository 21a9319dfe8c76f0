/*
 * Decides who may speak in the chat and who hears it, with each member filed under a connection
 * number. A sign-in makes the connection a member; later messages are checked against the player's
 * game session and relayed through the send_ callback to the members that match. Club talk and
 * undelivered whispers are kept and told by catchUp at a later sign-in. Names, titles, clubs and
 * friendships are read from the realm in short transactions. A message that breaks the rules
 * throws, and the listener then closes the connection.
 */
#include "server/chat/ChatRoom.h"

#include "engine/base/ChatHandshake.h"
#include "engine/base/Error.h"
#include "server/frame/Realm.h"
#include "server/game/Friendships.h"
#include "server/game/Population.h"

namespace kestrel::server {
namespace {

constexpr std::size_t mostKept = 20;
constexpr int signInAccepted = 1;

// The 21st message pushes out the oldest, so a club's history or a player's waiting whispers never
// grow past 20.
template <class Message>
void keep(std::deque<Message>& messages, Message message) {
    messages.push_back(std::move(message));
    if (messages.size() > mostKept)
        messages.pop_front();
}

} // namespace

ChatRoom::ChatRoom(Realm& realm, const Clock& clock, Rules rules, Send send)
    : realm_(realm), clock_(clock), rules_(rules), send_(std::move(send)) {}

void ChatRoom::hear(int connection, std::string_view message) {
    FieldReader fields(message);
    const auto id = static_cast<Heard>(fields.integer());
    if (id == Heard::signIn)
        return signIn(connection, fields);

    if (!members_.contains(connection))
        throw Error("A chat message came before the sign-in");
    Member& member = members_.at(connection);
    // Checked at each message, because a member stays listed after his session ends until the
    // listener's next timed check.
    if (isAway(member.speaker.uid))
        throw Error("A chat message came after its player's game session had ended");
    switch (id) {
    case Heard::text:
    case Heard::voice:
        // Speaks under the name and the title that he has now.
        member = lookUp(member.speaker.uid).value_or(member);
        return relay(id == Heard::text ? Told::text : Told::voice, member, fields);
    case Heard::gameMethod:
        return relay(Told::gameMethod, member, fields);
    case Heard::clubChange:
    case Heard::countryChange:
        // A member's club is remembered from the last look-up, and relay picks the hearers by it,
        // so a change must be read again. value() throws if the player is no longer found.
        member = lookUp(member.speaker.uid).value();
        return;
    default:
        throw Error("No chat message has the id {}", static_cast<int>(id));
    }
}

std::optional<ChatRoom::Member> ChatRoom::lookUp(Whole uid) const {
    std::optional<Member> member;
    realm_.transact([&](Visit& visit) {
        // A uid of 0 in the opened record marks a player who does not exist, and the result then
        // stays empty.
        if (const Player& player = visit.store.open<Player>(uid); player.uid != 0)
            member = {{uid, player.uname, player.sex}, visit.store.open<Standing>(uid)};
    });
    return member;
}

bool ChatRoom::isAway(Whole uid) const {
    return !realm_.sessionOf(uid);
}

// The sign-in carries no secret of the player's own, so at least nobody can speak for one who is away, or
// push out one who is signed in.
void ChatRoom::signIn(int connection, FieldReader fields) {
    const Whole uid = fields.integer();
    const bool knowsTheHandshake = fields.integer() == chatHandshake();
    const std::optional<std::uint64_t> session = knowsTheHandshake ? realm_.sessionOf(uid) : std::nullopt;
    // Counts the connections already signed in: with a limit of 4, the fifth is refused, as 4 < 4
    // is false. A wrong handshake, a missing session and a full count all leave member empty and
    // so end in the same refusal.
    const bool hasRoom = std::cmp_less(connectionsOf(uid), rules_.connectionsPerPlayer);
    const std::optional<Member> member = session && hasRoom ? lookUp(uid) : std::nullopt;
    if (!member)
        throw Error("A chat sign-in was refused");
    const Whole clubSeenUntil = fields.integer();

    members_[connection] = *member;
    ++signIns_[uid];
    const auto& [club, country, post, emperor] = member->standing;
    send_(connection, chatFrame(Told::signedIn, signInAccepted, uid, club, country, post, emperor));
    if (rules_.greets)
        greet(connection);
    catchUp(connection, *member, clubSeenUntil, *session);
}

void ChatRoom::catchUp(int connection, const Member& member, Whole clubSeenUntil, std::uint64_t session) {
    // A client that has seen up to 500 is not sent a message of time 500 again, but is sent one of
    // 501. Players without a club have club 0, for which relay keeps nothing.
    for (const Kept& message : clubHistory_[member.standing.club])
        if (message.time > clubSeenUntil)
            tellLate(connection, message);
    const auto waiting = undelivered_.find(member.speaker.uid);
    if (waiting == undelivered_.end())
        return;
    // A whisper told in session 7 is told again to a further connection in session 7, and is
    // forgotten at a sign-in under session 8. One not yet told in any session stays.
    std::erase_if(waiting->second, [session](const Waiting& message) {
        return message.toldInSession && *message.toldInSession != session;
    });
    for (Waiting& message : waiting->second) {
        tellLate(connection, message.message);
        message.toldInSession = session;
    }
}

std::vector<int> ChatRoom::membersAway() const {
    std::vector<int> away;
    for (const auto& [connection, member] : members_)
        if (isAway(member.speaker.uid))
            away.push_back(connection);
    return away;
}

std::string ChatRoom::languageOf(int connection) const {
    return realm_.languageOf(members_.at(connection).speaker.uid);
}

// The title is the one that the player wears, whatever his client writes.
void ChatRoom::wearTitle(Json& body, Whole uid) const {
    int worn = 0;
    realm_.transact([&](Visit& visit) { worn = visit.store.open<Player>(uid).nowchid; });
    body.erase("chid");
    if (worn != 0)
        body.set("chid", worn);
}

// The sender needs no connection, since his name comes from the realm. An unknown sender is passed
// over in silence, and nothing is kept for a receiver who is not connected.
void ChatRoom::tellGameMethod(Whole to, Whole from, std::string_view body) const {
    const std::optional<Member> sender = lookUp(from);
    if (!sender)
        return;
    const std::string frame = spokenFrame(Told::gameMethod, sender->speaker, body);
    tell(frame, [to](const Member& member) { return member.speaker.uid == to; });
}

void ChatRoom::relay(Told id, const Member& sender, FieldReader fields) {
    if (fields.integer() != sender.speaker.uid)
        throw Error("A chat message bears another player's id");
    Json body = Json::parse(fields.text());
    // Only the server may add these.
    body.erase("ts");
    body.erase("address");
    if (id != Told::gameMethod)
        wearTitle(body, sender.speaker.uid);

    // Built from the parsed body after the changes above, so hearers get the server's version and
    // not the client's text.
    const std::string frame = spokenFrame(id, sender.speaker, body.dump());
    const auto tellPlayer = [&](Whole uid) {
        return tell(frame, [uid](const Member& member) { return member.speaker.uid == uid; });
    };
    if (id == Told::gameMethod) {
        tellPlayer(body.at("muid").whole());
        return;
    }

    // An unknown channel, or the club channel from a player without a club, reaches nobody and is
    // no error.
    const std::string& channel = body.at("channel").string();
    const int club = sender.standing.club;
    if (channel == "world") {
        tellAll(frame);
    } else if (channel == "club" && club != 0) {
        tell(frame, [club](const Member& member) { return member.standing.club == club; });
        keep(clubHistory_[club], {id, sender.speaker, body, now()});
    } else if (channel == "friend") {
        whisper(id, sender, body);
    }
}

// Only between friends, and the body must name its true sender, whose connections hear it back.
void ChatRoom::whisper(Told id, const Member& sender, const Json& body) {
    const Whole from = sender.speaker.uid;
    const Whole to = body.at("touid").whole();
    bool friends = false;
    realm_.transact([&](Visit& visit) { friends = areFriends(visit, from, to); });
    if (body.at("myUid").whole() != from || !friends)
        return;
    const std::string frame = spokenFrame(id, sender.speaker, body.dump());
    // The sender's connections are told apart from the friend's, because the count for the friend
    // alone decides below whether the whisper was heard or must be kept.
    tell(frame, [from](const Member& member) { return member.speaker.uid == from; });
    // Not to the connections of one whose game session has ended, but for his next.
    if (isAway(to) || tell(frame, [to](const Member& member) { return member.speaker.uid == to; }) == 0)
        keep(undelivered_[to], {{id, sender.speaker, body, now()}, std::nullopt});
    // The count is read before it goes up, so a computer-run friend answers the first, third and
    // fifth whisper from the same player and lets the second and fourth pass.
    if (isComputerPlayer(to) && whispersHeard_[{from, to}]++ % 2 == 0)
        answerFriend(to, from);
}

int ChatRoom::connectionsOf(Whole uid) const {
    return static_cast<int>(
        std::ranges::count(members_, uid, [](const auto& entry) { return entry.second.speaker.uid; }));
}

void ChatRoom::tellAll(std::string_view frame) const {
    tell(frame, [](const Member&) { return true; });
}

// The callback must not remove a member while this loop walks through members_, which is why the
// listener's send puts off its drops. Returns how many connections were told, not how many
// players.
int ChatRoom::tell(std::string_view frame, const std::function<bool(const Member&)>& hears) const {
    int hearers = 0;
    for (const auto& [connection, member] : members_) {
        if (hears(member)) {
            send_(connection, frame);
            ++hearers;
        }
    }
    return hearers;
}

// Takes the message by value because it adds the time at which it was first said.
void ChatRoom::tellLate(int connection, Kept message) const {
    message.body.set("ts", message.time);
    send_(connection, spokenFrame(message.id, message.speaker, message.body.dump()));
}

} // namespace kestrel::server
