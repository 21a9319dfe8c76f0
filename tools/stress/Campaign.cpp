#include "tools/stress/Campaign.h"

#include "engine/base/Error.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "server/features/Features.h"
#include "server/frame/Commands.h"
#include "tools/gallery/Entries.h"
#include "tools/stress/Isolation.h"
#include "tools/stress/Journal.h"
#include "tools/stress/Plays.h"

namespace kestrel {
namespace {

using Names = std::vector<std::string>;

Names knownCommands() {
    server::Commands commands;
    server::addAllCommands(commands);
    return commands.names();
}

Names without(const auto& names, const std::set<std::string>& unwanted) {
    Names rest;
    std::ranges::set_difference(names, unwanted, std::back_inserter(rest));
    return rest;
}

class Campaign {
public:
    explicit Campaign(const CampaignOptions& options) : options_(options) {}

    // Gives the tally of each episode.
    std::vector<journal::Tally> play(const std::vector<Episode>& episodes) {
        constexpr int stepsShown = 20;
        std::vector<journal::Tally> tallies(episodes.size());
        playIsolated(episodes, options_.jobs, [&](std::size_t index, const Outcome& outcome) {
            ++episodes_;
            total.add(outcome.journal);
            tallies[index].add(outcome.journal);
            if (options_.verbose)
                fmt::print("{}", outcome.journal);
            if (outcome.failure.empty())
                return;
            ++failures_;
            fmt::print("{}^ stress {} {}\n\n",
                       options_.verbose ? "" : journal::ending(outcome.journal, stepsShown),
                       episodes[index].arguments, "# " + outcome.failure);
        });
        return tallies;
    }

    bool summarise() const {
        const Names known = knownCommands();
        const Names unsent = without(known, total.answered);
        fmt::print("{} episodes, {} failed; {} steps, {} mutated replies\n", episodes_, failures_,
                   total.steps, total.mutations);
        fmt::print("Sent {} of the server's {} commands. Not sent: {}\n", known.size() - unsent.size(),
                   known.size(), join(unsent, " "));
        return failures_ == 0;
    }

    journal::Tally total;
    std::set<std::string> dueForAmbush;

private:
    const CampaignOptions& options_;
    int episodes_ = 0;
    int failures_ = 0;
};

struct Start {
    const Gallery::Entry* entry;
    std::uint64_t seed;
};

Episode hostileEpisode(Start start, int steps, const std::string& ambush) {
    return {fmt::format("hostile --entry {} --seed {} --steps {}{}", start.entry->name, start.seed, steps,
                        ambush.empty() ? "" : " --ambush " + ambush),
            [=] { playHostile(*start.entry, start.seed, steps, ambush); }};
}

// Every entry has a seed of its own, or else all would suffer the same mutations.
std::vector<Start> startsOf(const Gallery& gallery, const CampaignOptions& options, int round) {
    constexpr int seedsInARound = 1000;
    std::vector<Start> starts;
    for (int index = options.shard; index < std::ssize(gallery.entries()); index += options.shards)
        starts.push_back({&gallery.entries()[index], (options.seed + round) * seedsInARound + index});
    return starts;
}

// First the monkey plays on from each entry. A command that was answered honestly meanwhile, as those of the
// login are, is then ambushed in a repetition of an episode that sent it.
void playHostileRound(Campaign& campaign, const std::vector<Start>& starts, const CampaignOptions& options) {
    std::vector<Episode> episodes;
    for (const Start& start : starts)
        episodes.push_back(hostileEpisode(start, options.steps, {}));
    const std::vector<journal::Tally> tallies = campaign.play(episodes);

    std::map<std::string, std::vector<Start>> senders;
    for (std::size_t index = 0; index < starts.size(); ++index)
        for (const std::string& command : tallies[index].answered)
            if (options.thorough || !campaign.total.mutated.contains(command))
                senders[command].push_back(starts[index]);

    Random random(starts.front().seed);
    episodes.clear();
    for (const auto& [command, candidates] : senders) {
        // What most episodes send, every shard meets, and one of them sees to it.
        const bool common = candidates.size() * 2 > starts.size();
        if (common && std::hash<std::string>()(command) % options.shards != std::size_t(options.shard))
            continue;
        campaign.dueForAmbush.insert(command);
        episodes.push_back(hostileEpisode(random.pick(candidates), options.steps, command));
    }
    campaign.play(episodes);
}

const Gallery::Entry& entryNamed(const Gallery& gallery, const std::string& name) {
    const auto found = std::ranges::find(gallery.entries(), name, &Gallery::Entry::name);
    if (found == gallery.entries().end())
        throw Error("The gallery has no entry {}", name);
    return *found;
}

} // namespace

bool runMonkey(const CampaignOptions& options) {
    std::vector<Episode> episodes;
    for (std::uint64_t seed = options.seed; seed < options.seed + options.rounds; ++seed)
        episodes.push_back({fmt::format("monkey --seed {} --steps {}", seed, options.steps),
                            [&options, seed] { playMonkey(seed, options.steps); }});
    Campaign campaign(options);
    campaign.play(episodes);
    return campaign.summarise();
}

bool runHostile(const CampaignOptions& options) {
    Gallery gallery;
    addAllEntries(gallery);
    Campaign campaign(options);
    if (!options.entry.empty()) {
        std::vector<Episode> episodes;
        for (std::uint64_t seed = options.seed; seed < options.seed + options.rounds; ++seed)
            episodes.push_back(
                hostileEpisode({&entryNamed(gallery, options.entry), seed}, options.steps, options.ambush));
        campaign.play(episodes);
        return campaign.summarise();
    }

    for (int round = 0; round < options.rounds; ++round)
        playHostileRound(campaign, startsOf(gallery, options, round), options);
    const bool passed = campaign.summarise();
    const journal::Tally& total = campaign.total;
    fmt::print("Mutated: {}\n", join({total.mutated.begin(), total.mutated.end()}, " "));
    const Names spared = without(campaign.dueForAmbush, total.mutated);
    if (!spared.empty())
        fmt::print("Sent, but never mutated: {}\n", join(spared, " "));
    return passed && spared.empty();
}

} // namespace kestrel
