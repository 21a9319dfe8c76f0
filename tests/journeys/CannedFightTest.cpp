// The hand-written replies, played on the overlay of a running game.
#include "tests/journeys/Journey.h"

#include "contracts/battle.h"
#include "core/Config.h"
#include "features/battle/debug/FightingSimula.h"
#include "ui/Game.h"

namespace kestrel {
namespace {

// Runs the same fight twice, once whole and once spoilt, and compares each outcome with `broken`,
// so every check holds for one run and is reversed for the other.
TEST(CannedFight, ThePrizeIsCreditedUnlessTheLogNamesAMissingUnit) {
    for (const bool broken : {false, true}) {
        Driver player({.toleratesErrors = broken});
        player.login();
        Game& game = player.game();
        game.config.isTest = false;
        GlobalFighting& overlay = game.contract<BattleContract>().overlay();
        const Whole gold = game.user.ucoin;

        std::string text = FightingSimula::singleStageReply(game.cfg).payload.dump();
        const std::string_view bite = "1,21,1,11,1,85";
        // Swaps 11 for 14 in one step of the log. Should the canned reply no longer contain that
        // step, `replace` throws at `npos` rather than letting the test go on with a whole log.
        if (broken)
            text.replace(text.find(bite), bite.size(), "1,21,1,14,1,85");
        // Stays empty until the callback runs, and `value()` below throws if it never did; so the
        // fight must report its end in both runs.
        std::optional<Whole> gained;
        overlay.start2(BattleType::PVB, 1, {Value::parse(text)}, {},
                       [&](const auto&) { gained = game.user.ucoin - gold; });
        player.waitUntil([&] { return overlay.hasShowResult() || game.alerts.isShowing(); },
                         "the fight's end");

        EXPECT_EQ(player.sees(_TEXT("很抱歉，战斗错误")), broken);
        player.tap(broken ? player.widget("btn_close") : overlay.getResultNode());
        EXPECT_FALSE(overlay.isRunning());
        EXPECT_EQ(game.user.findEquip(900001) == nullptr, broken);
        // The idle fight goes on meanwhile, and earns a little.
        EXPECT_EQ(gained.value() < 1200, broken);
    }
}

} // namespace
} // namespace kestrel
