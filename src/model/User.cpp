/*
 * Copies server replies into the player's state and answers questions about that state with the
 * help of the configuration tables. applyUinfo looks up the level's experience bounds when the
 * level changes, and the experience methods work from those stored bounds. The equipment methods
 * reach a worn piece through wornPiece and findEquip, so an empty slot and a lost record look the
 * same to them.
 */
#include "model/User.h"

#include "core/Value.h"
#include "model/Amounts.h"

#include <cmath>
#include <limits>

namespace kestrel {

LevelChange User::applyUinfo(const Value& uinfo) {
    // Taken before ulv is overwritten below, because the returned LevelChange compares the two.
    const int oldLevel = ulv;
    guideIndex = uinfo["guideIndex"].integer();
    guideIndex2 = uinfo["guideIndex2"].integer();
    guideIndex3 = uinfo["guideIndex3"].integer();
    // Without its id the client could not even ask for a better record.
    if (const Whole sentUid = uinfo["uid"].whole(); sentUid > 0)
        uid = sentUid;
    ucoin = uinfo["ucoin"].whole();
    uname = uinfo["uname"].text();
    rename = uinfo["rename"].integer();
    usex = uinfo["sex"].integer();
    bag = uinfo["bag"].integer();
    uexp = uinfo["uexp"].whole();
    umid = uinfo["umid"].integer();
    ug = uinfo["ug"].whole();
    ujob = uinfo["ujob"].integer();
    zhanli = uinfo["zhanli"].whole();
    pvb = uinfo["pvb"].integer();
    pvbbuy = uinfo["pvbbuy"].integer();
    pvequick = uinfo["pvequick"].integer();
    vip = uinfo["vip"].integer();
    vippay = uinfo["vippay"].whole();
    buycoin = uinfo["buycoin"].integer();
    mail = uinfo["mail"].integer();
    s1 = uinfo["s1"].whole();
    uCheng = uinfo["nowchid"].integer();
    sellstar = uinfo["sellstar"].integer();
    sellstar2 = uinfo["sellstar2"].text();
    selljob = uinfo["selljob"].integer();
    showHpMpValue = uinfo["showhpmp"].integer();
    partnerskill = uinfo["partnerskill"].integer();
    ulv = uinfo["ulv"].integer();
    newPlayerGuideStage = uinfo["guide"].integer();

    if (ulv == oldLevel)
        return {oldLevel, ulv};
    const LevelRow* row = cfg.cfg_userlv.find(ulv);
    // Without a row both bounds become 0, which expPercent answers with 0 instead of measuring
    // against the old level.
    ulvExpMin = row ? row->allexp : 0;
    ulvExpMax = row ? row->maxexp : 0;
    return {oldLevel, ulv, row == nullptr};
}

double User::expPercent() const {
    if (ulvExpMax <= ulvExpMin)
        return 0;
    // Converted before subtracting, so the difference cannot overflow Whole. With bounds 1000 and
    // 3000, an experience of 1500 gives 100 * 500 / 2000 = 25.
    const auto start = static_cast<double>(ulvExpMin);
    const double span = static_cast<double>(ulvExpMax) - start;
    return std::clamp(100 * (static_cast<double>(uexp) - start) / span, 0.0, 100.0);
}

Whole User::levelExp() const {
    return saturatingSubtract(uexp, ulvExpMin);
}

Whole User::levelExpSpan() const {
    return saturatingSubtract(ulvExpMax, ulvExpMin);
}

int User::offsetByClubSkill(int slot) const {
    const int skill = clubSkills.get(slot);
    return cfg.cfg_club_skill.orBlank(skill).svalue;
}

void User::applyDiscount(const Value& percent) {
    // Kept in whole tens of percent, cut off: 85 becomes 8. An absent percent counts as 100 and
    // becomes 10.
    discountpic.PartnerGetPet = toInt(toWhole(std::trunc((percent.present() ? percent.number() : 100) / 10)));
}

const EquipRecord* User::findEquip(Whole eid) const {
    const auto found = userEquips.find(eid);
    // 0 marks an empty slot, so it is refused before the result of the search counts.
    return eid == 0 || found == userEquips.end() ? nullptr : &found->second;
}

int User::getEquipMinUpLv() const {
    int lowest = std::numeric_limits<int>::max();
    for (const int slot : WearSlot::all) {
        const EquipRecord* piece = wornPiece(slot);
        if (!piece)
            return 0;
        lowest = std::min(lowest, piece->uplv);
    }
    return lowest;
}

bool User::isCanReavealNew(const EquipRecord& oldPiece, const EquipRecord& newPiece) const {
    constexpr int mostHints = 3;
    constexpr int lowestLevel = 10;
    if (guideIndex3 > mostHints || newPiece.star < Quality::green || newPiece.lv < lowestLevel)
        return false;
    // The old piece must be neither of a suit nor strengthened, and an equal score is not enough.
    return !oldPiece.isSuit() && !oldPiece.isUpLv() && oldPiece.score < newPiece.score;
}

// Pieces are matched by ismain alone, without asking isSuit, so wornSuit checks that before it
// relies on the count.
int User::suitEquiped(const EquipRecord& piece) const {
    int count = 0;
    for (const int slot : WearSlot::ofSuit)
        if (const EquipRecord* worn = wornPiece(slot); worn && worn->ismain == piece.ismain)
            ++count;
    return count;
}

std::optional<int> User::wornSuit() const {
    const EquipRecord* clothes = wornPiece(EquipType::clothes);
    if (clothes && clothes->isSuit() && suitEquiped(*clothes) == std::ssize(WearSlot::ofSuit))
        return clothes->ismain;
    return std::nullopt;
}

void User::applySuitCondition(const Value& reply) {
    if (!reply.succeeded())
        return;
    const Whole freeADay = vipRow().tzfree;
    userSuitActivated = reply[3].integer();
    // The activations made are split at the free allowance: with 3 free, 1 made leaves 2 free and
    // 0 bought, while 5 made leave 0 free and 2 bought.
    userSuitFreeActivate = toInt(std::max<Whole>(freeADay - userSuitActivated, 0));
    userSuitBuyActivate = toInt(std::max<Whole>(userSuitActivated - freeADay, 0));
    isSuitActivating = reply[4].integer();
}

} // namespace kestrel
