// The hero's equipment, suit, mount and skills.
#include "model/EquipRules.h"
#include "server/game/Equipment.h"
#include "server/game/Hero.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

// Answers the client about the hero and changes his gear, working directly on the calling player's
// record. Equipment goes through `wear`, and the properties and power sent back are worked out
// from the player on each request. Suit activations are the one thing here with a daily limit and
// a price: checkTzinf shows the state that activeTz checks and raises.
std::string heroEquipmentProps(const Call& call) {
    return propString(wornProps(call.tables, call.player, theHero));
}

Json getEquip(Call& call) {
    const Player& player = call.player;
    return done(Record{{"ep", heroEquipmentProps(call)},
                       {"skill", commaList(skillIds(player, player.idleSkills))},
                       {"pvpskill", commaList(skillIds(player, player.arenaSkills))},
                       {"pvbskill", commaList(skillIds(player, player.bossSkills))},
                       {"partnerid", player.partnerid}});
}

Json setEquip2(Call& call, Whole eid, int etype, int whichSlot) {
    // Has to come first, so that the properties and the player record sent back already include
    // the change.
    wear(call, theHero, eid, etype, whichSlot);
    return done(heroEquipmentProps(call), playerRecord(call));
}

Json getZhanli(Call& call) {
    return done(heroPower(call.tables, call.player));
}

Json checkTzinf(Call& call) {
    const Player& player = call.player;
    return done(completeSuit(player), player.today.suitActivations, player.pendingSuitActivations);
}

Json activeTz(Call& call) {
    Player& player = call.player;
    if (completeSuit(player) == 0)
        call.refuse("需要穿戴整套套装");
    // Negative while free activations remain. With `tzfree` 2 and `tzbuy` 3, the second activation
    // of the day sees -1 and is free, the third sees 0 and pays the first price, and the sixth
    // sees 3 and is refused.
    const int bought = player.today.suitActivations - call.vip().tzfree;
    if (bought >= call.vip().tzbuy)
        call.refuse("今日次数已经用完");
    if (bought >= 0)
        charge(call, ItemId::diamonds, suitActivationPrice(bought));
    ++player.today.suitActivations;
    ++player.pendingSuitActivations;
    return done();
}

Json getHorse(Call& call) {
    return done(mountOf(call.tables, call.player), call.player.riding);
}

Json setHorse(Call& call, int riding) {
    call.requireLevel(ConfigData::cfg_playlv.horse);
    // Any number other than 0 means riding.
    call.player.riding = riding != 0;
    return done();
}

Json getskill(Call& call) {
    const Player& player = call.player;
    return done(listOf(skillNumbers(player.ujob), [&player](int number) {
        // A skill with no stored progress is sent with the defaults, so each skill number of the
        // hero's job gets a row.
        const SkillProgress progress =
            player.skills.contains(number) ? player.skills.at(number) : SkillProgress{};
        return Record{{"skillid", skillId(player, number)},
                      {"nowsid", number},
                      {"nowexp", progress.proficiency},
                      {"skilllv", progress.level}};
    }));
}

} // namespace

void addCharacterCommands(Commands& commands) {
    commands.add("getEquip", getEquip);
    commands.add("setEquip2", setEquip2);
    commands.add("getZhanli", getZhanli);
    commands.add("checkTzinf", checkTzinf);
    commands.add("activeTz", activeTz);
    commands.add("getHorse", getHorse);
    commands.add("setHorse", setHorse);
    commands.add("getskill", getskill);
}

} // namespace kestrel::server
