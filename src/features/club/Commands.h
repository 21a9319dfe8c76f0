#pragma once

#include "contracts/club.h"
#include "contracts/social.h"
#include "core/Lang.h"
#include "model/ClubLife.h"
#include "model/ClubRules.h"
#include "model/ConfigData.h"
#include "ui/Ask.h"

// The commands of the club's people, notice, ranking, statue and skills, declared once.
namespace kestrel::command {

// As the club page sends it: the loading box waits.
struct GetClubMemberFromPage : GetClubMember {
    static constexpr auto loading = Loading::afterTwoSeconds;
};

// The two records of the player's club, for the page's operations that re-read them.
struct GetMyClub {
    static constexpr auto name = "getMyClub";
    Whole zhanli = 0;
    Params params() const { return {zhanli}; }
    struct Reply {
        Value myclub;
        Value sysclub;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].lenient(), reply[3].lenient()}; }
};

// As the page's quiet re-read sends it: any other answer is ignored.
struct GetMyClubQuietly : GetMyClub {
    static constexpr auto refusal = RefusalShownAs::nothing;
};

// The power a player needs to join, as typed.
struct SetClubZhanli {
    using Reply = Done;
    static constexpr auto name = "setClubZhanli";
    std::string power;
    Whole cid = 0;
    Params params() const { return {power, cid}; }
};

// A member's card, which opens whatever the server answers: a computer-run member, of whom the server has no
// card, may be managed all the same.
struct GetMemberCard : GetPvpDetail {
    static bool answers(int /*status*/) { return true; }
    struct Reply {
        Value payload;
    };
    static Reply read(const ReplyReader& reply) { return {reply.lenient()}; }
};

// Starts the club boss, from the club's funds.
struct OpenBoss {
    static constexpr auto name = "openBoss";
    static constexpr auto loading = Loading::afterTwoSeconds;
    Whole cid = 0;
    Params params() const { return {cid}; }
    struct Reply {
        ClubRecord club;
    };
    static Reply read(const ReplyReader& reply) { return {ClubRecord::from(reply[2].lenient())}; }
};

// An attack on the club boss.
struct JoinBoss {
    static constexpr auto name = "joinBoss";
    static constexpr auto loading = Loading::afterTwoSeconds;
    Whole cid = 0;
    Params params() const { return {cid}; }
    struct Reply {
        ClubMembership membership;
    };
    static Reply read(const ReplyReader& reply) { return {ClubMembership::from(reply[2].lenient())}; }
};

struct ExitClub {
    using Reply = Done;
    static constexpr auto name = "exitClub";
    Whole zhanli = 0;
    Whole cid = 0;
    Params params() const { return {zhanli, cid}; }
};

struct ApplyList {
    static constexpr auto name = "applyList";
    struct Reply {
        std::vector<ClubApplication> applications;
    };
    static Reply read(const ReplyReader& reply) {
        return {
            reply[2].listOf([](const ReplyReader& entry) { return ClubApplication::from(entry.table()); })};
    }
};

// Approves or refuses an application.
struct AnswerApplication {
    using Reply = Done;
    static constexpr auto name = "agreeClub";
    Whole uid = 0;
    Params params() const { return {uid}; }
};

struct RefuseApplication {
    using Reply = Done;
    static constexpr auto name = "disagreeClub";
    Whole uid = 0;
    Params params() const { return {uid}; }
};

struct OpenApply {
    using Reply = Done;
    static constexpr auto name = "openApply";
    int rule = 0; // 1: by application only
    Params params() const { return {rule}; }
};

struct SetMemberPos {
    using Reply = Done;
    static constexpr auto name = "setMemberPos";
    Whole uid = 0;
    Whole cid = 0;
    int row = 1; // 2: the back row
    Params params() const { return {uid, cid, row}; }
};

// The typed text goes as a JSON string, whatever it holds.
struct SetClubNote {
    using Reply = Done;
    static constexpr auto name = "setClubNote";
    std::string note;
    Whole cid = 0;
    Params params() const { return {note, cid}; }
};

struct GetClubRank {
    static constexpr auto name = "getClubRank";
    Whole cid = 0;
    Params params() const { return {cid}; }
    struct Reply {
        std::vector<ClubRankEntry> clubs;
    };
    static Reply read(const ReplyReader& reply) {
        return {reply[2].listOf([](const ReplyReader& entry) { return ClubRankEntry::from(entry.table()); })};
    }
};

// A worship: the experience gained, its multiplier and the diamonds spent.
struct PrayGod {
    static constexpr auto name = "prayGod";
    struct Reply {
        Whole exp = 0;
        int multiplier = 1;
        Whole spent = 0;
    };
    static Reply read(const ReplyReader& reply) {
        return {reply[2].whole(), reply[3].integer(), reply[4].whole()};
    }
    Ledger ledger(const Reply& reply) const {
        return {.spends = {{.itemid = ItemId::diamonds, .count = reply.spent}},
                .grants = {{.itemid = ItemId::experience, .count = reply.exp}},
                .announceGrants = false};
    }
};

// Learns the slot's next level for the row's contribution and gold. The server's words are toasted whatever
// it answers.
struct LearnClubSkill {
    static constexpr auto name = "clubskill";
    static constexpr auto loading = Loading::afterTwoSeconds;
    int slot = 0;
    Whole contribution = 0;
    Whole gold = 0;
    Params params() const { return {slot}; }
    struct Reply {
        std::string message;
    };
    static Reply read(const ReplyReader& reply) { return {reply.lenient()[2].text()}; }
    Ledger ledger(const Reply&) const {
        return {.spends = {{.itemid = ItemId::contribution, .count = contribution},
                           {.itemid = ItemId::gold, .count = gold}}};
    }
};

// A good of the club shop for its contribution.
struct ClubExchange {
    static constexpr auto name = "clubexchange";
    int itemid = 0;
    Whole price = 0;
    Params params() const { return {itemid}; }
    struct Reply {
        std::string message;
        RewardEntry good;
    };
    static Reply read(const ReplyReader& reply) {
        const ReplyReader good = reply[6];
        return {reply[2].text(), {.itemid = good["itemid"].integer(), .count = good["count"].whole()}};
    }
    Ledger ledger(const Reply& reply) const {
        return {.spends = {{.itemid = ItemId::contribution, .count = price}}, .grants = {reply.good}};
    }
};

// A donation of a tier, for its gold or diamonds.
struct DonateClub {
    static constexpr auto name = "donateclub";
    static constexpr auto title = "捐献";
    Whole cid = 0;
    int tier = 1;
    Params params() const { return {cid, tier}; }
    struct Reply {
        std::string message;
        RewardEntry gain;
    };
    static Reply read(const ReplyReader& reply) {
        const ReplyReader gain = reply[3];
        return {reply[2].text(), {.itemid = gain["itemid"].integer(), .count = gain["count"].whole()}};
    }
    std::optional<Price> price() const {
        const std::optional<DonationTier> donation = donationTier(tier);
        if (!donation)
            return std::nullopt;
        return Price{donation->itemId, donation->cost};
    }
    std::string question() const {
        switch (tier) {
        case 1:
            return _TEXT("捐献一次需消耗20000金币,是否继续?");
        case 2:
            return _TEXT("捐献一次需消耗40钻石,是否继续?");
        default:
            return _TEXT("捐献一次需消耗200钻石,是否继续?");
        }
    }
    // The reply names only the contribution. The tier's prestige comes with it, as the tier's text says.
    Ledger ledger(const Reply& reply) const {
        Ledger earned{.grants = {reply.gain}};
        const std::optional<DonationTier> donation = donationTier(tier);
        if (donation && donation->prestige > 0)
            earned.grants.push_back({.itemid = ItemId::prestige, .count = donation->prestige});
        return earned;
    }
};

} // namespace kestrel::command
