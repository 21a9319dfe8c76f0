/*
 * Looks fuzz targets up by name in one table, builds them on demand, and gives their readers the
 * shared checks and seed material. A reader's Error counts as a refusal and becomes false in
 * accepts, while other exceptions pass through. The helper require therefore turns an Error into a
 * std::logic_error, which accepts lets through.
 */
#include "tests/fuzz/targets/Target.h"

#include "engine/base/Error.h"
#include "tests/tables/PackagedTables.h"

namespace kestrel::fuzz {
namespace {

constexpr std::pair<std::string_view, Target (*)()> makers[] = {
    {"reply", replyTarget},
    {"battleLog", battleLogTarget},
    {"propString", propStringTarget},
    {"chat", chatTarget},
    {"notice", noticeTarget},
    {"broadcast", broadcastTarget},
    {"news", newsTarget},
    {"format", formatTarget},
    {"layout", layoutTarget},
    {"sheet", sheetTarget},
    {"tex", texTarget},
    {"archive", archiveTarget},
    {"picture", pictureTarget},
    {"tiles", tilesTarget},
    {"skeleton", skeletonTarget},
    {"particles", particlesTarget},
    {"bitmapFont", bitmapFontTarget},
    {"mail", mailTarget},
    {"gift", giftTarget},
    {"form", formTarget},
    {"chatStream", chatStreamTarget},
    {"httpStream", httpStreamTarget},
    {"clubReply", clubReplyTarget},
    {"countryReply", countryReplyTarget},
    {"cheers", cheersTarget},
    {"eventReply", eventReplyTarget},
    {"growthReply", growthReplyTarget},
    {"shop", shopTarget},
    {"honour", honourTarget},
    {"records", recordsTarget},
    {"adventureReply", adventureReplyTarget},
};

// In bytes; packagedFiles keeps a file of exactly this size and leaves out a larger one.
constexpr std::size_t largestSeed = 4096;

} // namespace

bool Target::accepts(std::string_view input) const try {
    read(input);
    return true;
} catch (const Error&) {
    return false;
}

std::vector<std::string> targetNames() {
    std::vector<std::string> names;
    for (const auto& [name, make] : makers)
        names.emplace_back(name);
    return names;
}

// Builds the target anew at each call, by calling the function in the table; an unknown name is an
// Error.
Target makeTarget(std::string_view name) {
    for (const auto& [known, make] : makers)
        if (known == name)
            return make();
    throw Error("There is no fuzz target \"{}\"", name);
}

// The handler belongs to the whole function, so it also catches the Error thrown just below: a
// false result and an Error from the check itself end as the same kind of finding.
void require(std::string_view promise, const std::function<bool()>& kept) try {
    if (!kept())
        throw Error("it does not hold");
} catch (const Error& failure) {
    throw std::logic_error(fmt::format("Required: {}; but {}", promise, failure.what()));
}

void attempt(const std::function<void()>& step) try { step(); } catch (const Error&) {
    return;
}

const ConfigData& tables() {
    static const ConfigData loaded = packagedTables();
    return loaded;
}

std::vector<std::string> packagedFiles(std::string_view folder, std::string_view ending) {
    // The set sorts the paths, because a directory iterator gives them in no specified order and
    // the seeds should come out alike on each run.
    std::set<Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(installedPackage() / folder))
        if (entry.path().string().ends_with(ending) && entry.file_size() <= largestSeed)
            files.insert(entry.path());
    std::vector<std::string> contents;
    std::ranges::transform(files, std::back_inserter(contents), readFile);
    return contents;
}

} // namespace kestrel::fuzz
