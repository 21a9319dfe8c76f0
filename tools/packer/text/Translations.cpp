// Writes the translation tables, and checks that every key in use has its English.
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "tools/packer/JsonSource.h"
#include "tools/packer/Steps.h"
#include "tools/packer/text/SourceKeys.h"
#include "tools/packer/text/Traditional.h"

#include <set>

namespace kestrel::packer {
namespace {

using Table = std::map<std::string, std::string>;

// Gives the numbered placeholders as views into the text, without their closing brace: "{0} of
// {1}" gives "{0" and "{1". As a set ignores order and repetition, a translation may move or
// repeat them. Forms such as {} and {name} are not counted.
std::set<std::string_view> placeholders(std::string_view text) {
    std::set<std::string_view> found;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find_first_not_of("0123456789", open + 1);
        if (close != std::string_view::npos && close > open + 1 && text[close] == '}')
            found.insert(text.substr(open, close - open));
    }
    return found;
}

std::string quote(std::string_view text) {
    return Json(text).dump();
}

// A key may stand in several files: core.json wins, then the first by name.
Table readEnglish(const Project& project, Plan& plan) {
    std::vector<Path> files = filesUnder(project.content() / "lang", ".json");
    // The override list is input for Traditional and holds no English.
    std::erase_if(files, [](const Path& file) { return file.filename() == Traditional::overridesName; });
    // The emplace below keeps the first text of a key, so this order is what lets core.json win.
    std::ranges::stable_partition(files, [](const Path& file) { return file.filename() == "core.json"; });

    Table english;
    std::map<std::string, std::string> firstOrigin;
    for (const Path& file : files) {
        const std::string origin = project.nameOf(file);
        plan.attempt(origin, [&] {
            const Json entries = readJsonSource(file);
            for (const auto& [key, text] : entries.object()) {
                if (placeholders(key) != placeholders(text.string()))
                    plan.problems.push_back(fmt::format("{}: placeholders differ between {} and {}", origin,
                                                        quote(key), text.dump()));
                // An equal text in a later file passes; a different one is a problem, unless the
                // first came from core.json, which overrules in silence. With Go in a.json and
                // Leave in b.json, Go is kept and the problem names both files.
                const auto [known, added] = english.emplace(key, text.string());
                if (added)
                    firstOrigin.emplace(key, origin);
                else if (known->second != text.string() && !firstOrigin.at(key).ends_with("core.json"))
                    plan.problems.push_back(fmt::format("{}: {} is {} here but {} in {}", origin, quote(key),
                                                        text.dump(), Json(known->second).dump(),
                                                        firstOrigin.at(key)));
            }
        });
    }
    return english;
}

// Takes the Chinese strings at any depth, repeats included. Member names are not taken as keys,
// and whatever lies under a member called "literal" is left out.
void collectLayoutKeys(const Json& json, std::vector<std::string>& keys) {
    if (json.isString() && containsChinese(json.string()))
        keys.push_back(json.string());
    if (json.isArray())
        for (const Json& element : json.array())
            collectLayoutKeys(element, keys);
    if (json.isObject())
        for (const auto& [name, value] : json.object())
            if (name != "literal")
                collectLayoutKeys(value, keys);
}

// Each key, with the first place that uses it.
Table findKeysInUse(const Project& project, Plan& plan) {
    // Here too emplace keeps the first place: src goes before server, and both before the layouts,
    // whose places have no line number.
    Table uses;
    for (const char* folder : {"src", "server"})
        for (const Path& file : filesUnder(project.root / folder))
            if (file.extension() == ".cpp" || file.extension() == ".h")
                for (const SourceKey& key : findSourceKeys(readFile(file)))
                    uses.emplace(key.text, fmt::format("{}:{}", project.nameOf(file), key.line));

    for (const Path& file : filesUnder(project.content() / "layouts", ".json")) {
        std::vector<std::string> keys;
        plan.attempt(project.nameOf(file), [&] { collectLayoutKeys(readJsonSource(file), keys); });
        for (const std::string& key : keys)
            uses.emplace(key, project.nameOf(file));
    }
    return uses;
}

// The table is made from the keys alone, so they and the program's stamp form the fingerprint, and
// a changed English text leaves it as it was. The override list is read only when the job runs.
Job traditionalJob(const Project& project, const Table& english) {
    Job job{"content/lang", {"src/cfg/zh_TW/lang"}, Fingerprint().add(programStamp())};
    for (const auto& entry : english)
        job.fingerprint.add(entry.first);
    // The table is copied, since the one in planTranslations is gone when the job runs; project is
    // a reference and must outlive it.
    job.make = [&project, english](Inputs& inputs) {
        const Traditional toTraditional(project, inputs);
        Json::Object table;
        for (const auto& entry : english)
            table.emplace_back(entry.first, toTraditional(entry.first));
        return std::vector{Json(std::move(table)).dump()};
    };
    return job;
}

} // namespace

// Missing English is collected as problems, not thrown, so that one run names each missing key.
// The tables are planned even so.
void planTranslations(const Project& project, Plan& plan) {
    const Table english = readEnglish(project, plan);
    for (const auto& [key, place] : findKeysInUse(project, plan))
        if (!english.contains(key))
            plan.problems.push_back(fmt::format("{}: no English for {}", place, quote(key)));

    plan.addFile("content/lang", "src/cfg/en/lang",
                 Json(Json::Object(english.begin(), english.end())).dump());
    // Empty, because the keys are the simplified text already.
    plan.addFile("content/lang", "src/cfg/zh_cn/lang", "{}");
    plan.jobs.push_back(traditionalJob(project, english));
}

} // namespace kestrel::packer
