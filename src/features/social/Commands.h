#pragma once

#include "contracts/social.h"
#include "features/social/Friends.h"
#include "model/MailRecord.h"
#include "model/PlayerDetail.h"
#include "ui/Ask.h"

// The commands of friends, mail, the profile, the titles and the player card, declared once.
namespace kestrel::command {

// What the payload of "friendList" (contracts/social.h) tells the friends dialog: the friends and their
// limit, read leniently, as the dialog always has, also from the payload that its opener hands in the route.
struct FriendListPage {
    std::vector<FriendRecord> friends;
    Whole limit = 0;

    static FriendListPage from(const Value& payload) {
        return {payload[2].listOf(FriendRecord::from), payload[3].whole()};
    }
};

// The players who asked to be friends.
struct FriendReqlist {
    static constexpr auto name = "friendReqlist";
    struct Reply {
        std::vector<FriendRecord> requests;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].lenient().listOf(FriendRecord::from)}; }
};

// A player found by his id, or by his name.
struct SelectByUid {
    static constexpr auto name = "selectByUid";
    Whole uid = 0;
    Params params() const { return {uid}; }
    struct Reply {
        FriendRecord found;
    };
    static Reply read(const ReplyReader& reply) { return {FriendRecord::from(reply[2].table())}; }
};

struct SelectByName {
    static constexpr auto name = "selectByName";
    std::string uname;
    Params params() const { return {uname}; }
    using Reply = SelectByUid::Reply;
    static Reply read(const ReplyReader& reply) { return SelectByUid::read(reply); }
};

// What is done to one other player.
struct ToPlayer {
    Whole uid = 0;
    Params params() const { return {uid}; }
};

// Asks the player to be a friend.
struct ReqFriend : ToPlayer {
    static constexpr auto name = "reqFriend";
};

// Accepts his request.
struct AddFriend : ToPlayer {
    static constexpr auto name = "addFriend";
};

// Rejects his request.
struct DelReqFriend : ToPlayer {
    static constexpr auto name = "delReqFriend";
};

// Ends the friendship.
struct DelFriend : ToPlayer {
    static constexpr auto name = "delFriend";
};

// A short mail to one player.
struct MailToFriend {
    static constexpr auto name = "mailToFriend";
    Whole uid = 0;
    std::string text;
    Params params() const { return {uid, text}; }
};

struct DelMail {
    static constexpr auto name = "delMail";
    Whole mid = 0;
    Params params() const { return {mid}; }
};

// A mail's attachments, every one credited, also one that no table knows. The mailbox toasts them itself.
struct GetMailReward {
    static constexpr auto name = "getMailReward";
    Whole mid = 0;
    Params params() const { return {mid}; }
    struct Reply {
        Whole diamonds = 0;
        Whole gold = 0;
        Whole stones = 0;
        std::vector<RewardEntry> items;
    };
    static Reply read(const ReplyReader& reply) {
        return {reply[2].whole(), reply[3].whole(), reply[4].whole(),
                reply[6].lenient().listOf(RewardEntry::from)};
    }
    Ledger ledger(const Reply& reply) const {
        Ledger ledger{.announceGrants = false};
        for (const auto& [itemid, count] :
             {std::pair{ItemId::diamonds, reply.diamonds}, std::pair{ItemId::gold, reply.gold},
              std::pair{ItemId::strengtheningStone, reply.stones}})
            if (count > 0)
                ledger.grants.push_back({.itemid = itemid, .count = count});
        ledger.grants.insert(ledger.grants.end(), reply.items.begin(), reply.items.end());
        return ledger;
    }
};

// The rounds of the team battle that a mail reports.
struct GetGvgbattle {
    static constexpr auto name = "getGvgbattle";
    Whole battle = 0;
    Params params() const { return {battle}; }
    struct Reply {
        Value rounds;
        Whole teamId = 0;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].lenient(), reply[3].whole()}; }
};

// A refusal is silent: the profile shows the signature that the server keeps.
struct SetUserSig {
    static constexpr auto name = "setUserSig";
    static constexpr auto refusal = RefusalShownAs::nothing;
    std::string signature;
    Params params() const { return {signature}; }
};

// The server's level, and how experience and drops change with it.
struct GetAverLv {
    static constexpr auto name = "getAverLv";
    struct Reply {
        Whole level = 0;
        double experience = 0;
        double drops = 0;
    };
    static Reply read(const ReplyReader& reply) {
        return {reply[2].whole(), reply[3].number(), reply[4].number()};
    }
};

// The titles owned. The titles dialog reads the payload from its route.
struct GetAllChenghao {
    static constexpr auto name = "getAllChenghao";
    struct Reply {
        Value payload;
        std::vector<int> owned;
    };
    static Reply read(const ReplyReader& reply) {
        return {reply.lenient(),
                reply[2].lenient().listOf([](const Value& entry) { return entry["chid"].integer(); })};
    }
};

// Wears a title, or none for 0.
struct SetChenghao {
    static constexpr auto name = "setChenghao";
    int title = 0;
    Params params() const { return {title}; }
    struct Reply {
        int worn = 0;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].integer()}; }
};

// A new name; its price and its week are the server's, and the player record is reloaded after it.
struct ChangeUname {
    static constexpr auto name = "changeUname";
    std::string uname;
    Params params() const { return {uname}; }
};

} // namespace kestrel::command
