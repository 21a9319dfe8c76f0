/*
 * Turns the command line into one CampaignOptions and hands it to runMonkey or runHostile, whose
 * result becomes the exit code. Both subcommands write into the same options, which works because
 * just one of them can be given per run.
 */
#include "tools/stress/Campaign.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    using namespace kestrel;
    CampaignOptions options;

    CLI::App command("Tries to break the client, from a seed.");
    // Lets the shared options also stand after the subcommand, as in "hostile --seed 7".
    // Subcommands inherit this when they are added, so it has to be set before them.
    command.require_subcommand(1)->fallthrough();
    command.add_option("--seed", options.seed);
    command.add_option("--rounds", options.rounds, "Each round takes the next seed");
    command.add_option("--steps", options.steps, "The monkey's steps in each episode");
    command.add_option("--jobs", options.jobs, "Episodes at a time")->check(CLI::PositiveNumber);
    command.add_flag("--verbose", options.verbose, "Print every step and reply");
    command.add_option("--shards", options.shards, "Take only every so-manyth gallery entry and journey")
        ->check(CLI::Range(1, 64));
    // Counted from 0, so the highest value is one below the highest number of shards: 63 for 64.
    command.add_option("--shard", options.shard, "The first of those, from 0")->check(CLI::Range(0, 63));

    CLI::App& monkey = *command.add_subcommand("monkey", "Random play against the honest practice server");
    monkey.add_flag("--views", options.fromViews, "Start from each gallery entry in turn");
    monkey.add_option("--entry", options.entry, "Start from this gallery entry");
    CLI::App& hostile =
        *command.add_subcommand("hostile", "Play from each gallery entry and journey, with mutated replies");
    hostile.add_flag("--thorough", options.thorough, "Ambush every command and journey in every round");
    hostile.add_flag("--ids", options.swapsIds,
                     "Only swap ids inside records for ids that no table has, and fail on any error");
    hostile.add_flag("--no-gallery", options.skipsGallery);
    hostile.add_flag("--no-journeys", options.skipsJourneys);
    hostile.add_option("--sources", options.sources, "Fail unless every command named there was mutated")
        ->check(CLI::ExistingDirectory);
    CLI::Option* entry = hostile.add_option("--entry", options.entry, "Only this gallery entry");
    // Naming both an entry and a journey is refused while parsing.
    hostile.add_option("--journey", options.journey, "Only this journey test")->excludes(entry);
    hostile.add_option("--ambush", options.ambush, "In that one, mutate the first reply to this command");
    // On a parse error or --help this macro returns from main, so nothing below runs.
    CLI11_PARSE(command, argc, argv);

    try {
        // Exactly one subcommand is required, so if it is not hostile, it is monkey.
        return (hostile.parsed() ? runHostile(options) : runMonkey(options)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        // An exception gives the same exit code as a failed run; only the message on the error
        // stream tells them apart here.
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
