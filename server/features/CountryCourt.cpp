// The court: the kings and the emperors, the daily salary from the treasury, the daily worship of the
// emperor and the list of the country's members.
#include "server/game/Countries.h"
#include "server/game/Population.h"
#include "server/game/RecentLists.h"
#include "server/game/Wallet.h"

#include <fmt/format.h>

namespace kestrel::server {
namespace {

// Pays citizens from their country's treasury and lets players worship the emperor, each once a
// day, and lists past rulers and fellow citizens. The two daily flags sit in one per-player record
// fetched with ownToday, which the information commands read and the claiming commands set.
// Treasury and posts belong to the country, while the emperor and the worship count are shared by
// all countries. Claims check first, then set the flag, then grant.
struct CourtDay {
    static constexpr auto kind = "countryCourtDay";
    bool salaryDrawn = false;
    bool worshipped = false;
};

// The names are the keys the flags are stored under; renaming one separates it from what was saved
// before.
void describe(Archive& field, CourtDay& day) {
    field("salaryDrawn", day.salaryDrawn);
    field("worshipped", day.worshipped);
}

// A computer player was last seen a while ago that his id tells; a real player, now.
constexpr Whole longestMemberAbsence = 12 * 86'400;

Country& ownCountry(Call& call, Countries& countries) {
    Country* country = countryOf(countries, call.player.uid);
    if (!country)
        call.refuse("你还没有国家");
    return *country;
}

// Names are looked up as the list is asked for, so a ruler who has been renamed appears under his
// present name.
Json reigns(Visit& visit, const std::vector<Reign>& crowned) {
    return listOf(crowned, [&](const Reign& reign) {
        return Record{{"name", nameOf(visit, reign.uid)}, {"ts", reign.ts}};
    });
}

Json kingInfo(Call& call) {
    Countries& countries = countriesOf(call);
    return done(reigns(call, ownCountry(call, countries).kings));
}

// The emperors stand above the countries, so unlike kingInfo this asks for no membership.
Json king2Info(Call& call) {
    return done(reigns(call, countriesOf(call).emperors));
}

// The salary shown is the full one for post and level, with the treasury beside it. What
// getEveryDayMoney pays can be less, as it is capped by that treasury.
Json getMoneyInfo(Call& call) {
    Countries& countries = countriesOf(call);
    const Country& country = ownCountry(call, countries);
    const Player& king = call.store.open<Player>(country.king);
    return done(call.ownToday<CourtDay>().salaryDrawn ? 1 : 0,
                Record{{"ulv", country.king == 0 ? 0 : king.ulv},
                       {"uname", country.king == 0 ? "" : nameOf(call, country.king)}},
                dailySalary(country.posts.at(call.player.uid), call.player.ulv), country.treasury,
                call.text(country.mark));
}

Json getEveryDayMoney(Call& call) {
    Countries& countries = countriesOf(call);
    Country& country = ownCountry(call, countries);
    CourtDay& today = call.ownToday<CourtDay>();
    if (today.salaryDrawn)
        call.refuse("你已经领取");
    // A salary of 500 with 300 left in the treasury pays 300 and empties it. The difference is not
    // owed later, since the day then counts as drawn.
    const Whole salary =
        std::min(dailySalary(country.posts.at(call.player.uid), call.player.ulv), country.treasury);
    // Refused before the flag is set, so the player can try again the same day once the treasury
    // has gold.
    if (salary <= 0)
        call.refuse("国库空虚");
    today.salaryDrawn = true;
    country.treasury -= salary;
    grant(call, ItemId::gold, salary);
    return done(salary);
}

// 0 means that no emperor reigns, and it is refused before a player would be opened for it.
const Player& emperorOf(Call& call, const Countries& countries) {
    if (countries.emperor == 0)
        call.refuse("还没有皇帝");
    return call.store.open<Player>(countries.emperor);
}

Json prayKingInfo(Call& call) {
    Countries& countries = countriesOf(call);
    const Player& emperor = emperorOf(call, countries);
    return done(nameOf(call, emperor.uid), emperor.ulv, countries.worships,
                call.ownToday<CourtDay>().worshipped ? 1 : 0);
}

Json prayKing(Call& call) {
    Countries& countries = countriesOf(call);
    // Asked first, so that without an emperor the day's worship is not used up. The level is the
    // emperor's, so the experience earned does not depend on the worshipper's own.
    const int emperorLevel = emperorOf(call, countries).ulv;
    CourtDay& today = call.ownToday<CourtDay>();
    if (today.worshipped)
        call.refuse("您已经朝拜过皇帝");
    today.worshipped = true;
    ++countries.worships;
    const Whole experience = worshipExperience(emperorLevel);
    grant(call, ItemId::experience, experience);
    return done(experience);
}

Record memberEntry(Call& call, Whole uid, int post) {
    const Portrait portrait = portraitOf(call.tables, call.store.open<Player>(uid));
    // The day plays no part, so the figure is fixed for each computer player: uid 1000 gives
    // 7,919,000 % 1,036,800 = 661,400 seconds, over seven days. pvetime carries this length of
    // time itself.
    const Whole absence = isComputerPlayer(uid) ? uid * 7'919 % longestMemberAbsence : 0;
    return {{"uid", uid},    {"uname", portrait.uname}, {"ulv", portrait.ulv}, {"zhanli", portrait.zhanli},
            {"state", post}, {"pvetime", absence}};
}

// Each member's record reads his player, so the list is made once for the looks of a minute; the looker's
// own entry is as he stands.
Json getCountryListNew(Call& call, Whole) {
    Countries& countries = countriesOf(call);
    const Country& country = ownCountry(call, countries);
    // The country's index in the key keeps the lists of the countries apart, and the saved posts
    // make a changed membership or post call for a new list.
    Json members =
        recentList(call, fmt::format("countryMembers{}", country.index), Archive::save(country.posts), [&] {
            Json::Array all;
            for (const auto& [uid, post] : country.posts)
                all.push_back(memberEntry(call, uid, post));
            return Json(std::move(all));
        });
    // The kept list may be up to a minute old, and the looker would notice that in his own level
    // or power. Replacing the entry in this call's own value gives him current figures.
    for (Json& member : members.array())
        if (member.at("uid").whole() == call.player.uid)
            member = memberEntry(call, call.player.uid, country.posts.at(call.player.uid));
    return done(members);
}

} // namespace

void addCountryCourtCommands(Commands& commands) {
    commands.add("kingInfo", kingInfo);
    commands.add("king2Info", king2Info);
    commands.add("getMoneyInfo", getMoneyInfo);
    commands.add("getEveryDayMoney", getEveryDayMoney);
    commands.add("prayKingInfo", prayKingInfo);
    commands.add("prayKing", prayKing);
    commands.add("getCountryListNew", getCountryListNew);
}

} // namespace kestrel::server
