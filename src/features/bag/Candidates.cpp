// Which pieces the chooser offers for each purpose, and in what order.
#include "features/bag/BagSelect.h"
#include "model/Amounts.h"
#include "model/ForgeRules.h"
#include "model/User.h"

namespace kestrel {
namespace {

using Mode = route::BagSelect::Mode;
using Pieces = std::vector<const EquipRecord*>;

// An expendable piece is unworn and has no gems. Smelting and devouring both ask for that and then
// part ways: smelting refuses artifacts, devouring takes nothing else.
bool isCandidate(const User& user, const route::BagSelect& choice, const EquipRecord& piece) {
    const bool expendable = !piece.isEquiped() && !piece.isGemEquip();
    switch (choice.mode) {
    case Mode::wear:
        return piece.etype == typeOfSlot(choice.curSlot) && !piece.isEquiped() && piece.isJobFit(choice.ujob);
    case Mode::smelt:
        return expendable && !piece.isAdvEquip();
    case Mode::inherit: {
        // With no artifact to inherit into, nothing is a candidate. Worn pieces are allowed here,
        // unlike in the wear mode.
        const EquipRecord* artifact = user.findEquip(choice.curEquip);
        return artifact && piece.etype == artifact->etype && !piece.isAdvEquip();
    }
    case Mode::devour:
        return expendable && piece.isAdvEquip();
    case Mode::suitMaterial:
        // A suit that the data lacks accepts no material.
        if (const EquipRow* suit = user.cfg.cfg_equip.find(choice.suitCeid))
            return isSuitMaterial(piece, *suit);
        return false;
    }
    return false;
}

// The piece above the list is never offered for its own change. The pointers lead into
// user.userEquips, so they are to be used up before that container changes; ascendingBy() turns
// them into ids.
Pieces candidates(const User& user, const route::BagSelect& choice) {
    Pieces pieces;
    for (const auto& [eid, piece] : user.userEquips)
        if (eid != choice.curEquip && isCandidate(user, choice, piece))
            pieces.push_back(&piece);
    return pieces;
}

int templateLevel(const User& user, const EquipRecord& piece) {
    const EquipRow* row = user.cfg.cfg_equip.find(piece.ceid);
    return row ? row->lv : 0;
}

template <class Key>
std::vector<Whole> ascendingBy(Pieces pieces, Key key) {
    // Smaller keys come first, and pieces with equal keys keep the order of userEquips.
    std::ranges::stable_sort(pieces, {}, [&key](const EquipRecord* piece) { return key(*piece); });
    std::vector<Whole> eids;
    for (const EquipRecord* piece : pieces)
        eids.push_back(piece->eid);
    return eids;
}

} // namespace

std::vector<Whole> listCandidates(const User& user, const route::BagSelect& choice) {
    const auto goodToBad = [&](const EquipRecord& piece) {
        // The sort ascends and false comes before true, so each flag is inverted to put worn,
        // fitting and artifact pieces in front. Numbers are negated for the same reason: scores
        // 300 and 500 become -300 and -500, and 500 is listed first.
        return std::tuple(!piece.isEquiped(), piece.euser, !piece.isJobFit(choice.ujob),
                          negated(piece.basescore), !piece.isAdvEquip(), negated(templateLevel(user, piece)),
                          negated(piece.eid));
    };
    // The least valuable come first, as they are to be used up: star 2 at level 50 stands before
    // star 3 at level 10.
    const auto badToGood = [](const EquipRecord& piece) { return std::pair(piece.star, piece.lv); };

    if (choice.mode == Mode::wear || choice.mode == Mode::inherit)
        return ascendingBy(candidates(user, choice), goodToBad);
    return ascendingBy(candidates(user, choice), badToGood);
}

std::vector<Whole> pickCandidates(const User& user, const route::BagSelect& choice) {
    Pieces pieces = candidates(user, choice);
    // The chooser does list locked pieces, with a remark; an automatic pick must leave them out
    // altogether.
    std::erase_if(pieces, [](const EquipRecord* piece) { return piece->islock; });
    std::vector<Whole> eids = ascendingBy(std::move(pieces), [&](const EquipRecord& piece) {
        // ismain counts for smelting alone, where pieces with 0 go first. For devouring it is the
        // same for all, so star decides and then the template's level.
        return std::tuple(choice.mode == Mode::smelt ? piece.ismain : 0, piece.star,
                          templateLevel(user, piece));
    });
    // Cut after sorting, so the six least valuable remain. The check is needed because resize()
    // would also lengthen a short list, filling it with ids of 0.
    if (std::ssize(eids) > mostPiecesChosen)
        eids.resize(mostPiecesChosen);
    return eids;
}

} // namespace kestrel
