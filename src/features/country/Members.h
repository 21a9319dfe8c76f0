#pragma once

#include "engine/base/Lifetime.h"
#include "features/country/Court.h"

namespace kestrel {

struct Game;

// What the member list sorts by, and which way.
enum class MemberKey { level = 1, power = 2, absence = 3 };

struct MemberOrder {
    MemberKey key = MemberKey::level;
    bool largerFirst = true;

    // Tapping a key's header: a new key, or the present one shown smaller first, shows larger first.
    MemberOrder tapped(MemberKey tappedKey) const {
        const bool turns = tappedKey == key && largerFirst;
        return {tappedKey, !turns};
    }
};

// Post first, then the key, then the other two, then the player id, larger first.
bool comesBefore(const CountryMemberEntry& one, const CountryMemberEntry& other, MemberOrder order);

// The members of the player's country, fetched when none are kept or the country changed since; forgotten at
// logout, while the chosen order stays.
class MemberCache {
public:
    explicit MemberCache(Game& game);

    bool needsFetch(int cid) const { return members.empty() || cid != fetchedFor_; }
    void replace(int cid, std::vector<CountryMemberEntry> fetched);

    std::vector<CountryMemberEntry> members;
    MemberOrder order;

private:
    int fetchedFor_ = 0;
    Lifetime lifetime_;
};

void provideMemberCache(Game& game);
MemberCache& memberCacheOf(Game& game);

} // namespace kestrel
