#pragma once

#include "contracts/chat.h"
#include "core/ReplyReader.h"
#include "core/Value.h"
#include "engine/widgets/RichTextElement.h"
#include "model/CountryWar.h"
#include "model/Records.h"

#include <optional>
#include <vector>

namespace kestrel {

// The player's country, as every membership reply tells it.
struct CountryMembership {
    Whole cid = 0;  // 1000 and the country's index
    Whole gold = 0; // the country's treasury
    std::string kingName;
    int state = 0;    // the player's CountryPost
    std::string mark; // the country's text
};

// A country on the change-country list.
struct CountryTreasury {
    Whole cid = 0;
    Whole gold = 0;
    std::string kingName; // "" for a country without a king
    int kingLevel = 0;
};

// The kind of the event replay list.
enum class EventReplayKind {
    generalsChallenge = 1,
    countriesKnockout = 2,
    throneContest = 3,
    hunRaid = 4,
    centralPlains = 5,
    worldBossKills = 6,
};

// What the reward summary closes on: the Hun raid's claim, or the palace theft's loot, already credited.
enum class RewardsType { cvcHun, cvcSteal };

namespace command {

// The whole reply of a country event, which the event's dialog reads; every status but 0 opens it. The
// mailbox sends them too, for the mails that report the events.
struct EventInfo {
    Value payload;
    static bool answers(int status) { return status != 0; }
    static EventInfo read(const ReplyReader& reply) { return {reply.lenient()}; }
};

// The generals' challenge.
struct GetVsKingInfo {
    static constexpr auto name = "getVsKingInfo";
    static bool answers(int status) { return EventInfo::answers(status); }
    using Reply = EventInfo;
};

// The throne contest.
struct GetKvkInfo {
    static constexpr auto name = "getkvkInfo";
    static bool answers(int status) { return EventInfo::answers(status); }
    using Reply = EventInfo;
};

} // namespace command

namespace route {

// The choice of a country; `crowned` by index from 1, true where the country has a king.
struct CvcUI {
    static constexpr auto name = "CvcUI";
    std::vector<bool> crowned;
};

// The player's own country.
struct CvcMember {
    static constexpr auto name = "CvcMember";
    CountryMembership membership;
};

// The countries that a member may move to.
struct CvcTurn {
    static constexpr auto name = "CvcTurn";
    std::vector<CountryTreasury> countries;
};

// The recorded battles of an event, each of which can be replayed.
struct CvcReplay {
    static constexpr auto name = "CvcReplay";
    Value list;
    EventReplayKind kind = EventReplayKind::worldBossKills;
    int mainCountry = 0; // of the Central Plains war: the index of the emperor's country
};

// The Hun raid, with the whole reply of "getHuninfo".
struct CvcHuns {
    static constexpr auto name = "CvcHuns";
    Value reply;
};

// What an event brought: a headline, the first four gifts and the first four extras with what earned them.
struct GetRewards {
    static constexpr auto name = "GetRewards";
    Runs runs;
    std::vector<RewardEntry> gifts;
    std::vector<RewardEntry> extras;
    std::string extraText;
    RewardsType kind = RewardsType::cvcHun;
};

// The generals' challenge, with the whole reply of "getVsKingInfo".
struct CvcRegicide {
    static constexpr auto name = "CvcRegicide";
    Value reply;
};

// The throne contest, with the whole reply of "getkvkInfo".
struct CvcCourse {
    static constexpr auto name = "CvcCourse";
    Value reply;
};

// The palace theft, with the whole reply of "getStealInfo" and the attacks on the player not seen yet.
struct CvcSteal {
    static constexpr auto name = "CvcSteal";
    Value reply;
    std::vector<QueuedAttack> attacks;
};

// The countries' knockout: its sign-up, or today's bracket once the day's fights have begun.
struct CvcFlock {
    static constexpr auto name = "CvcFlock";
    std::optional<KnockoutSignUp> signUp;
    std::vector<KnockoutEntry> bracket;
};

// The Central Plains war: its sign-up, the war, or its result.
struct CvcUpon {
    static constexpr auto name = "CvcUpon";
    CentralPlainsInfo info;
};

} // namespace route

// The country entry, which the main page keeps though none of its controls calls it.
class CountryContract {
public:
    virtual ~CountryContract() = default;
    // Below the level that opens the countries it toasts; else it opens the own country page, or the picker.
    virtual void openCountryScreen() = 0;
};

// The dialog of the palace theft.
class CvcSteal {
public:
    static constexpr auto dialogName = "CvcSteal";

    virtual ~CvcSteal() = default;

    // Fetches and replays the attacks on the player.
    virtual void revealRealTimeList() = 0;
};

} // namespace kestrel
