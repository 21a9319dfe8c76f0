/*
 * Looks up icons by set and name, loading a whole set into memory at its first use. Later calls,
 * from whichever thread, are served from the same map under the mutex.
 */
#include "tools/packer/art/IconSets.h"

#include "engine/base/Error.h"
#include "engine/base/Json.h"

namespace kestrel::packer {
namespace {

std::map<std::string, Icon, std::less<>> readSet(const Path& file) {
    const Json set = Json::parse(readFile(file));
    const auto measure = [&](const Json& icon, std::string_view side) {
        // An icon without a size of its own uses that of the set.
        return (icon.find(side) ? icon : set).at(side).number();
    };
    std::map<std::string, Icon, std::less<>> icons;
    for (const auto& [name, icon] : set.at("icons").object())
        icons[name] = {icon.at("body").string(), measure(icon, "width"), measure(icon, "height")};

    // Runs after all icons are in, because an alias starts as a copy of its parent, size included.
    if (const Json* aliases = set.find("aliases")) {
        for (const auto& [name, alias] : aliases->object()) {
            Icon icon = icons[alias.at("parent").string()];
            if (alias.find("hFlip"))
                icon.body = fmt::format(R"svg(<g transform="matrix(-1 0 0 1 {} 0)">{}</g>)svg", icon.width,
                                        icon.body);
            icons[name] = std::move(icon);
        }
    }
    return icons;
}

} // namespace

const Icon& IconSets::find(std::string_view name, Inputs& inputs) {
    const std::size_t colon = name.find(':');
    const std::string set(name.substr(0, colon));
    // The set's version stands in for its megabytes of icons.
    inputs.read(folder_ / set / "package.json");

    // Held while the set is read too, so a second thread waits instead of reading it again.
    const std::scoped_lock lock(mutex_);
    auto& icons = sets_[set];
    // If reading throws, the entry stays empty and the next call tries again. A filled set is not
    // replaced, so references handed out stay valid after the lock is released.
    if (icons.empty())
        icons = readSet(folder_ / set / "icons.json");
    const auto found = icons.find(name.substr(colon + 1));
    if (found == icons.end())
        throw Error("there is no icon {}", name);
    return found->second;
}

} // namespace kestrel::packer
