/*
 * Makes pieces of equipment, puts them on and off, and sums what they add to their wearer. A worn
 * piece stays in player.equips like those in the bag; euser and euser2 alone say who wears it and
 * where, so wear only rewrites these two fields. wornBy reads them back into a map of slots, on
 * which wear, wornProps and completeSuit build.
 */
#include "server/game/Equipment.h"

#include "model/EquipRules.h"
#include "model/UserProps.h"
#include "server/game/Mercenaries.h"

#include <algorithm>

namespace kestrel::server {
namespace {

constexpr int levelStep = 5;
constexpr double luckPerBlessing = 100;

// Flat damage shows on a panel only as part of the damage range.
void addProp(PropTable& props, int attribute, double value) {
    // Both ends of the range rise by the full value: 30 flat damage turns 100 to 150 into 130 to
    // 180.
    if (attribute == Props::PHYSIC_DMG || attribute == Props::MAGIC_DMG) {
        const bool physical = attribute == Props::PHYSIC_DMG;
        props[physical ? Props::MIN_PHYSIC_DMG : Props::MIN_MAGIC_DMG] += value;
        props[physical ? Props::MAX_PHYSIC_DMG : Props::MAX_MAGIC_DMG] += value;
    } else {
        props[attribute] += value;
    }
}

// euser has two meanings: on the hero it is the slot, 1 or 2, and on a mercenary it is the
// mercenary's id, with the slot in euser2. An unworn piece also comes out as the hero's, so ask
// isEquiped first, as wornBy does.
Whole wearerOf(const EquipRecord& piece) {
    return piece.isEquipedByPartner() ? piece.euser : theHero;
}

int slotOf(const EquipRecord& piece) {
    const SlotPair slots = slotsOfType(piece.etype);
    return (piece.isEquipedByPartner() ? piece.euser2 : piece.euser) == 1 ? slots.first : slots.second;
}

void checkFits(const Call& call, const EquipRecord& piece, Whole wearer, int etype) {
    if (piece.isEquiped())
        call.refuse("该装备正在使用中");
    if (piece.etype != etype)
        call.refuse("装备部位不符");
    // A mercenary is held to his own job, but the level that counts below is the player's.
    if (!piece.isJobFit(wearer == theHero ? call.player.ujob : mercenaryJob(call, wearer)))
        call.refuse("该装备不适合此职业");
    if (!isWearableAt(piece, call.player.ulv))
        call.refuse("该装备的等级太高");
}

} // namespace

const EquipRow& equipTemplate(const ConfigData& tables, int job, int etype, int level, int star) {
    const Whole step = shownEquipLevel(std::min(level, ConfigData::getMaxLv())) / levelStep;
    // The id is made of digits: job 2, type 3, step 12 and star 4 give 23124. A step of 100 or
    // more would spill into the type.
    return tables.cfg_equip.at(Whole{job} * 10000 + Whole{etype} * 1000 + step * 10 + star);
}

EquipRecord makeEquipment(Visit& visit, int templateId) {
    const EquipRow& kind = visit.tables.cfg_equip.at(templateId);
    EquipRecord piece;
    piece.eid = visit.store.nextNumber("equipment");
    piece.ceid = kind.eid;
    piece.etype = kind.etype;
    piece.ejob = kind.ejob;
    piece.euser2 = 1;
    piece.star = kind.star;
    // The client's score knows a piece's quality only by its level within the step.
    piece.lv = kind.lv - (Quality::orange - kind.star);
    piece.ismain = kind.ismain;
    piece.p1 = kind.p1;
    piece.p2 = kind.p2;
    piece.p1value = kind.p1min;
    // A new weapon has the same range for physical and magic damage: p1value and p3value are the
    // lower ends, p2value and p4value the upper ones.
    if (kind.etype == EquipType::weapon) {
        piece.p3value = kind.p1min;
        piece.p2value = piece.p4value = kind.p2min;
    }
    // Has to follow the fields above, since it reads the star, the level and the type.
    rollSecondaryAttributes(visit, piece);
    return piece;
}

EquipRecord makeOrangeForHero(Call& call) {
    const EquipRow& kind = equipTemplate(call.tables, call.player.ujob, call.random.pick(EquipType::all),
                                         call.player.ulv, Quality::orange);
    return makeEquipment(call, kind.eid);
}

void rollSecondaryAttributes(Visit& visit, EquipRecord& piece) {
    std::vector<const PropRow*> left;
    for (const PropRow& attribute : visit.tables.cfg_equip_prop)
        if (attribute.nshare > 0)
            left.push_back(&attribute);

    // Grows with the square of the level: at level 48 it is (2500 + 480) / 100 = 29.8, so an
    // nshare of 10 gives 298, spread by the roll below to between 238.4 and 357.6.
    const double onePercent = ((piece.lv + 2) * (piece.lv + 2) + 10 * piece.lv) / 100.0;
    PropTable rolled;
    for (int count = 0; count < piece.star; ++count) {
        // The drawn attribute is swapped to the end and then removed, so none comes twice. The
        // table must offer at least as many attributes as the piece has stars.
        std::swap(visit.random.pick(left), left.back());
        const PropRow& attribute = *left.back();
        // At least 1, because propString drops values that come to 0.
        rolled[attribute.nid] = std::max(1.0, attribute.nshare * onePercent * visit.random.real(0.8, 1.2));
        left.pop_back();
    }
    piece.pstr = propString(rolled);
    piece.score = equipBaseScore(piece.etype, piece.lv, piece.isSuit());
}

void rollArtifact(Visit& visit, EquipRecord& piece, int attributes) {
    constexpr int secondAttributeUnit = 1000;
    std::vector<int> left;
    for (const int attribute : UserProps::getGodPropsIds())
        if (visit.tables.cfg_equip_prop.at(attribute).valuePerArtifactLevel > 0)
            left.push_back(attribute);

    piece.advlv = 1;
    // advp packs both attributes into one number: the first is 12 and the second 34, and advp
    // becomes 34012. The erase comes while advp still holds the first alone, which keeps the two
    // different.
    piece.advp = visit.random.pick(left);
    std::erase(left, piece.advp);
    if (attributes > 1)
        piece.advp += secondAttributeUnit * visit.random.pick(left);
}

EquipRecord& putInBag(Call& call, EquipRecord piece) {
    const Whole eid = piece.eid;
    return call.player.equips[eid] = std::move(piece);
}

EquipRecord& putInBagIfRoom(Call& call, EquipRecord piece) {
    if (call.player.bagRoom() == 0)
        call.refuse("背包已满，请先整理");
    return putInBag(call, std::move(piece));
}

EquipRecord& ownedPiece(Call& call, Whole eid) {
    const auto found = call.player.equips.find(eid);
    if (found == call.player.equips.end())
        call.refuse("没有这件装备");
    return found->second;
}

const EquipRecord& pieceToPartWith(Call& call, Whole eid) {
    const EquipRecord& piece = ownedPiece(call, eid);
    if (piece.isEquiped())
        call.refuse("该装备正在使用中");
    if (piece.islock)
        call.refuse("装备已锁定");
    return piece;
}

std::array<Whole, 3> suitStonesBack(const ConfigData& tables, const EquipRecord& piece) {
    const SuitCostRow* recipe = tables.cfg_tz.find(piece.ceid);
    if (!recipe)
        return {};
    // Whole division, so an odd cost rounds down: 25 stones give 12 back.
    return {recipe->red / 2, recipe->yellow / 2, recipe->blue / 2};
}

SalePrice salePrice(const EquipRow& kind) {
    constexpr Whole goldPerWorth = 12;
    constexpr Whole worthPerStone = 50;
    // Each star doubles the worth: level 50 with 4 stars is worth 800, which sells for 9600 gold
    // and 16 stones.
    const Whole worth = Whole{kind.lv} << kind.star;
    return {.gold = goldPerWorth * worth, .stones = worth / worthPerStone};
}

// The pieces are copies; a change to one does not reach the player. wear therefore fetches the
// real piece by its eid.
std::map<int, EquipRecord> wornBy(const Player& player, Whole wearer) {
    std::map<int, EquipRecord> worn;
    for (const auto& [eid, piece] : player.equips)
        if (piece.isEquiped() && wearerOf(piece) == wearer)
            worn[slotOf(piece)] = piece;
    return worn;
}

void wear(Call& call, Whole wearer, Whole eid, int etype, int whichSlot) {
    const SlotPair slots = slotsOfType(etype);
    if (std::ranges::count(EquipType::all, etype) == 0 ||
        (whichSlot != 1 && (whichSlot != 2 || !slots.hasTwo())))
        call.refuse("装备部位不符");

    const auto worn = wornBy(call.player, wearer);
    // The slot is emptied before the new piece is checked. checkFits refuses a worn piece, so this
    // order lets a piece be put again into the slot it already holds.
    if (const auto before = worn.find(whichSlot == 1 ? slots.first : slots.second); before != worn.end()) {
        EquipRecord& piece = ownedPiece(call, before->second.eid);
        piece.euser = 0;
        piece.euser2 = 1;
    }
    if (eid == 0)
        return;

    EquipRecord& piece = ownedPiece(call, eid);
    checkFits(call, piece, wearer, etype);
    // Mercenary 7 with a piece in the second slot gives euser 7 and euser2 2; the hero in the same
    // slot gives euser 2 and euser2 1.
    piece.euser = wearer == theHero ? whichSlot : wearer;
    piece.euser2 = wearer == theHero ? 1 : whichSlot;
}

PropTable pieceProps(const ConfigData& tables, const EquipRecord& piece, int lowestStrengthening) {
    // Strengthening raises only the base values of the piece. Secondary attributes, gems, artifact
    // and luck are added on top unscaled.
    const auto strengthened = [&](double base) {
        return static_cast<double>(getRealPvalue(base, piece.uplv));
    };
    PropTable props{{piece.p1, strengthened(piece.p1value)}};
    if (piece.etype == EquipType::weapon) {
        props[Props::MAX_PHYSIC_DMG] = strengthened(piece.p2value);
        props[Props::MIN_MAGIC_DMG] = strengthened(piece.p3value);
        props[Props::MAX_MAGIC_DMG] = strengthened(piece.p4value);
    }
    for (const auto& [attribute, value] : parseProps(piece.pstr))
        addProp(props, attribute, value);
    // A gem id that the table lacks adds nothing.
    for (const int gemId : splitIds(piece.gemstr))
        if (const GemRow* gem = tables.cfg_gem.find(gemId))
            addProp(props, gem->type, gem->value);

    // The hero's least strengthened piece adds artifact steps, at most doubling them: artifact
    // level 3 counts as 4 when that piece is at 1, and as 6 when it is at 3 or more.
    const int artifactSteps = piece.advlv + std::min(lowestStrengthening, piece.advlv);
    for (const int attribute : piece.artifactProps())
        addProp(props, attribute, tables.cfg_equip_prop.at(attribute).valuePerArtifactLevel * artifactSteps);
    if (piece.luck > 0)
        props[Props::SET_LUCKY_RATE] += luckPerBlessing * piece.luck;
    return props;
}

PropTable wornProps(const ConfigData& tables, const Player& player, Whole wearer) {
    const auto worn = wornBy(player, wearer);
    // A mercenary gets 0, and so no extra artifact steps.
    const int lowestStrengthening = wearer == theHero ? getEquipMinUpLvPvp(worn) : 0;
    PropTable sum;
    for (const auto& [slot, piece] : worn)
        for (const auto& [attribute, value] : pieceProps(tables, piece, lowestStrengthening))
            sum[attribute] += value;
    return sum;
}

int completeSuit(const Player& player) {
    // A copy, so the lookups below may add blank pieces for empty slots without touching the
    // player. The weapon sets the suit that the other slots must match; if its number is 0, the
    // result is 0 either way.
    auto worn = wornBy(player, theHero);
    const int suit = worn[EquipType::weapon].ismain;
    return std::ranges::all_of(WearSlot::ofSuit, [&](int slot) { return worn[slot].ismain == suit; }) ? suit
                                                                                                      : 0;
}

std::string propString(const PropTable& props) {
    std::string text;
    for (const auto& [attribute, value] : props)
        if (toWhole(value) != 0)
            text += fmt::format("{}{}|{}", text.empty() ? "" : ",", attribute, toWhole(value));
    return text;
}

} // namespace kestrel::server
