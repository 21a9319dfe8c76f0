// Builds the package from content/. See content/README.md.
#include "tools/packer/Packer.h"

#include <fmt/format.h>

int main(int argc, char** argv) try {
    using namespace kestrel;
    if (argc != 2) {
        fmt::print(stderr, "Usage: packer PROJECT_FOLDER\nWrites {}\n", installedPackage().string());
        return 2;
    }
    const Path root = std::filesystem::canonical(argv[1]);
    const packer::Report report =
        packer::pack({root, root / "node_modules/@iconify-json", installedPackage()});
    for (const std::string& problem : report.problems)
        fmt::print(stderr, "{}\n", problem);
    if (!report.made.empty() || report.removed > 0)
        fmt::print("Package: {} files made, {} removed\n", report.made.size(), report.removed);
    return report.problems.empty() ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}

// Read by the leak sanitizer: the SVG renderer's font configuration is never freed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}
