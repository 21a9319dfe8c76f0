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

    CLI::App command("Writes a picture of every view, and reports what a player would call broken.");
    command.add_option("--lang", options.language)->check(CLI::IsMember({"en", "zh_TW"}));
    command.add_option("--size", size, "The window, as WxH");
    command.add_option("OUTDIR", folder)->required();
    command.add_option("VIEW", views, "Only these views");
    CLI11_PARSE(command, argc, argv);

    try {
        options.size = parseSize(size);
        const std::vector<std::string> faults = exhibit(options, folder, views);
        for (const std::string& fault : faults)
            std::cerr << fault << '\n';
        return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
