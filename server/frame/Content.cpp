/*
 * Loads the tables and texts of a language from its folder and looks texts up by key.
 */
#include "server/frame/Content.h"

#include "engine/base/Json.h"

#include <mutex>

namespace kestrel::server {

const Content& Content::of(const Path& package, std::string_view language) {
    static std::mutex mutex;
    static std::map<Path, const Content> loaded;

    const Path folder = package / "src/cfg" / shownLanguage(language);
    const std::scoped_lock lock(mutex);
    // Builds the content only if the folder is new. Map entries never move, so the references
    // handed out stay good; if reading throws, nothing is kept and the next call tries again.
    return loaded.try_emplace(folder, folder).first->second;
}

Content::Content(const Path& folder) : language_(folder.filename().string()) {
    tables_.loadCfgData(readFile(folder / "cfg"));
    const Json texts = Json::parse(readFile(folder / "lang"));
    for (const auto& [key, text] : texts.object())
        texts_.emplace(key, text.string());
}

std::string_view Content::translate(std::string_view key) const {
    const auto found = texts_.find(key);
    return found == texts_.end() ? key : std::string_view(found->second);
}

} // namespace kestrel::server
