/*
 * Checks the computer players who fill a realm: how they are made, named, shown, how they fight,
 * grow and answer applications. Most tests fetch their portraits through rivals inside a server
 * call and compare them with the cards that clients get or with the config tables. The making
 * rests on the seed and is kept in the data folder, while growth follows the realm's clock. The
 * fights and the answers are random, so those tests judge shares of many trials and not single
 * results.
 */
#include "server/game/Population.h"
#include "engine/base/Strings.h"
#include "model/Props.h"
#include "model/UserProps.h"
#include "server/game/Fighters.h"
#include "server/game/Hero.h"
#include "tests/server/TestRealm.h"

namespace kestrel::server {
namespace {

// The rivals can be asked for only with a Call, so they are copied out of the callback for use
// after it.
std::vector<Portrait> rivalsOf(TestRealm& realm) {
    std::vector<Portrait> portraits;
    realm.server.act(realm.account, [&](Call& call) { portraits = rivals(call); });
    return portraits;
}

// Opens the full player behind a portrait, for what the portrait lacks, such as the pieces worn.
Player bodyOf(TestRealm& realm, Whole uid) {
    Player body;
    realm.server.act(realm.account, [&](Call& call) { body = call.store.open<Player>(uid); });
    return body;
}

TEST(Population, IsTheSameForTheSameSeedAndSpansTheLevels) {
    TestRealm realm;
    TestRealm twin;
    TestRealm other(JobId::warrior, 2);
    const std::vector<Portrait> field = rivalsOf(realm);
    EXPECT_EQ(Archive::save(field), Archive::save(rivalsOf(twin)));
    EXPECT_NE(Archive::save(field), Archive::save(rivalsOf(other)));

    ASSERT_EQ(std::ssize(field), tables().cfg_npc.size());
    std::set<Whole> ids;
    std::set<int> tensOfLevels;
    for (const Portrait& rival : field) {
        EXPECT_TRUE(isComputerPlayer(rival.uid)) << rival.uid;
        EXPECT_TRUE(JobId::isValid(rival.ujob)) << rival.uid;
        ids.insert(rival.uid);
        // Levels 1 to 10 fall in group 0, 11 to 20 in group 1 and 91 to 100 in group 9; taking 1
        // off first keeps level 10 with the levels below it.
        tensOfLevels.insert((rival.ulv - 1) / 10);
    }
    EXPECT_EQ(ids.size(), field.size());
    EXPECT_EQ(tensOfLevels.size(), 10U);
    const auto [lowest, highest] = std::ranges::minmax(field, {}, &Portrait::ulv);
    EXPECT_LE(lowest.ulv, 2);
    EXPECT_EQ(highest.ulv, ConfigData::getMaxLv());
}

TEST(Population, IsMadeOncePerRealmAndKeptAcrossARestart) {
    const TemporaryFolder folder;
    VirtualClock clock;
    std::vector<Json> seen;
    // The second server gets another seed but the same folder. Were the population made anew, it
    // would differ, so equal lists show that it was loaded. The first server is destroyed at the
    // end of its pass, before the second one opens the folder.
    for (const std::uint64_t seed : {1, 2}) {
        PracticeServer server(clock, {.dataDir = folder.path(), .seed = seed, .cheapPasswordHashes = true});
        server.set("tester", "ujob", JobId::mage);
        server.act("tester", [&](Call& call) { seen.push_back(Archive::save(rivals(call))); });
    }
    EXPECT_EQ(seen.front(), seen.back());
}

TEST(Population, HaveNamesInBothLanguagesAndBelievableCards) {
    TestRealm realm;
    std::set<std::string> names;
    for (const Portrait& rival : rivalsOf(realm)) {
        const Value english(realm.server.ask(realm.account, "getPvpDetail", {rival.uid}, "en"));
        const Value chinese(realm.server.ask(realm.account, "getPvpDetail", {rival.uid}, "zh_TW"));
        const std::string name = english[2]["uname"].text();
        // The portrait carries the English name, and the card gives the name in the language of
        // the request.
        EXPECT_EQ(name, rival.uname);
        EXPECT_FALSE(containsChinese(name)) << name;
        EXPECT_TRUE(containsChinese(chinese[2]["uname"].text())) << name;
        EXPECT_FALSE(english[2]["sig"].text().empty()) << name;
        EXPECT_EQ(english[4].size(), std::ssize(WearSlot::all)) << name;
        names.insert(name);
    }
    // A set drops duplicates, so a name used twice would bring the count below 60.
    EXPECT_EQ(names.size(), 60U);
}

// The fights of the maps' bosses are tuned to the pace; computer players keep it.
TEST(Population, FightAsTheirPowerSaysAndKeepThePaceOfTheBosses) {
    constexpr int fights = 4;
    constexpr int fromLevel = 25;
    // The list is taken to run from strong to weak, so a rival this many places further on should
    // lose.
    constexpr std::size_t placesToTheWeaker = 15;
    TestRealm realm;
    int fought = 0;
    int beatTheirBoss = 0;
    int beatTwiceTheirBoss = 0;
    int strongerWon = 0;
    realm.server.act(realm.account, [&](Call& call) {
        const std::vector<Portrait> field = rivals(call);
        for (std::size_t place = 0; place < field.size(); ++place) {
            const Portrait& rival = field[place];
            // Skips low levels and those at the end with nobody far enough below them: in a field
            // of 60, place 44 still meets place 59, but place 45 has no opponent.
            if (rival.ulv < fromLevel || place + placesToTheWeaker >= field.size())
                continue;
            const Team party = defendingParty(call, call.store.open<Player>(rival.uid));
            const Whole pace = call.tables.cfg_boss.at(rival.ulv).zhanli;
            const Team weaker =
                defendingParty(call, call.store.open<Player>(field[place + placesToTheWeaker].uid));
            for (int fight = 0; fight < fights; ++fight) {
                // Fights the same party again with fresh random draws, so repeated fights can end
                // differently.
                const auto wins = [&](const Team& enemies) {
                    return simulateFight(party, enemies, call.tables, call.random).result ==
                           BattleResult::win;
                };
                ++fought;
                beatTheirBoss += wins({bossFighter(call.tables, {"", 0, rival.ulv, pace, {}})});
                beatTwiceTheirBoss += wins({bossFighter(call.tables, {"", 0, rival.ulv, 2 * pace, {}})});
                strongerWon += wins(weaker);
            }
        }
    });
    // Guards the shares below against too small a sample. With 120 fights, more than 72 must beat
    // the boss, fewer than 12 the boss of double power, and more than 96 the weaker rival.
    ASSERT_GT(fought, 100);
    EXPECT_GT(beatTheirBoss, fought * 6 / 10);
    EXPECT_LT(beatTwiceTheirBoss, fought / 10);
    EXPECT_GT(strongerWon, fought * 8 / 10);
}

TEST(Population, TheirCardAddsUpToTheirPowerAsTheClientReadsIt) {
    TestRealm realm;
    realm.setUpHero(40, Quality::purple);
    // Lets the computer players grow first, so that their cards must add up after growth as well.
    realm.clock.advance(40 * secondsPerDay);
    // The player himself is checked by the same sum as the computer players.
    std::map<Whole, Whole> listedPower{{realm.player().uid, realm.ask("getUinfo")[3]["zhanli"].whole()}};
    for (const Portrait& rival : rivalsOf(realm))
        listedPower[rival.uid] = rival.zhanli;
    for (const auto& [uid, listed] : listedPower) {
        const Value card(realm.server.ask(realm.account, "getPvpDetail", {uid}));
        const Value uinfo = card[2];
        const Value uequip = card[3];
        const int level = uinfo["ulv"].integer();
        PropTable worn;
        equipPropsToTable(worn, uequip["ep"].text());
        // Rebuilds the power from the card's own texts: base values by job and level, worn gear,
        // mount, and the mercenary's aura. A part missing from the card would make the sum fall
        // short of the listed power.
        const PropTable panel = UserProps::getPanelProps(
            tables(), level,
            {UserProps::getBaseProps(uinfo["ujob"].integer(), level), worn,
             UserProps::HorseProps(uequip["horseep"].text()), parseProps(uequip["partneraura"].text())});
        EXPECT_EQ(powerOf(panel), uinfo["zhanli"].whole()) << uid;
        EXPECT_EQ(uinfo["zhanli"].whole(), listed) << uid;
        EXPECT_EQ(uinfo["uid"].whole(), uid);
    }
    EXPECT_TRUE(realm.refuses("getPvpDetail", 9999));
    EXPECT_TRUE(realm.refuses("getPvpDetail", 99999));
}

TEST(Population, GrowsSlowlyAtEachDayBreakOfTheServersClock) {
    TestRealm realm;
    const std::vector<Portrait> before = rivalsOf(realm);
    // The realm starts at noon, so this stops at 05:00, an hour before the day breaks at 06:00.
    realm.clock.advance(17 * secondsPerHour);
    EXPECT_EQ(Archive::save(rivalsOf(realm)), Archive::save(before)) << "the first day is not over";

    realm.clock.advance(30 * secondsPerDay);
    const std::vector<Portrait> after = rivalsOf(realm);
    int grown = 0;
    for (const Portrait& rival : before) {
        // Matched by uid and not by place, since growth may reorder the list.
        const Portrait now = *std::ranges::find(after, rival.uid, &Portrait::uid);
        EXPECT_GE(now.ulv, rival.ulv);
        // Thirty days may add 18 levels at most, and nobody passes the highest level.
        EXPECT_LE(now.ulv, std::min(rival.ulv + 18, ConfigData::getMaxLv()));
        if (now.ulv > rival.ulv) {
            ++grown;
            EXPECT_GT(now.zhanli, rival.zhanli);
            const bool hasMercenary = now.ulv >= ConfigData::cfg_playlv.partner;
            // A mercenary wears a full set too, so ten slots mean 20 pieces from that level on and
            // 10 below it.
            EXPECT_EQ(std::ssize(bodyOf(realm, rival.uid).equips),
                      std::ssize(WearSlot::all) * (hasMercenary ? 2 : 1));
        }
    }
    EXPECT_GT(grown, 40);
}

TEST(Population, AnswerApplicationsWithinMinutesAndMostlyFromTheirPeers) {
    constexpr int applications = 200;
    TestRealm realm;
    realm.set("ulv", 50);
    int peersAccepted = 0;
    int strangersAccepted = 0;
    realm.server.act(realm.account, [&](Call& call) {
        const std::vector<Portrait> field = rivals(call);
        // The peer is the rival nearest to the applicant's level 50, the stranger the one of the
        // lowest level.
        const Whole peer =
            std::ranges::min(field, {}, [](const Portrait& rival) { return std::abs(rival.ulv - 50); }).uid;
        const Whole stranger = std::ranges::min(field, {}, &Portrait::ulv).uid;
        for (int application = 0; application < applications; ++application) {
            const Answer answer = answerOf(call, peer, call.player);
            EXPECT_GE(answer.afterSeconds, 60);
            EXPECT_LE(answer.afterSeconds, 15 * 60);
            peersAccepted += answer.accepts;
            strangersAccepted += answerOf(call, stranger, call.player).accepts;
        }
        // An application to a real player is not answered for him.
        EXPECT_FALSE(answerOf(call, call.player.uid, call.player).accepts);
    });
    // Of 200 applications the peer must accept more than 150, the stranger fewer than 66.
    EXPECT_GT(peersAccepted, applications * 3 / 4);
    EXPECT_LT(strangersAccepted, applications / 3);
}

} // namespace
} // namespace kestrel::server
