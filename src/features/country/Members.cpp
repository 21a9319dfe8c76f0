/*
 * Orders the country's members for the list and keeps the fetched ones for the session.
 * comesBefore compares tuples made by rankOf, and MemberCache holds the members with the country
 * they were fetched for, so that a change of country asks for a new fetch.
 */
#include "features/country/Members.h"

#include "model/Amounts.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

#include <tuple>

namespace kestrel {
namespace {

// The key's value, turned so that the larger comes first.
Whole ranked(Whole value, bool largerFirst) {
    // comesBefore puts the larger tuple first, so negating reverses a key: 30 and 50 become -30
    // and -50, and 30 leads.
    return largerFirst ? value : negated(value);
}

// The chosen direction turns only the first element; the two tie-breakers keep theirs. Each case
// must return the same tuple type, since the return type is deduced.
auto rankOf(const CountryMemberEntry& member, MemberOrder order) {
    const Whole level = member.ulv, power = member.zhanli, absence = member.pvetime;
    switch (order.key) {
    case MemberKey::power:
        return std::tuple(ranked(power, order.largerFirst), negated(level), absence);
    case MemberKey::absence:
        return std::tuple(ranked(absence, order.largerFirst), negated(level), power);
    case MemberKey::level:
    default:
        return std::tuple(ranked(level, order.largerFirst), negated(absence), power);
    }
}

} // namespace

bool comesBefore(const CountryMemberEntry& one, const CountryMemberEntry& other, MemberOrder order) {
    // The post leads whatever the chosen order is, and the player id settles full ties, so members
    // with different ids never compare as equal.
    return std::tuple(one.state, rankOf(one, order), one.uid) >
           std::tuple(other.state, rankOf(other, order), other.uid);
}

MemberCache::MemberCache(Game& game) {
    game.events.loggedOut.connect(lifetime_, [this] {
        members.clear();
        fetchedFor_ = 0;
    });
}

void MemberCache::replace(int cid, std::vector<CountryMemberEntry> fetched) {
    // An empty list is kept too, but needsFetch then stays true and the next view asks again.
    members = std::move(fetched);
    fetchedFor_ = cid;
}

void provideMemberCache(Game& game) {
    game.contracts.provide<MemberCache>(game);
}

MemberCache& memberCacheOf(Game& game) {
    return game.contract<MemberCache>();
}

} // namespace kestrel
