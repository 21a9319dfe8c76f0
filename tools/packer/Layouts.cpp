// Layouts lose their comments and their feature's folder; the theme files become one.
#include "engine/base/Error.h"
#include "tools/packer/JsonSource.h"
#include "tools/packer/Steps.h"

#include <set>

namespace kestrel::packer {
namespace {

// Each call has its own set, so a key may recur in different objects, nested ones included, but
// not within one. The walk goes through arrays and values alike and stops at the first repeat.
void refuseRepeatedKeys(const Json& json) {
    if (json.isArray())
        for (const Json& element : json.array())
            refuseRepeatedKeys(element);
    if (!json.isObject())
        return;
    std::set<std::string_view> keys;
    for (const auto& [key, value] : json.object()) {
        if (!keys.insert(key).second)
            throw Error("\"{}\" stands twice in one object", key);
        refuseRepeatedKeys(value);
    }
}

class Theme {
public:
    void merge(const Json& part, const std::string& origin) {
        for (const auto& [section, entries] : part.object()) {
            // The three sections exist from the start, so a misspelt section in a theme file is
            // refused rather than added.
            const auto target = std::ranges::find(sections_, section, &Json::Member::first);
            if (target == sections_.end())
                throw Error("a theme has no section \"{}\"", section);
            for (const auto& [name, entry] : entries.object()) {
                // The section is part of the key, so a color and a style may share a name, while a
                // second color of that name is refused with the file that defined it first.
                if (const auto [first, isNew] = origins_.emplace(section + '.' + name, origin); !isNew)
                    throw Error("{} is also defined in {}", first->first, first->second);
                target->second.set(name, entry);
            }
        }
    }

    std::string dump() const { return Json(sections_).dump(); }

private:
    Json::Object sections_{
        {"colors", Json::Object{}}, {"styles", Json::Object{}}, {"pieces", Json::Object{}}};
    std::map<std::string, std::string> origins_;
};

} // namespace

void planLayouts(const Project& project, Plan& plan) {
    Theme theme;
    for (const Path& file : filesUnder(project.content() / "layouts", ".json")) {
        const std::string origin = project.nameOf(file);
        plan.attempt(origin, [&] {
            const Json json = readJsonSource(file);
            refuseRepeatedKeys(json);
            // Theme files also end in .json, so one search finds both kinds. Other layouts keep
            // their bare file name: content/layouts/shop/bag.json becomes res/ui/bag.json. Two of
            // the same name in different folders would claim one output, which claimOutputs
            // refuses.
            if (origin.ends_with(".theme.json"))
                theme.merge(json, origin);
            else
                plan.addFile(origin, "res/ui/" + file.filename().string(), json.dump());
        });
    }
    // This has to follow the loop, since the theme is complete only once the last file is merged.
    plan.addFile("content/layouts", "res/ui/theme.json", theme.dump());
}

} // namespace kestrel::packer
