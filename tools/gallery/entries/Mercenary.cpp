#include "contracts/equipment.h"
#include "server/game/Player.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr int heavyBlow = 101;

void openSkillView(Driver& player) {
    player.tap("pnl_bar/btn_equip");
    player.tap("btn_skill");
}

void openUpgrade(Driver& player, const std::function<void(server::Player&)>& change) {
    player.set("item:15", 7);
    loginSeasoned(player);
    player.server().edit(player.account(), change);
    openSkillView(player);
    player.tap("skill_1");
    player.tap("btn_up");
}

} // namespace

void addMercenaryEntries(Gallery& gallery) {
    gallery.add("SkillNew", [](Driver& player) {
        openSkillView(player);
        player.tap("btn_skill_1");
    });
    gallery.add("SkillSelect", [](Driver& player) {
        openSkillView(player);
        player.tap("skill_2");
    });
    gallery.add("SkillSelect-empty", [](Driver& player) {
        openSkillView(player);
        player.tap("btn_skill_3");
        player.tap("skill_1");
    });
    gallery.add("SkillPvp", [](Driver& player) {
        player.game().dialogs.showDialog(route::SkillPvp{});
        player.settle();
    });
    gallery.addFromLaunch("SkillUpgrade", [](Driver& player) {
        openUpgrade(player,
                    [](server::Player& hero) { hero.skills[heavyBlow] = {.level = 3, .proficiency = 1500}; });
    });
    gallery.addFromLaunch("SkillUpgrade-last", [](Driver& player) {
        openUpgrade(player, [](server::Player& hero) {
            hero.skills[heavyBlow] = {.level = 9, .proficiency = 202500};
        });
    });
}

} // namespace kestrel
