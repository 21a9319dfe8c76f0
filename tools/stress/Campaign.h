#pragma once

#include <cstdint>
#include <string>

namespace kestrel {

struct CampaignOptions {
    std::uint64_t seed = 1;
    // Each round takes the next seed.
    int rounds = 1;
    // The monkey's, in each episode.
    int steps = 40;
    int jobs = 1;
    // Prints the whole journal of every episode.
    bool verbose = false;

    // The monkey starts from every gallery entry in turn, or from the one named, rather than from the login.
    bool fromViews = false;

    // Of the gallery's entries and of the journeys, a hostile run takes every `shards`th, or the one named.
    bool skipsGallery = false;
    bool skipsJourneys = false;
    int shard = 0;
    int shards = 1;
    std::string entry;
    std::string journey;
    std::string ambush;
    // Ambushes every command in each round, and not just those that nothing else has mutated, and every
    // journey.
    bool thorough = false;
    // Swaps only ids inside records for ids that no table has, and requires that no error is reported.
    bool swapsIds = false;
    // The client's. Each command of the server that they name must have been mutated by the end.
    std::string sources;
};

// Both print each failure with its last steps and the way to repeat it, then a summary. True if none failed.
bool runMonkey(const CampaignOptions& options);
bool runHostile(const CampaignOptions& options);

} // namespace kestrel
