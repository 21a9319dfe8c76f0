/*
 * Runs stress campaigns: it builds lists of episodes, has them played in processes of their own
 * and totals what their journals say. An Episode pairs the arguments that repeat it with a closure
 * that plays it, so a failure can be printed as a command line. Campaign sums the tallies, and a
 * hostile run reads them to choose what to play next: first episodes without an ambush, then
 * ambushes of commands that those sent. The gallery and the options must outlive the playing,
 * since starts point into the one and Campaign refers to the other.
 */
#include "tools/stress/Campaign.h"

#include "engine/base/Error.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "tools/gallery/Entries.h"
#include "tools/stress/Coverage.h"
#include "tools/stress/Isolation.h"
#include "tools/stress/Journal.h"
#include "tools/stress/Journeys.h"
#include "tools/stress/Plays.h"

namespace kestrel {
namespace {

using Names = std::vector<std::string>;

// Keeps the seeds of successive rounds apart: with seed 1, round 2 begins at (1 + 2) * 1000 =
// 3000, and the entry at index 7 gets 3007.
constexpr int seedsInARound = 1000;

// Both ranges must be sorted, since set_difference walks them side by side. Sets are so by nature;
// the vectors passed here come from knownCommands or keep the sorted order of journeyNames.
Names without(const auto& names, const std::set<std::string>& unwanted) {
    Names rest;
    std::ranges::set_difference(names, unwanted, std::back_inserter(rest));
    return rest;
}

// Plays batches of episodes and keeps the sums over all of them. The total may be read between two
// batches to choose the next one.
class Campaign {
public:
    explicit Campaign(const CampaignOptions& options) : options_(options) {}

    // Gives the tally of each episode.
    std::vector<journal::Tally> play(const std::vector<Episode>& episodes) {
        constexpr int stepsShown = 20;
        std::vector<journal::Tally> tallies(episodes.size());
        // Outcomes arrive as processes finish, not in the order of the episodes, so the index
        // decides which tally an outcome belongs to.
        playIsolated(episodes, options_.jobs, [&](std::size_t index, const Outcome& outcome) {
            ++episodes_;
            total.add(outcome.journal);
            tallies[index].add(outcome.journal);
            if (options_.verbose)
                fmt::print("{}", outcome.journal);
            if (outcome.failure.empty())
                return;
            ++failures_;
            // A verbose run has just printed the whole journal, so the last steps are added only
            // when it has not.
            fmt::print("{}^ stress {} {}\n\n",
                       options_.verbose ? "" : journal::ending(outcome.journal, stepsShown),
                       episodes[index].arguments, "# " + outcome.failure);
        });
        return tallies;
    }

    // A command that was answered but is not among the known ones does not count as sent. The
    // result speaks of failed episodes alone; runHostile judges separately whether some command
    // was left without a mutation.
    bool summarise() const {
        const Names known = knownCommands();
        const Names unsent = without(known, total.answered);
        fmt::print(
            "{} episodes, {} failed; {} steps, {} mutated replies; of the chat, {} mutated frames and {} "
            "dropped connections\n",
            episodes_, failures_, total.steps, total.mutations, total.chatMutations, total.chatDrops);
        fmt::print("Sent {} of the server's {} commands. Not sent: {}\n", known.size() - unsent.size(),
                   known.size(), join(unsent, " "));
        return failures_ == 0;
    }

    journal::Tally total;
    // Commands that a full hostile run must have mutated by its end. The sources and the rounds
    // add to it, and runHostile compares it with total.mutated.
    std::set<std::string> dueForAmbush;

private:
    const CampaignOptions& options_;
    int episodes_ = 0;
    int failures_ = 0;
};

// The entry belongs to the gallery, which must stay alive and unchanged until the episode has been
// played.
struct Start {
    const Gallery::Entry* entry;
    std::uint64_t seed;
};

Spoiling spoilingOf(const CampaignOptions& options) {
    return options.swapsIds ? Spoiling::ids : Spoiling::anything;
}

// Has to agree with what the closure is given, or the printed arguments would repeat a different
// episode.
std::string spoilingArgument(Spoiling spoiling) {
    return spoiling == Spoiling::ids ? " --ids" : "";
}

// An empty ambush means none, and leaves the argument out. The closure copies the ambush, the
// steps and the spoiling, so it does not depend on the caller's strings.
Episode hostileEpisode(Start start, const CampaignOptions& options, const std::string& ambush) {
    const Spoiling spoiling = spoilingOf(options);
    const int steps = options.steps;
    return {fmt::format("hostile --entry {} --seed {} --steps {}{}{}", start.entry->name, start.seed, steps,
                        ambush.empty() ? "" : " --ambush " + ambush, spoilingArgument(spoiling)),
            [=] { playHostile(*start.entry, start.seed, steps, ambush, spoiling); }};
}

// Every entry has a seed of its own, or else all would suffer the same mutations.
std::vector<Start> startsOf(const Gallery& gallery, const CampaignOptions& options, int round) {
    std::vector<Start> starts;
    // Shards interleave: shard 1 of 3 takes the entries 1, 4, 7 and so on. The index counts
    // through the whole gallery, so an entry keeps its seed however the work is divided: with seed
    // 1 in round 0, entry 4 gets 1004 in any shard.
    for (int index = options.shard; index < std::ssize(gallery.entries()); index += options.shards)
        starts.push_back({&gallery.entries()[index], (options.seed + round) * seedsInARound + index});
    return starts;
}

// First the monkey plays on from each entry. A command that was answered honestly meanwhile, as those of the
// login are, is then ambushed in a repetition of an episode that sent it.
void playHostileRound(Campaign& campaign, const std::vector<Start>& starts, const CampaignOptions& options) {
    std::vector<Episode> episodes;
    for (const Start& start : starts)
        episodes.push_back(hostileEpisode(start, options, {}));
    // The tallies lie in the order of starts, which lets the loop below trace a command back to
    // the starts that sent it.
    const std::vector<journal::Tally> tallies = campaign.play(episodes);

    std::map<std::string, std::vector<Start>> senders;
    // The total covers earlier rounds too, so a command mutated once needs no ambush later unless
    // the run is thorough.
    for (std::size_t index = 0; index < starts.size(); ++index)
        for (const std::string& command : tallies[index].answered)
            if (options.thorough || !campaign.total.mutated.contains(command))
                senders[command].push_back(starts[index]);

    Random random(starts.front().seed);
    episodes.clear();
    for (const auto& [command, candidates] : senders) {
        // What most episodes send, every shard meets, and one of them sees to it.
        const bool common = candidates.size() * 2 > starts.size();
        // Of 10 starts, 6 senders make a command common and 5 do not. The remainder of the hash
        // names one shard for it: a hash of 10 among 4 shards falls to shard 2. With a single
        // shard the remainder is 0 and nothing is passed over.
        if (common && std::hash<std::string>()(command) % options.shards != std::size_t(options.shard))
            continue;
        // Noted after the test above, so that this round does not hold a shard to account for a
        // command it leaves to another.
        campaign.dueForAmbush.insert(command);
        episodes.push_back(hostileEpisode(random.pick(candidates), options, command));
    }
    campaign.play(episodes);
}

// The counterpart of hostileEpisode for a journey. The name is copied into the closure, and the
// text is built from the same values that the closure plays with.
Episode journeyEpisode(const std::string& name, std::uint64_t seed, const CampaignOptions& options,
                       const std::string& ambush) {
    const Spoiling spoiling = spoilingOf(options);
    const int steps = options.steps;
    return {fmt::format("hostile --journey {} --seed {} --steps {}{}{}", name, seed, steps,
                        ambush.empty() ? "" : " --ambush " + ambush, spoilingArgument(spoiling)),
            [=] { playJourney(name, seed, steps, ambush, spoiling); }};
}

// Plays the journeys with honest replies, and gives for each command those that send it. One that never
// logs in is passed over: it may have spoilt the installation, so that no reply leads to the main page.
std::map<std::string, Names> surveyJourneys(Campaign& campaign, const CampaignOptions& options) {
    const Names all = journeyNames();
    Names journeys;
    std::vector<Episode> episodes;
    for (int index = options.shard; index < std::ssize(all); index += options.shards) {
        journeys.push_back(all[index]);
        // The survey uses the plain seed and no ambush, so it shows what a journey sends when left
        // alone.
        episodes.push_back(journeyEpisode(all[index], options.seed, options, {}));
    }
    const std::vector<journal::Tally> tallies = campaign.play(episodes);

    std::map<std::string, Names> senders;
    // Going by the known commands leaves out whatever else a journal may name. The inner loop
    // follows the sorted journeys, so every list of senders is sorted too, as without() needs
    // later.
    for (const std::string& command : knownCommands())
        for (std::size_t index = 0; index < journeys.size(); ++index)
            if (tallies[index].answered.contains(command) && tallies[index].answered.contains("login"))
                senders[command].push_back(journeys[index]);
    return senders;
}

// Each command is ambushed in one journey that sends it. A thorough round also ambushes each of the other
// journeys, at the command that it shares with the fewest.
void playJourneyRound(Campaign& campaign, const std::map<std::string, Names>& senders,
                      const CampaignOptions& options, int round) {
    // Counts up by one with each ambush, so no two episodes of a round share a seed: with seed 1,
    // round 0 uses 1000, 1001, 1002 and so on.
    std::uint64_t seed = (options.seed + round) * seedsInARound;
    Random random(seed);
    std::vector<Episode> episodes;
    std::set<std::string> ambushed;
    // Marks the journey as ambushed at once, so that the thorough pass below can tell which ones
    // are left.
    const auto ambush = [&](const std::string& journey, const std::string& command) {
        ambushed.insert(journey);
        episodes.push_back(journeyEpisode(journey, seed++, options, command));
    };

    // Keyed by the number of senders: a command that 2 journeys send comes before one that 9 send.
    std::multimap<std::size_t, std::string> rarestFirst;
    for (const auto& [command, journeys] : senders) {
        campaign.dueForAmbush.insert(command);
        ambush(random.pick(journeys), command);
        rarestFirst.emplace(journeys.size(), command);
    }
    // The journeys still left are worked out afresh for each command, so a journey is taken at the
    // first, and thus rarest, command that lists it. One that stands in no list is not ambushed at
    // all.
    if (options.thorough)
        for (const auto& [count, command] : rarestFirst)
            for (const std::string& journey : without(senders.at(command), ambushed))
                ambush(journey, command);
    campaign.play(episodes);
}

const Gallery::Entry& entryNamed(const Gallery& gallery, const std::string& name) {
    const auto found = std::ranges::find(gallery.entries(), name, &Gallery::Entry::name);
    if (found == gallery.entries().end())
        throw Error("The gallery has no entry {}", name);
    return *found;
}

// A journey takes precedence when both it and an entry are named. An unknown name throws here,
// while the list is being built, before any episode starts. The binary search relies on
// journeyNames being sorted.
Episode namedEpisode(const Gallery& gallery, const CampaignOptions& options, std::uint64_t seed) {
    if (options.journey.empty())
        return hostileEpisode({&entryNamed(gallery, options.entry), seed}, options, options.ambush);
    if (!std::ranges::binary_search(journeyNames(), options.journey))
        throw Error("There is no journey {}", options.journey);
    return journeyEpisode(options.journey, seed, options, options.ambush);
}

Episode monkeyEpisode(Start start, int steps) {
    return {fmt::format("monkey --entry {} --seed {} --steps {}", start.entry->name, start.seed, steps),
            [start, steps] { playMonkeyFrom(*start.entry, start.seed, steps); }};
}

} // namespace

// All rounds go into one batch, since nothing learnt from one round affects the next. A named
// entry wins over fromViews; with neither, the monkey starts without an entry.
bool runMonkey(const CampaignOptions& options) {
    std::vector<Episode> episodes;
    const int steps = options.steps;
    Gallery gallery;
    addAllEntries(gallery);
    for (int round = 0; round < options.rounds; ++round) {
        const std::uint64_t seed = options.seed + round;
        if (!options.entry.empty()) {
            episodes.push_back(monkeyEpisode({&entryNamed(gallery, options.entry), seed}, steps));
        } else if (options.fromViews) {
            for (const Start& start : startsOf(gallery, options, round))
                episodes.push_back(monkeyEpisode(start, steps));
        } else {
            episodes.push_back({fmt::format("monkey --seed {} --steps {}", seed, steps),
                                [seed, steps] { playMonkey(seed, steps); }});
        }
    }
    Campaign campaign(options);
    campaign.play(episodes);
    return campaign.summarise();
}

bool runHostile(const CampaignOptions& options) {
    Gallery gallery;
    addAllEntries(gallery);
    Campaign campaign(options);
    // A named entry or journey is played for its own sake: neither the survey nor the demand that
    // commands be mutated applies.
    if (!options.entry.empty() || !options.journey.empty()) {
        std::vector<Episode> episodes;
        // The end is exclusive: seed 5 with 3 rounds plays 5, 6 and 7.
        for (std::uint64_t seed = options.seed; seed < options.seed + options.rounds; ++seed)
            episodes.push_back(namedEpisode(gallery, options, seed));
        campaign.play(episodes);
        return campaign.summarise();
    }

    if (!options.sources.empty())
        for (const std::string& command : commandsNamedIn(options.sources))
            campaign.dueForAmbush.insert(command);
    if (!options.skipsGallery)
        for (int round = 0; round < options.rounds; ++round)
            playHostileRound(campaign, startsOf(gallery, options, round), options);
    if (!options.skipsJourneys) {
        // One survey serves all rounds, as its seed does not change with the round.
        const std::map<std::string, Names> senders = surveyJourneys(campaign, options);
        for (int round = 0; round < options.rounds; ++round)
            playJourneyRound(campaign, senders, options, round);
    }
    // Summarised before the checks below, so that the totals are printed whichever way the
    // function returns.
    const bool passed = campaign.summarise();
    const journal::Tally& total = campaign.total;
    fmt::print("Mutated: {}\n", join({total.mutated.begin(), total.mutated.end()}, " "));
    const Names spared = without(campaign.dueForAmbush, total.mutated);
    // Many replies hold no id at all.
    if (options.swapsIds)
        return passed;
    if (!spared.empty())
        fmt::print("The client can send these, but no reply to them was mutated: {}\n", join(spared, " "));
    // Passing takes both: no failed episode, and a mutation of every command that was due for one.
    return passed && spared.empty();
}

} // namespace kestrel
