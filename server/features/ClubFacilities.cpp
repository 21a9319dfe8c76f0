// The club's shop, donations and boss: contribution for goods that grow dearer within a week, gold and
// diamonds for the club's funds, and a boss that the leaders start and every member attacks once a day.
#include "model/Club.h"
#include "model/ClubRules.h"
#include "model/FixedTables.h"
#include "server/game/Clubs.h"
#include "server/game/Hero.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

constexpr Whole bossHpPerClubLevel = 100'000;
constexpr Whole bossPrice = 100; // of the club's funds
constexpr Whole contributionPerBossHit = 20;

struct BossDay {
    static constexpr auto kind = "clubBossDay";
    bool attacked = false;
};

void describe(Archive& field, BossDay& day) {
    field("attacked", day.attacked);
}

// [1, message, -, -, -, {itemid, count}]
Json clubexchange(Call& call, int itemid) {
    const Club& club = ownClub(call);
    const auto& goods = FixedTables::cfg_club_shop;
    const auto good = std::ranges::find(goods, itemid, &ClubGood::itemid);
    if (good == goods.end())
        call.refuse("没有这件商品");
    int& exchanged = duesOf(call).exchanged[static_cast<int>(good - goods.begin()) + 1];
    charge(call, ItemId::contribution, clubShopPrice(exchanged, club.shoplv));
    grant(call, itemid, good->num);
    ++exchanged;
    return done(call.text("兑换成功"), 0, 0, 0, rewardEntry(itemid, good->num));
}

// [1, message, {itemid, count}]: the contribution earned. The client adds the tier's prestige itself.
Json donateclub(Call& call, Whole cid, int tierNumber) {
    Club& club = ownClub(call);
    const std::optional<DonationTier> tier = donationTier(tierNumber);
    if (club.cid != cid || !tier)
        call.refuse("参数错误");
    if (call.player.vip < tier->lowestVip)
        call.refuse("VIP{1}及以上才能捐献", tier->lowestVip);
    charge(call, tier->itemId, tier->cost);
    club.funds += tier->funds;
    club.donated[call.player.uid] += tier->funds;
    grantContribution(call, tier->contribution);
    grant(call, ItemId::prestige, tier->prestige);
    return done(call.text("捐献成功"), rewardEntry(ItemId::contribution, tier->contribution));
}

Json openBoss(Call& call, Whole cid) {
    Club& club = ownClub(call);
    if (club.cid != cid || club.posts.at(call.player.uid) < ClubPost::viceLeader)
        call.refuse("只有会长或者副会长可以开启");
    if (club.bosshp > 0)
        call.refuse("公会BOSS已经开启");
    if (club.funds < bossPrice)
        call.refuse("公会资金不足");
    club.funds -= bossPrice;
    club.bosshp = bossHpPerClubLevel * club.clv;
    club.bossDamage.clear();
    return done(clubRecord(call, club));
}

// The boss falls once the members' damage reaches its health.
Json joinBoss(Call& call, Whole cid) {
    Club& club = ownClub(call);
    if (club.cid != cid || club.bosshp == 0)
        call.refuse("公会BOSS尚未开启");
    bool& attacked = call.ownToday<BossDay>().attacked;
    if (attacked)
        call.refuse("今天已经挑战过公会BOSS了");
    attacked = true;
    const Whole damage = heroPower(call.tables, call.player) * call.random.between(8, 12) / 10;
    club.bossDamage[call.player.uid] += damage;
    Whole total = 0;
    for (const auto& [uid, dealt] : club.bossDamage)
        total += dealt;
    grantContribution(call, contributionPerBossHit);
    const Record membership = membershipRecord(call, club);
    if (total >= club.bosshp)
        club.bosshp = 0;
    return done(membership);
}

} // namespace

void addClubFacilityCommands(Commands& commands) {
    commands.add("clubexchange", clubexchange);
    commands.add("donateclub", donateclub);
    commands.add("openBoss", openBoss);
    commands.add("joinBoss", joinBoss);
}

} // namespace kestrel::server
