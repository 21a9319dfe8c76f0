#pragma once

#include "core/Lang.h"
#include "model/CountryWar.h"
#include "ui/Ask.h"

// The commands of the countries' knockout and of the Central Plains war, and the cheer that both share.
namespace kestrel::command {

// One cheer of a signed-up player: free at first, then for gold, whose price is asked only when `confirm`
// is set, and otherwise spent when the server accepts. The reply holds the bonuses after it.
struct CheerOrder {
    int level = 0;
    int cheersUsed = 0;
    bool confirm = false;

    bool paid() const { return !cheerIsFree(cheersUsed); }
    std::optional<Price> price() const {
        if (!paid() || !confirm)
            return std::nullopt;
        return Price{ItemId::gold, cheerPrice(level)};
    }
    std::string question() const {
        return _TEXT("消耗{1}金币进行鼓舞(本次登录只提醒一次)", cheerPrice(level));
    }
    using Reply = CheerBonusList;
    static Reply read(const ReplyReader& reply) { return CheerBonusList::parse(reply[2].text()); }
    Ledger ledger(const Reply&) const {
        if (!paid() || confirm)
            return {};
        return {.spends = {{.itemid = ItemId::gold, .count = cheerPrice(level)}}};
    }
};

struct WvwStartTime {
    static constexpr auto name = "wvwStartTime";
    using Reply = KnockoutSignUp;
    static Reply read(const ReplyReader& reply);
};

// Today's bracket, or the last one.
struct GetWvwInfo {
    static constexpr auto name = "getWvwInfo";
    using Reply = std::vector<KnockoutEntry>;
    static Reply read(const ReplyReader& reply);
};

struct JoinWvw {
    static constexpr auto name = "joinWvw";
};

struct CheerWvw : CheerOrder {
    static constexpr auto name = "cheerWvw";
    static constexpr auto title = "群雄逐鹿";
};

// The player's knockout fights, all rounds in one list; none where the reply holds no table.
struct GetWvwList {
    static constexpr auto name = "getWvwList";
    static bool answers(int status) { return status != 0; }
    using Reply = std::optional<Value>;
    static Reply read(const ReplyReader& reply);
};

struct GetYvyinfo {
    static constexpr auto name = "getYvyinfo";
    static bool answers(int status) { return status != 0; }
    using Reply = CentralPlainsInfo;
    static Reply read(const ReplyReader& reply);
};

struct JoinYvy {
    static constexpr auto name = "joinYvy";
};

struct CheerYvyNew : CheerOrder {
    static constexpr auto name = "cheerYvyNew";
    static constexpr auto title = "问鼎中原";
};

// The coins of a war won.
struct GetYvyAward {
    static constexpr auto name = "getYvyAward";
    struct Reply {
        Whole coins = 0;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].whole()}; }
    Ledger ledger(const Reply& reply) const {
        return {.grants = {{.itemid = ItemId::gold, .count = reply.coins}}};
    }
};

// The player's fights of the war.
struct GetYvyList {
    static constexpr auto name = "getYvyList";
    static bool answers(int status) { return status != 0; }
    using Reply = Value;
    static Reply read(const ReplyReader& reply) { return reply.lenient()[2]; }
};

} // namespace kestrel::command
