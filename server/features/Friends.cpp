// Friends: the lists, requests and their answers, and the search for other players. Computer-run players ask
// now and then, and answer requests after a while.
#include "server/game/Friendships.h"
#include "server/game/Population.h"

#include <algorithm>

namespace kestrel::server {
namespace {

// The name under which reqFriend puts an answer off and addFriendActions registers its handler.
constexpr auto friendAnswerAction = "answerFriendRequest";

// Whether a computer-run player has asked this player today.
struct ComputerAsked {
    // Kept through ownToday, so the flag is down again on a new day.
    static constexpr auto kind = "computerAskedFriend";
    bool asked = false;
};

void describe(Archive& field, ComputerAsked& asked) {
    field("asked", asked.asked);
}

// Opens the player's own record and notes that he has looked at it now. The result is a reference,
// so changes made through it stay in the record.
Friendships& lookingAtFriends(Call& call) {
    Friendships& own = friendshipsOf(call, call.player.uid);
    own.seenAt = call.now;
    return own;
}

// The computer-run player nearest in level who is not yet a friend and has not asked.
std::optional<Whole> likelyFriend(Call& call, const Friendships& own) {
    // Someone counts as known if he is a friend, has asked the player or has been asked by him.
    // For a player of level 40 and strangers of 37, 42 and 38 the gaps are 3, 2 and 2; the test is
    // strict, so the first with the smallest gap wins, here the one of 42.
    std::optional<Portrait> nearest;
    for (const Portrait& portrait : rivals(call)) {
        const bool known = own.friends.contains(portrait.uid) || own.askedBy.contains(portrait.uid) ||
                           friendshipsOf(call, portrait.uid).askedBy.contains(call.player.uid);
        const auto gap = [&](const Portrait& other) { return std::abs(other.ulv - call.player.ulv); };
        if (!known && (!nearest || gap(portrait) < gap(*nearest)))
            nearest = portrait;
    }
    return nearest ? std::optional(nearest->uid) : std::nullopt;
}

void askOncePerDay(Call& call, Friendships& own) {
    bool& asked = call.ownToday<ComputerAsked>().asked;
    // The exchange raises the flag before the list's size is tested, so the day's try is spent
    // even if the list is full or nobody suitable is found.
    if (std::exchange(asked, true) || own.friends.size() >= mostFriends)
        return;
    if (const auto uid = likelyFriend(call, own))
        own.askedBy[*uid] = call.now;
}

Json friendList(Call& call) {
    Friendships& own = lookingAtFriends(call);
    Json::Array records;
    for (const Whole uid : own.friends) {
        Json record = friendRecord(call, uid);
        // Read before unseen is cleared below, so a friend is marked new in one listing only.
        record.set("isNew", own.unseen.contains(uid) ? 1 : 0);
        records.push_back(std::move(record));
    }
    own.unseen.clear();
    return done(records, mostFriends);
}

Json friendReqlist(Call& call) {
    Friendships& own = lookingAtFriends(call);
    // Comes before the loop, so that a request made now is already in this reply.
    askOncePerDay(call, own);
    Json::Array records;
    for (const auto& [uid, askedAt] : own.askedBy) {
        Json record = friendRecord(call, uid);
        record.set("pvetime", askedAt);
        records.push_back(std::move(record));
    }
    return done(records);
}

// Refuses unless this player has asked, and hands the uid back so that the check can stand inside
// the caller's expression.
Whole waitingRequest(Call& call, Whole uid) {
    Friendships& own = lookingAtFriends(call);
    if (!own.askedBy.contains(uid))
        call.refuse("该好友申请已不存在");
    return uid;
}

// Accepts a request. befriend takes the one who asked first and the one who was asked second, as
// in answerFriendRequest, and false is reported as a full list.
Json addFriend(Call& call, Whole uid) {
    waitingRequest(call, uid);
    if (!befriend(call, uid, call.player.uid))
        call.refuse("好友数量已达上限");
    return done();
}

Json delReqFriend(Call& call, Whole uid) {
    friendshipsOf(call, call.player.uid).askedBy.erase(waitingRequest(call, uid));
    return done();
}

// The request is stored with the player who is asked, in his askedBy, and not with the one who
// asks.
Json reqFriend(Call& call, Whole uid) {
    if (uid == call.player.uid)
        call.refuse("不能添加自己为好友");
    // Called for its check of the uid alone; the result is not needed.
    namedPlayer(call, uid);
    if (areFriends(call, call.player.uid, uid))
        call.refuse("对方已经是你的好友");
    if (lookingAtFriends(call).friends.size() >= mostFriends)
        call.refuse("好友数量已达上限");
    // try_emplace adds nothing if a request is already there, and its second value is then false.
    // The earlier time stays.
    if (!friendshipsOf(call, uid).askedBy.try_emplace(call.player.uid, call.now).second)
        call.refuse("已经申请过了，请等待对方回复");
    // Other people answer by addFriend or delReqFriend. For a computer player the answer is
    // settled now and carried out after its delay.
    if (isComputerPlayer(uid)) {
        const Answer answer = answerOf(call, uid, call.player);
        doLater(call, answer.afterSeconds, friendAnswerAction, call.player.uid,
                Json::Object{{"uid", uid}, {"accepts", answer.accepts}});
    }
    return done();
}

void answerFriendRequest(Visit& visit, Whole asker, const Json& detail) {
    const Whole asked = detail.at("uid").whole();
    // The request may be gone by the time the answer is due, and then nothing happens.
    if (!friendshipsOf(visit, asked).askedBy.contains(asker))
        return;
    // Acceptance goes through befriend; a rejection only removes the request, so the player may
    // ask again.
    if (detail.at("accepts").boolean())
        befriend(visit, asker, asked);
    else
        friendshipsOf(visit, asked).askedBy.erase(asker);
}

Json delFriend(Call& call, Whole uid) {
    if (!areFriends(call, call.player.uid, uid))
        call.refuse("对方不是你的好友");
    unfriend(call, call.player.uid, uid);
    return done();
}

Json selectByUid(Call& call, Whole uid) {
    return done(friendRecord(call, namedPlayer(call, uid).uid));
}

// A computer-run player goes by the name that the tables give him in the searcher's language.
Json selectByName(Call& call, const std::string& name) {
    // Goes through all players, since the shown name depends on the searcher's tables and cannot
    // serve as a key. The first match wins, and players whose ujob is still 0 are passed over.
    for (const std::string& key : call.store.keys<Player>()) {
        const Player& player = call.store.open<Player>(key);
        if (player.ujob != 0 && shownName(call.tables, player) == name)
            return done(friendRecord(call, player.uid));
    }
    call.refuse("没有这个玩家");
}

} // namespace

void addFriendCommands(Commands& commands) {
    commands.add("friendList", friendList);
    commands.add("friendReqlist", friendReqlist);
    commands.add("addFriend", addFriend);
    commands.add("delReqFriend", delReqFriend);
    commands.add("reqFriend", reqFriend);
    commands.add("delFriend", delFriend);
    commands.add("selectByUid", selectByUid);
    commands.add("selectByName", selectByName);
}

void addFriendActions(DeferredActions& actions) {
    // The handler gets the asker's uid and the detail with uid and accepts, just as reqFriend put
    // them off.
    actions.add(friendAnswerAction, answerFriendRequest);
}

} // namespace kestrel::server
