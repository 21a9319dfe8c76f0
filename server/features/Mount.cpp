// Advancing the mount, attempt by attempt, for advancement stones or diamonds in their place.
#include "model/MountSteps.h"
#include "server/game/Hero.h"
#include "server/game/Titles.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

// Makes one attempt to advance the mount in each call. upHorse finds the row for the player's
// stage and star, payAttempt takes the cost, and a roll against the luck gathered so far leads
// either to more luck or to stepForward. The cost is taken before the roll, so a failed attempt
// costs as much as a successful one. Stage, star and luck are kept on the Player.
enum class Purchase { none = 0, missingStones = 1 };

struct Spending {
    Whole stones = 0;
    Whole diamonds = 0;
};

// Owned stones go first and diamonds cover only the shortfall: with 10 needed and 7 owned, 7
// stones are used and 3 are paid for in diamonds, if the player agreed to that purchase.
Spending payAttempt(Call& call, const MountRow& row, Purchase purchase) {
    const Whole stones = owned(call.player, ItemId::mountStone);
    Spending spent{.stones = std::min<Whole>(stones, row.needs)};
    const Whole missing = row.needs - spent.stones;
    if (missing > 0 && purchase != Purchase::missingStones)
        call.refuse("坐骑进阶石不足");
    spent.diamonds = missing * mountStoneDiamonds;
    charge(call, ItemId::mountStone, spent.stones);
    charge(call, ItemId::diamonds, spent.diamonds);
    return spent;
}

void stepForward(Player& player, const MountRow& row) {
    // Stages below firstStarredMountStage have no stars and advance at once. From there on, the
    // last star of a stage is hlv - 2, so a starred stage 5 goes through stars 0 to 3 and then
    // becomes stage 6.
    const bool lastStar = row.hlv < firstStarredMountStage || row.star >= row.hlv - 2;
    if (lastStar) {
        ++player.mountStage;
        player.mountStar = 0;
    } else {
        ++player.mountStar;
    }
    player.mountLuck = 0;
}

Json upHorse(Call& call, int purchase) {
    call.requireLevel(ConfigData::cfg_playlv.horse);
    Player& player = call.player;
    if (player.mountStage >= lastMountStage)
        call.refuse("坐骑已进阶到最高阶");
    const MountRow& row =
        call.tables.cfg_horse.at(MountRecord{.hlv = player.mountStage, .star = player.mountStar}.key());
    const Spending spent = payAttempt(call, row, purchase == 1 ? Purchase::missingStones : Purchase::none);

    // The chance is the filled share of the luck, so 30 of 100 gives 0.3. The cast keeps the
    // division from being cut to 0, and a row without maxluck counts as full instead of dividing
    // by zero.
    const double filled = row.maxluck > 0 ? static_cast<double>(player.mountLuck) / row.maxluck : 1;
    if (!call.random.chance(filled)) {
        player.mountLuck = std::min(player.mountLuck + row.gain, row.maxluck);
        return done(static_cast<int>(MountAttempt::Outcome::blessed), player.mountLuck, spent.diamonds,
                    spent.stones, player.mountStar);
    }
    stepForward(player, row);
    if (player.mountStage >= lastMountStage)
        earnTitle(call, Title::dragonRider);
    // Read after the step, so the reply shows the new stage and star.
    const MountRecord mount = mountOf(call.tables, player);
    constexpr Whole stonesReturned = 0;
    return done(static_cast<int>(MountAttempt::Outcome::advanced), mount.hlv, mount.horseep, spent.diamonds,
                spent.stones, mount.star, stonesReturned);
}

} // namespace

void addMountCommands(Commands& commands) {
    commands.add("upHorse", upHorse);
}

} // namespace kestrel::server
