/*
 * Reads the command line into driver options, an output folder, view names and a shard, then hands
 * them to exhibit. The faults that come back go to the error stream, one a line, and decide the
 * exit code.
 */
#include "engine/base/ParseSize.h"
#include "tools/gallery/Exhibition.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    using namespace kestrel;
    DriverOptions options;
    std::string size = "640x960";
    Path folder;
    std::vector<std::string> views;
    Shard shard;

    CLI::App command("Writes a picture of every view, and reports what a player would call broken.");
    command.add_option("--lang", options.language)->check(CLI::IsMember({"en", "zh_TW"}));
    command.add_option("--size", size, "The window, as WxH");
    command.add_option("OUTDIR", folder)->required();
    command.add_option("VIEW", views, "Only these views");
    command.add_option("--shards", shard.count, "Take only every so-manyth entry")->check(CLI::Range(1, 64));
    command.add_option("--shard", shard.first, "The first of those, from 0")->check(CLI::Range(0, 63));
    // The macro returns from main itself on a parse error or a request for help, so nothing below
    // runs with half-read options.
    CLI11_PARSE(command, argc, argv);

    try {
        // Parsed inside the try, so that a size that makes parseSize throw ends in a message and a
        // failing exit code.
        options.size = parseSize(size);
        const std::vector<std::string> faults = exhibit(options, folder, views, shard);
        for (const std::string& fault : faults)
            std::cerr << fault << '\n';
        return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
