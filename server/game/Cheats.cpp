/*
 * Sets one value of a character by key. applyCheat first looks for a setter that also carries out
 * what follows from the value, then tries bag items and the name, and hands the rest to
 * setStoredField. The order matters: a level or job that reached setStoredField would change as a
 * bare number, without its consequences.
 */
#include "server/game/Cheats.h"

#include "server/game/Accounts.h"
#include "server/game/Equipment.h"
#include "server/game/Hero.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

constexpr std::string_view itemPrefix = "item:";

Whole amountOf(const std::string& text) {
    Whole amount = 0;
    readParameter(text, amount);
    if (amount < 0)
        throw Error("{} is negative", amount);
    return amount;
}

void setLevel(Call& call, int level) {
    call.player.uexp = call.tables.cfg_userlv.at(level).allexp;
    call.player.ulv = level;
    unlockForLevel(call);
}

// Goes back to level 1 and grants from there, so the level can also fall with the experience.
void setExperience(Call& call, int experience) {
    setLevel(call, 1);
    grant(call, ItemId::experience, experience);
}

void setVip(Call& call, int level) {
    call.player.vippay = call.tables.cfg_vip.at(level).pay;
    call.player.vip = level;
}

// One past the last map is allowed: with 50 as the last map, 51 leaves the player on map 50 and
// records 51 in umid.
void setNewestMap(Call& call, int map) {
    const int lastMap = call.tables.getMaxPveMapId();
    call.player.nowmid = call.tables.cfg_map.at(map == lastMap + 1 ? lastMap : map).mid;
    call.player.umid = map;
}

void setJob(Call& call, int job) {
    if (!JobId::isValid(job))
        throw Error("{} is no job", job);
    Player& player = call.player;
    // Skills are dropped only when the job changes; setting the same job again keeps them.
    if (job != player.ujob) {
        player.skills = {};
        player.idleSkills = player.arenaSkills = player.bossSkills = {};
    }
    createHero(call, job, player.sex == 0 ? Sex::male : player.sex);
}

void addPiece(Call& call, int templateId) {
    putInBag(call, makeEquipment(call, templateId));
}

void dress(Call& call, int star) {
    const Player& player = call.player;
    if (player.ujob == 0)
        throw Error("Set ujob before gear");
    for (const int slot : WearSlot::all) {
        const EquipRow& kind = equipTemplate(call.tables, player.ujob, typeOfSlot(slot), player.ulv, star);
        wear(call, theHero, putInBag(call, makeEquipment(call, kind.eid)).eid, kind.etype, euserOfSlot(slot));
    }
}

// Works on a saved copy of the player and loads it back at the end. A daily counter goes before a
// field of the same name in Player. `today` is itself a copy, so it must be written back into
// `stored` or the change is lost.
void setStoredField(Player& player, const std::string& key, const std::string& value) {
    Json stored = Archive::save(player);
    Json today = stored.at("today");
    Json& holder = today.find(key) ? today : stored;
    const Json* field = holder.find(key);
    if (!field || field->isArray() || field->isObject() || key == "uid")
        throw Error("A character has no value \"{}\" to set", key);

    // The new value keeps the stored kind; for a bool, 0 is false and any other amount true.
    holder.set(key, field->isString() ? Json(value)
                    : field->isBool() ? Json(amountOf(value) != 0)
                                      : Json(amountOf(value)));
    stored.set("today", today);
    Archive::load(stored, player);
}

} // namespace

void applyCheat(Call& call, const std::string& key, const std::string& value) {
    static const std::map<std::string, void (*)(Call&, int)> withConsequences{
        {"ulv", setLevel}, {"uexp", setExperience}, {"vip", setVip}, {"umid", setNewestMap},
        {"ujob", setJob},  {"equip", addPiece},     {"gear", dress}};

    if (const auto found = withConsequences.find(key); found != withConsequences.end()) {
        found->second(call, toInt(amountOf(value)));
    } else if (key.starts_with(itemPrefix)) {
        const int itemId = toInt(amountOf(key.substr(itemPrefix.size())));
        // Empties the count, then grants the new one: with 7 owned and a value of 3, it charges 7
        // and grants 3.
        charge(call, itemId, owned(call.player, itemId));
        grant(call, itemId, amountOf(value));
    } else if (key == "uname") {
        if (!claimName(call, call.player, value))
            throw Error("The name {} is taken", value);
    } else {
        setStoredField(call.player, key, value);
    }
}

} // namespace kestrel::server
