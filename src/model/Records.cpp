/*
 * Builds the structs of a player's belongings from the server's records. For equipment, from()
 * copies the fields and updateEquipInfo() then derives the attribute table and the scores; it has
 * to run again after a change to pstr, etype, lv, ismain or uplv. Artifact attributes and gems are
 * instead worked out from the raw fields at each call, so they need no refresh. RewardEntry reuses
 * the equipment record, whole for a claimed reward and partly filled for a preview.
 */
#include "model/Records.h"

#include "core/Value.h"
#include "engine/base/Strings.h"
#include "model/ConfigData.h"
#include "model/EquipRules.h"

#include <algorithm>

namespace kestrel {

EquipRecord EquipRecord::from(const Value& record) {
    // Prices are summed level by level.
    constexpr int highestBelievableUplv = 999;
    EquipRecord piece;
    piece.eid = record["eid"].whole();
    piece.ceid = record["ceid"].integer();
    piece.etype = record["etype"].integer();
    piece.ejob = record["ejob"].integer();
    piece.euser = record["euser"].whole();
    piece.euser2 = record["euser2"].integer();
    piece.star = record["star"].integer();
    piece.lv = record["lv"].integer();
    // Bounds the work of any loop over the levels: 5000 is taken as 999, and a negative level as
    // 0.
    piece.uplv = std::clamp(record["uplv"].integer(), 0, highestBelievableUplv);
    piece.p1 = record["p1"].integer();
    piece.p2 = record["p2"].integer();
    piece.p1value = record["p1value"].number();
    piece.p2value = record["p2value"].number();
    piece.p3value = record["p3value"].number();
    piece.p4value = record["p4value"].number();
    piece.pstr = record["pstr"].text();
    piece.advp = record["advp"].integer();
    piece.advlv = record["advlv"].integer();
    piece.advexp = record["advexp"].whole();
    piece.ismain = record["ismain"].integer();
    // Only exactly 1 means locked; any other number reads as unlocked.
    piece.islock = record["islock"].integer() == 1;
    piece.luck = record["luck"].integer();
    piece.sock = record["sock"].integer();
    piece.sock1 = record["sock1"].integer();
    piece.gemstr = record["gemstr"].text();
    piece.score = record["score"].whole();
    // Comes last because it reads pstr, etype, lv, ismain and uplv, which must be set by then.
    piece.updateEquipInfo();
    return piece;
}

void EquipRecord::updateEquipInfo() {
    ptable = parseProps(pstr);
    // The table is ordered by id, so this removes every id up to and including 0. Of "0|5,10|120"
    // only id 10 stays.
    ptable.erase(ptable.begin(), ptable.upper_bound(0));
    basescore = equipBaseScore(etype, lv, isSuit());
    upscore = equipUpScore(etype, lv, isSuit(), uplv);
}

// An advp of 14013 gives {13, 14}: the remainder by 1000 is the first id, the quotient the second.
// The test for two ids has to come first, since isAdvEquip() is true for such a number as well.
std::vector<int> EquipRecord::artifactProps() const {
    if (isAdv2Equip())
        return {advp % 1000, advp / 1000};
    if (isAdvEquip())
        return {advp};
    return {};
}

std::vector<int> EquipRecord::socketedGems() const {
    constexpr int mostSockets = 8;
    std::vector<int> gems = splitIds(gemstr);
    // The length follows the number of sockets and not the text. Three sockets with one gem listed
    // give that gem and two zeros, while gems beyond the last socket are cut off. Clamping first
    // keeps a negative count from becoming a huge size.
    gems.resize(std::clamp(sock, 0, mostSockets));
    return gems;
}

// Looks at the text alone and ignores sock, so a gem listed beyond the sockets still counts and
// keeps the piece out of a bulk sale.
bool EquipRecord::isGemEquip() const {
    return std::ranges::any_of(splitIds(gemstr), [](int gem) { return gem != 0; });
}

// Any single condition is enough to keep the piece. Its colour is not tested here, so that choice
// stays with the caller.
bool EquipRecord::isSoldInBulk() const {
    return !isEquiped() && !isAdvEquip() && !isUpLv() && !isGemEquip() && !islock && luck == 0;
}

MedalRecord MedalRecord::from(const Value& record) {
    MedalRecord medal;
    medal.pid = record["pid"].whole();
    medal.cpid = record["cpid"].integer();
    medal.pname = record["pname"].text();
    medal.plv = record["plv"].integer();
    medal.exp = record["exp"].whole();
    medal.pjob = record["pjob"].integer();
    medal.partnerid = record["partnerid"].whole();
    medal.pettype = record["pettype"].integer();
    medal.auraid = record["auraid"].integer();
    medal.blv = record["blv"].integer();
    medal.bvalue = record["bvalue"].number();
    medal.bexp = record["bexp"].whole();
    medal.islock = record["islock"].integer() == 1;
    return medal;
}

MountRecord MountRecord::from(const Value& record) {
    MountRecord mount;
    mount.hlv = record["hlv"].integer();
    mount.star = record["star"].integer();
    mount.uluck = record["uluck"].integer();
    mount.horseep = record["horseep"].text();
    return mount;
}

PartnerRecord PartnerRecord::from(const Value& record) {
    PartnerRecord partner;
    partner.partnerid = record["partnerid"].whole();
    partner.mainp = record["mainp"].integer();
    partner.name = record["name"].text();
    partner.zhanli = record["zhanli"].whole();
    partner.equipProps = parseProps(record["partnerep"].text());
    partner.soulBaseProps = parseProps(record["partnersoul"].text());
    partner.soulAuraProps = parseProps(record["partneraura"].text());
    // The trainings are lists by position, unlike the id and value pairs above, and need their own
    // parser.
    partner.oldzhuanjingProps = parseSpecialization(record["oldzhuanjing"].text());
    partner.newzhuanjingProps = parseSpecialization(record["newzhuanjing"].text());
    partner.skill = splitIds(record["skill"].text());
    return partner;
}

// "3,5" gives {3, 5, 0, 0, 0}: missing values stay 0, and pieces after the fifth are ignored.
PartnerRecord::Specialization PartnerRecord::parseSpecialization(std::string_view text) {
    Specialization values{};
    const std::vector<std::string> pieces = split(text, ',');
    for (std::size_t i = 0; i < std::min(values.size(), pieces.size()); ++i)
        values[i] = toNumber(pieces[i]);
    return values;
}

LearnedSkill LearnedSkill::from(const Value& record) {
    LearnedSkill skill;
    skill.skillid = record["skillid"].integer();
    skill.nowsid = record["nowsid"].integer();
    skill.nowexp = record["nowexp"].whole();
    skill.skilllv = record["skilllv"].integer();
    return skill;
}

RewardEntry RewardEntry::from(const Value& record) {
    const int itemid = record["itemid"].integer();
    // For equipment the count field holds a nested record and not an amount, so it has to be told
    // apart before it is read; the entry then counts as 1.
    if (itemid == ItemId::equipment)
        return {itemid, 1, EquipRecord::from(record["count"])};
    return {itemid, record["count"].whole()};
}

RewardEntry RewardEntry::fromPreview(const Value& record) {
    const int itemid = record["itemid"].integer();
    if (itemid != ItemId::equipment)
        return {itemid, record["count"].whole()};
    const Value& preview = record["count"];
    // updateEquipInfo() is not called for a preview, and eid, etype, lv, the attribute table and
    // both scores keep their defaults. Code that shows a preview must take such details from the
    // template.
    EquipRecord piece;
    piece.ceid = preview["eid"].integer();
    piece.star = preview["pcount"].integer();
    piece.advp = preview["advp"].integer();
    piece.sock = preview["sock"].integer();
    return {itemid, 1, piece};
}

ServerEntry ServerEntry::from(const Value& record) {
    ServerEntry server;
    server.index = record["index"].integer();
    server.name = record["name"].text();
    server.url = record["url"].text();
    server.state = record["state"].integer();
    server.chatserver = record["chatserver"].text();
    return server;
}

} // namespace kestrel
