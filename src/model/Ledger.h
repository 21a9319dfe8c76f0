#pragma once

#include "model/Records.h"

#include <string>
#include <vector>

namespace kestrel {

// What a reply moves between the player and the server. Counts are positive: a spending is taken from the
// counters and the bag, a grant added to them, each once, through the inventory.
struct Ledger {
    std::vector<RewardEntry> spends;
    std::vector<RewardEntry> grants;
    // Grants are toasted one by one, as the bag announces what it receives.
    bool announceGrants = true;
    // Toasted before the grants, where the view heads them with words of its own.
    std::string grantsHeading;
};

} // namespace kestrel
