#pragma once

#include "core/Command.h"
#include "core/ReplyReader.h"
#include "core/Value.h"
#include "model/Club.h"
#include "model/ClubLife.h"

#include <functional>

namespace kestrel {
namespace command {

// The club's members: the club's own views send it, and the player card after it changed a member's post.
struct GetClubMember {
    static constexpr auto name = "getClubMember";
    Whole cid = 0;
    Params params() const { return {cid}; }
    struct Reply {
        std::vector<ClubMemberEntry> members;
    };
    static Reply read(const ReplyReader& reply) {
        return {
            reply[2].listOf([](const ReplyReader& entry) { return ClubMemberEntry::from(entry.table()); })};
    }
};

// The club statue's worship, for its dialog: the club's own page opens it, and so does the daily checklist.
struct PrayInfo {
    static constexpr auto name = "prayInfo";
    struct Reply {
        WorshipInfo info;
    };
    static Reply read(const ReplyReader& reply) { return {WorshipInfo::from(reply[2].table())}; }
};

// The day's caravan, for the escort dialog.
struct GetCarInfo {
    static constexpr auto name = "getCarInfo";
    struct Reply {
        CaravanInfo info;
    };
    static Reply read(const ReplyReader& reply) { return {CaravanInfo::from(reply[2].table())}; }
};

// Other players' caravans to intercept, and the interceptions left today and bought.
struct GetRobcarList {
    static constexpr auto name = "getRobcarList";
    struct Reply {
        std::vector<CaravanTarget> targets;
        int left = 0;
        int bought = 0;
    };
    static Reply read(const ReplyReader& reply) {
        return {reply[2].listOf([](const ReplyReader& entry) { return CaravanTarget::from(entry.table()); }),
                reply[3].integer(), reply[4].integer()};
    }
};

// What a club's leaders do to a member from his card, the player's or the club's own: the member and the
// club.
struct MemberOfClub {
    Whole uid = 0;
    Whole cid = 0;
    Params params() const { return {uid, cid}; }
};

struct KickMember : MemberOfClub {
    static constexpr auto name = "delMember";
};

struct AppointViceLeader : MemberOfClub {
    static constexpr auto name = "upMember";
};

struct DemoteViceLeader : MemberOfClub {
    static constexpr auto name = "downMember";
};

struct HandOverClub : MemberOfClub {
    static constexpr auto name = "changeClub";
};

} // namespace command

namespace route {

// The club finder.
struct ClubUI {
    static constexpr auto name = "clubUI";
    // Those open to join. Given only to a player without a club; absent, the list stays as it was.
    Value clubs;
};

// The player's own club.
struct ClubMember {
    static constexpr auto name = "clubMember";
    // The membership and the club; absent, they stay as they were.
    Value myclub;
    Value sysclub;
};

// The one-line text dialog of the club.
struct ClubSet {
    static constexpr auto name = "ClubSet";
    enum class Mode { found = 1, search = 2, minimumPower = 3, notice = 4 };
    Mode mode = Mode::found;
    // The placeholder, or for the notice the text to start from.
    std::string text;
    Whole cid = 0; // the club that the power and the notice are set for
};

// The club's members; the second type arranges the championship's line-up.
struct ClubMemberView {
    static constexpr auto name = "ClubMemberView";
    enum class Type { club = 1, lineUp = 2 };
    std::vector<ClubMemberEntry> members;
    Type type = Type::club;
};

// A member's smaller card, with the leaders' four actions; opened by name only.
struct ClubMemberViewDetail {
    static constexpr auto name = "ClubMemberViewDetail";
    ClubMemberEntry member;
};

struct ClubApply {
    static constexpr auto name = "ClubApply";
    std::vector<ClubApplication> applications;
};

// The application rule, the minimum power and the notice.
struct ClubManage {
    static constexpr auto name = "ClubManage";
};

struct ClubSetGongGao {
    static constexpr auto name = "ClubSetGongGao";
    std::string text; // the notice to start from
    Whole cid = 0;
};

struct ClubRank {
    static constexpr auto name = "ClubRank";
    std::vector<ClubRankEntry> clubs;
};

struct ClubWorship {
    static constexpr auto name = "ClubWorship";
    WorshipInfo info;
};

struct ClubEscort {
    static constexpr auto name = "ClubEscort";
    CaravanInfo info;
};

// Other players' caravans to intercept.
struct ClubAttack {
    static constexpr auto name = "ClubAttack";
    std::vector<CaravanTarget> targets;
    int left = 0;   // interceptions today
    int bought = 0; // of them, bought
};

// The interceptions of the own caravans.
struct ClubAttackHistory {
    static constexpr auto name = "ClubAttackHistory";
    std::vector<CaravanRaidEntry> entries;
};

struct ClubSkill {
    static constexpr auto name = "ClubSkill";
};

// The confirmation of learning the slot's next level.
struct ClubSkillYesNo {
    static constexpr auto name = "ClubSkillYesNo";
    int slot = 0;
    int sid = 0; // learned now, 0 for none
};

// Contribution for goods, which grow dearer with each exchange of the week.
struct ClubShop {
    static constexpr auto name = "ClubShop";
};

struct ClubDonate {
    static constexpr auto name = "ClubDonate";
};

// The members with what each has donated.
struct ClubDonateRank {
    static constexpr auto name = "ClubDonateRank";
    std::vector<ClubMemberEntry> members;
};

// The members' damage to the club boss.
struct ClubBoss {
    static constexpr auto name = "ClubBoss";
    std::vector<ClubMemberEntry> members;
};

// The weekly championship as the server reports it: a state, a value that depends on it, and seconds.
struct ClubView {
    static constexpr auto name = "ClubView";
    enum class State {
        message = 0,
        messageToo = 1,
        open = 2,
        signedUp = 3,
        results = 4,
        pairings = 5,
        underWay = 6
    };
    State state = State::message;
    // A message, the number of clubs signed up, the list of matches or clubs, or the stage.
    Value value;
    Whole seconds = 0;
};

// Team battles.
struct GvgUI {
    static constexpr auto name = "gvgUI";
};

struct GvgDetail {
    static constexpr auto name = "gvgDetail";
};

// The rounds of one team battle.
struct GvgResult {
    static constexpr auto name = "GvgResult";
    Value rounds;
    Whole teamId = 0;
};

// The report of one round, or of one match of the championship.
struct GvgResultInfo {
    static constexpr auto name = "GvgResultInfo";
    enum class Kind { teamBattle = 1, championship = 2 };
    GvgBattleReport report;
    std::string firstName;
    std::string secondName;
    Whole teamId = 0; // the left column's, whose result the header shows
    int round = 1;    // or, in the championship, the stage's number of matches
    Kind kind = Kind::teamBattle;
};

} // namespace route

// The player's own membership, which the club feature keeps: game.contracts.find<ClubContract>(), null while
// that feature is not installed.
class ClubContract {
public:
    virtual ~ClubContract() = default;

    // `state` of myclub: a ClubPost, or 0 without a club.
    virtual int myPost() const = 0;
    // `cid` of myclub.
    virtual Whole myClubId() const = 0;
    // Reads the membership again and then calls back, unless the player has turned out to have no club, when
    // the club finder takes over.
    virtual void reloadInfo(std::function<void()> onReloaded) = 0;
    // Redraws the member list with the list that "getClubMember" answered.
    virtual void showMembers(const std::vector<ClubMemberEntry>& members) = 0;

    // What every way into the club runs: below the club's level it toasts; otherwise it asks for the
    // membership and shows the own club page or the finder.
    virtual void openClubScreen() = 0;
    // Null without a club, and before the membership is known.
    virtual const ClubMembership* membership() const = 0;
    virtual const ClubRecord* club() const = 0;
    // After "exitClub" succeeded: forgets the club, tells the chat and shows the main page.
    virtual void leftClub() = 0;
};

// The club finder: game.screens.find<ClubUI>().
class ClubUI {
public:
    virtual ~ClubUI() = default;

    // Loads the membership unless it is known, so that the club's skills count.
    virtual void hasClub() = 0;
};

} // namespace kestrel
