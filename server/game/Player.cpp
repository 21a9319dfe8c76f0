/*
 * Holds the rules for a character's new day and bag room, and the lists by which a character and
 * its parts are stored. Each describe hands an Archive pairs of a name and a reference to the
 * member, so one list can serve for both reading and writing. The list of Player comes last and
 * relies on the overloads above it for its nested records. A string here is the key of the data,
 * and has to stay when the C++ member is renamed.
 */
#include "server/game/Player.h"

#include "server/frame/Archive.h"

#include <algorithm>

namespace kestrel::server {

void Player::beginDay(Whole day) {
    // Replacing the whole struct sets the other counters to zero, so a new daily counter needs no
    // reset of its own.
    today = {.day = day};
    // Tops up and does not take away: 2 attempts left become 5, while 8 stay 8.
    pvb = std::max(pvb, dailyBossAttempts);
}

int Player::unwornPieces() const {
    // The map holds worn pieces too, which take no room in the bag.
    return static_cast<int>(
        std::ranges::count_if(equips, [](const auto& entry) { return !entry.second.isEquiped(); }));
}

int Player::bagRoom() const {
    // Unworn pieces may outnumber the bag: with 60 places and 63 pieces the room is 0, not -3.
    return std::max(0, bag - unwornPieces());
}

// The card of a player sends pieces in this form, so a changed name or a new line here reaches the
// client as well as the store.
void describe(Archive& field, EquipRecord& piece) {
    field("eid", piece.eid);
    field("ceid", piece.ceid);
    field("etype", piece.etype);
    field("ejob", piece.ejob);
    field("euser", piece.euser);
    field("euser2", piece.euser2);
    field("star", piece.star);
    field("lv", piece.lv);
    field("uplv", piece.uplv);
    field("p1", piece.p1);
    field("p2", piece.p2);
    field("p1value", piece.p1value);
    field("p2value", piece.p2value);
    field("p3value", piece.p3value);
    field("p4value", piece.p4value);
    field("pstr", piece.pstr);
    field("advp", piece.advp);
    field("advlv", piece.advlv);
    field("advexp", piece.advexp);
    field("ismain", piece.ismain);
    field("islock", piece.islock);
    field("luck", piece.luck);
    field("sock", piece.sock);
    field("sock1", piece.sock1);
    field("gemstr", piece.gemstr);
    field("score", piece.score);
}

void describe(Archive& field, MedalRecord& medal) {
    field("pid", medal.pid);
    field("cpid", medal.cpid);
    field("pname", medal.pname);
    field("plv", medal.plv);
    field("exp", medal.exp);
    field("pjob", medal.pjob);
    field("partnerid", medal.partnerid);
    field("pettype", medal.pettype);
    field("auraid", medal.auraid);
    field("blv", medal.blv);
    field("bvalue", medal.bvalue);
    field("bexp", medal.bexp);
    field("islock", medal.islock);
}

void describe(Archive& field, MountRecord& mount) {
    field("hlv", mount.hlv);
    field("star", mount.star);
    field("uluck", mount.uluck);
    field("horseep", mount.horseep);
}

void describe(Archive& field, DailyCounters& today) {
    // Kept with the counters, as it tells which day they belong to.
    field("day", today.day);
    field("pvbbuy", today.pvbbuy);
    field("pvequick", today.pvequick);
    field("buycoin", today.buycoin);
    field("partnerskill", today.partnerskill);
    field("suitActivations", today.suitActivations);
}

void describe(Archive& field, SkillProgress& skill) {
    field("level", skill.level);
    field("proficiency", skill.proficiency);
}

// Reached through the map of mercenaries in Player; its skills are plain row numbers, without the
// progress that the hero's have.
void describe(Archive& field, Mercenary& mercenary) {
    field("skills", mercenary.skills);
    field("oldzhuanjing", mercenary.oldzhuanjing);
    field("newzhuanjing", mercenary.newzhuanjing);
}

void describe(Archive& field, Player& player) {
    field("uid", player.uid);
    field("account", player.account);
    field("binding", player.binding);
    field("createdAt", player.createdAt);
    field("uname", player.uname);
    field("ujob", player.ujob);
    field("sex", player.sex);
    field("rename", player.rename);
    field("nowchid", player.nowchid);
    field("titles", player.titles);
    field("ulv", player.ulv);
    field("uexp", player.uexp);
    field("ucoin", player.ucoin);
    field("ug", player.ug);
    field("vip", player.vip);
    field("vippay", player.vippay);
    field("forgepoint", player.forgepoint);
    field("umid", player.umid);
    field("nowmid", player.nowmid);
    // Lies outside the daily counters, so that attempts beyond the daily five outlast beginDay.
    field("pvb", player.pvb);
    // Separate from the count in today, which a new day clears; these stay until something uses
    // them.
    field("pendingSuitActivations", player.pendingSuitActivations);
    // Stored as a nested record, so a player who returns on the same day finds his used-up counts
    // again.
    field("today", player.today);
    field("guide", player.guide);
    field("guideIndex", player.guideIndex);
    field("guideIndex2", player.guideIndex2);
    field("guideIndex3", player.guideIndex3);
    field("hints", player.hints);
    field("sellstar2", player.sellstar2);
    field("selljob", player.selljob);
    field("showhpmp", player.showhpmp);
    field("bag", player.bag);
    field("items", player.items);
    field("s1", player.s1);
    // Worn and unworn pieces share this map, and the piece itself knows whether it is worn, so no
    // second list has to be kept in step.
    field("equips", player.equips);
    field("medals", player.medals);
    field("mountStage", player.mountStage);
    field("mountStar", player.mountStar);
    field("mountLuck", player.mountLuck);
    field("riding", player.riding);
    field("skills", player.skills);
    field("idleSkills", player.idleSkills);
    field("arenaSkills", player.arenaSkills);
    field("bossSkills", player.bossSkills);
    field("mercenaries", player.mercenaries);
    field("partnerid", player.partnerid);
}

} // namespace kestrel::server
