// Worship of the club statue: a few times a day, within the VIP cap and the club's places, for experience
// that a critical worship doubles or quintuples. Every worship raises the club and the statue.
#include "model/ClubRules.h"
#include "server/game/Clubs.h"
#include "server/game/DailyAllowances.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

// Slot whose club skill bonus worshipExp adds to the experience of a worship.
constexpr int worshipSkillSlot = 6;
// Shared by statueNeed, which prayInfo shows, and by raiseFacility in prayGod, so the displayed
// need and the real level-up follow one scale.
constexpr Whole statueExpPerLevel = 1000;
constexpr Whole expPerPlayerLevel = 20;

struct WorshipDay {
    static constexpr auto kind = "worshipDay";
    int prayTimes = 0;
};

// Names the field for the archive; a field added to WorshipDay has to be listed here as well to be
// archived.
void describe(Archive& field, WorshipDay& day) {
    field("prayTimes", day.prayTimes);
}

Whole statueNeed(const Club& club) {
    return facilityNeed(club.godlv, statueExpPerLevel);
}

// Experience before the critical multiplier. A level 30 player at a level 4 statue has a base of
// 20 * 30 + 50 * 4 = 800, to which the club skill bonus is then applied.
Whole worshipExp(Call& call, const Club& club) {
    const Whole base = expPerPlayerLevel * call.player.ulv + 50 * Whole{club.godlv};
    return withBonus(base, clubSkillBonusOf(call, worshipSkillSlot));
}

// "addexp" comes from the same worshipExp that prayGod uses, without a critical, and "godlimit" is
// the number of worships counted so far, not the cap.
Json prayInfo(Call& call) {
    const Club& club = ownClub(call);
    return done(Record{{"godlv", club.godlv},
                       {"expadd", statueExpBonus(club)},
                       {"gexp", club.gexp},
                       {"maxexp", statueNeed(club)},
                       {"godlimit", club.prayed},
                       {"culv", club.clv},
                       {"cname", shownName(call, club)},
                       {"addexp", worshipExp(call, club)},
                       {"prayTimes", call.ownToday<WorshipDay>().prayTimes}});
}

// A single roll decides both cases, so the thresholds are cumulative: below 0.05 gives 5, from
// 0.05 up to 0.2 gives 2. With a uniform roll that is 5%, 15% and 80% for 5, 2 and 1.
int criticalMultiplier(Call& call) {
    const double roll = call.random.unit();
    if (roll < 0.05)
        return 5;
    return roll < 0.2 ? 2 : 1;
}

// [1, experience gained, multiplier, diamonds spent]
Json prayGod(Call& call) {
    Club& club = ownClub(call);
    // A reference, so that the increment below reaches the day's record.
    int& times = call.ownToday<WorshipDay>().prayTimes;
    if (times >= worshipCap(call.player.vip).worships)
        call.refuse("膜拜次数达到上限");
    if (club.prayed >= club.maxcount())
        call.refuse("今天公会的膜拜人数已满");
    // The price depends on the worships already made, so it is read before `times` goes up.
    const Whole price = worshipPrice(times);
    if (price > 0)
        charge(call, ItemId::diamonds, price);
    const int multiplier = criticalMultiplier(call);
    // Computed before raiseFacility, so a worship that lifts the statue still pays at the old
    // level.
    const Whole exp = worshipExp(call, club) * multiplier;
    grant(call, ItemId::experience, exp);
    addClubExp(club, Worship::clubExpEach * multiplier);
    raiseFacility(club.godlv, club.gexp, Worship::clubExpEach * multiplier, statueExpPerLevel);
    ++times;
    ++club.prayed;
    return done(exp, multiplier, price);
}

} // namespace

int worshipsLeft(Call& call) {
    // The cap follows the VIP level; should it lie below the worships already made, the answer is
    // 0 and not a negative number.
    return std::max(0, worshipCap(call.player.vip).worships - call.ownToday<WorshipDay>().prayTimes);
}

void addWorshipCommands(Commands& commands) {
    commands.add("prayInfo", prayInfo);
    commands.add("prayGod", prayGod);
}

} // namespace kestrel::server
