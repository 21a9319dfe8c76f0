/*
 * Paints a three-round knockout of eight places: emblems, the mark of the own country, the badges
 * of the final and the markers of matches to come. paintBracket filters, sorts and cuts the
 * entries once; then each round gets its slots from slotsOfRound, is painted slot by slot, and has
 * its markers set. The slots point into that prepared list, which therefore must not change while
 * the rounds are painted. Widgets are found by names built from the round and the slot, both from
 * 1.
 */
#include "features/country/Bracket.h"

#include "engine/widgets/Image.h"
#include "features/country/Emblems.h"
#include "model/CountryRules.h"
#include "ui/WidgetDelegate.h"

#include <algorithm>
#include <fmt/format.h>

namespace kestrel {
namespace {

constexpr int rounds = 3;
constexpr int finalRound = 3;
constexpr int positions = 8;
constexpr auto emptySlot = "res/ui/images2/img_128.png";
constexpr auto wonBadge = "res/ui/images2/img_163.png";
constexpr auto lostBadge = "res/ui/images2/img_164.png";

constexpr int slotsOf(int round) {
    // Each round halves the places: 8, 4, 2.
    return positions >> (round - 1);
}

// The slot of a round that a bracket position reaches, from 1.
constexpr int slotOf(int round, int team) {
    // Position 6 reaches slot (5 / 2) + 1 = 3 in round 2 and slot (5 / 4) + 1 = 2 in round 3.
    return (team - 1) / (1 << (round - 1)) + 1;
}

// Round 1 holds every country in order; a later round those that reached it, by where they started.
int slotOf(const KnockoutEntry& entry, std::size_t order, int round) {
    // Round 1 goes by the place in the sorted list, not by entry.team, so a missing country leaves
    // no gap. In later rounds 0 means that the country did not get that far.
    if (round == 1)
        return static_cast<int>(order) + 1;
    return entry.turn >= round ? slotOf(round, entry.team) : 0;
}

// Turns away the 0 of a country that did not reach the round, and slots beyond it: position 12
// would give slot 6 in round 2, which has only 4.
bool hasSlot(int round, int slot) {
    return slot >= 1 && slot <= slotsOf(round);
}

// A null entry is an empty place; the round is set even then.
struct Slot {
    const KnockoutEntry* entry = nullptr;
    int round = 0;
};

std::string emblemOf(const Slot& slot) {
    const int index = countryIndex(slot.entry->cid);
    // Only the round of the defeat shows the knocked-out emblem. A country beaten in round 2 keeps
    // its normal one in round 1.
    const bool knockedOut = slot.entry->isover && slot.entry->turn == slot.round;
    return knockedOut ? country::knockedOutEmblem(index) : country::rowEmblem(index);
}

const char* badgeOf(const Slot& slot) {
    if (slot.round != finalRound)
        return nullptr;
    // The winner has passed beyond the final, so its turn is tested first; the beaten finalist is
    // over with its turn still at the final. Before the final is decided there is no badge.
    if (slot.entry->turn >= knockoutChampion)
        return wonBadge;
    return slot.entry->isover && slot.entry->turn == finalRound ? lostBadge : nullptr;
}

void paintSlot(const WidgetDelegate& ui, const std::string& name, const Slot& slot, int ownIndex) {
    const WidgetDelegate cell(ui[name]);
    // emblemOf and badgeOf read through the entry, so they are called only when this holds.
    const bool known = slot.entry && isCountryIndex(countryIndex(slot.entry->cid));
    cell.image("item").setPicture(known ? emblemOf(slot) : std::string(emptySlot));
    // An ownIndex of 0 means that there is no own country to mark.
    const bool own = known && ownIndex != 0 && countryIndex(slot.entry->cid) == ownIndex;
    cell.setVisible("lbl_mine", own);
    const char* badge = known ? badgeOf(slot) : nullptr;
    cell.setVisible("img_badge", badge != nullptr);
    if (badge)
        cell.image("img_badge").setPicture(badge);
}

std::vector<Slot> slotsOfRound(const std::vector<KnockoutEntry>& entries, int round) {
    std::vector<Slot> slots(static_cast<std::size_t>(slotsOf(round)), Slot{.round = round});
    // Entries without a slot in this round are skipped. If two share a slot, the later one in the
    // order stays.
    for (std::size_t order = 0; order < entries.size(); ++order)
        if (const int slot = slotOf(entries.at(order), order, round); hasSlot(round, slot))
            slots.at(static_cast<std::size_t>(slot - 1)).entry = &entries.at(order);
    return slots;
}

// A match still to come shows its marker; the later country of the pair decides.
void paintMarkers(const WidgetDelegate& ui, const std::vector<KnockoutEntry>& entries, int round) {
    // All markers are hidden first, since a pair without any entry is not reached by the loop
    // below. The rounds have 4, 2 and 1 of them.
    for (int marker = 1; marker <= slotsOf(round) / 2; ++marker)
        ui.setVisible(fmt::format("img_turn_{}_{}", round, marker), false);
    for (std::size_t order = 0; order < entries.size(); ++order) {
        const KnockoutEntry& entry = entries.at(order);
        const int slot = slotOf(entry, order, round);
        if (!hasSlot(round, slot))
            continue;
        // Two neighbouring slots share a marker: slots 3 and 4 both give 2.
        ui.setVisible(fmt::format("img_turn_{}_{}", round, (slot + 1) / 2),
                      !entry.isover && entry.turn == round);
    }
}

} // namespace

void paintBracket(const WidgetDelegate& ui, const std::vector<KnockoutEntry>& shown, int ownIndex) {
    std::vector<KnockoutEntry> entries;
    // Entries with an id below countryIdBase are left out before the sort, so they take up no
    // place in round 1.
    std::ranges::copy_if(shown, std::back_inserter(entries),
                         [](const KnockoutEntry& entry) { return entry.cid >= countryIdBase; });
    // The cid settles equal positions, so the result does not depend on the order in which the
    // entries came.
    std::ranges::sort(entries, {},
                      [](const KnockoutEntry& entry) { return std::pair(entry.team, entry.cid); });
    // Round 1 has only eight places, so entries beyond them are cut off after the sort, the
    // highest positions first.
    if (entries.size() > static_cast<std::size_t>(positions))
        entries.resize(positions);
    for (int round = 1; round <= rounds; ++round) {
        const std::vector<Slot> slots = slotsOfRound(entries, round);
        for (std::size_t slot = 0; slot < slots.size(); ++slot)
            paintSlot(ui, fmt::format("img_{}_{}", round, slot + 1), slots.at(slot), ownIndex);
        paintMarkers(ui, entries, round);
    }
}

} // namespace kestrel
