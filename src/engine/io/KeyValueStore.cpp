/*
 * Keeps a map of texts in memory and rewrites it as one JSON file on each change. An empty text
 * and a missing key are the same thing throughout, which is how erasing works.
 */
#include "engine/io/KeyValueStore.h"

#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/io/DurableFile.h"

#include <cstdlib>

namespace kestrel {

Path userDataDirectory() {
    // A relative or empty XDG_DATA_HOME counts as unset, and HOME decides.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && Path(data).is_absolute())
        return Path(data) / "kestrelfall";
    if (const char* home = std::getenv("HOME"); home && *home)
        return Path(home) / ".local/share/kestrelfall";
    throw Error("There is no data directory: neither XDG_DATA_HOME nor HOME is set");
}

KeyValueStore::KeyValueStore(Path file) : file_(std::move(file)) {
    if (!std::filesystem::exists(file_))
        return;
    // Outside the try block, so a file that merely cannot be read is not renamed as damaged.
    const std::string text = readFile(file_);
    try {
        const Json stored = Json::parse(text);
        for (const auto& [key, value] : stored.object())
            values_[key] = value.string();
    } catch (const std::exception&) {
        debugLog("{} is damaged and has been set aside", file_.string());
        // Pairs copied before the fault was met must go too. The rename below replaces an earlier
        // ".damaged" file.
        values_.clear();
        std::filesystem::rename(file_, Path(file_) += ".damaged");
    }
}

std::string KeyValueStore::get(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? "" : found->second;
}

void KeyValueStore::set(std::string_view key, std::string_view value) {
    if (get(key) == value)
        return;
    // The change is made on a copy and adopted only after saving, so a failed write leaves the
    // values in memory as they were.
    Values changed = values_;
    if (value.empty())
        changed.erase(std::string(key));
    else
        changed[std::string(key)] = value;
    save(changed);
    values_ = std::move(changed);
}

void KeyValueStore::save(const Values& values) const {
    if (!file_.empty())
        writeFileAtomically(file_, Json(Json::Object(values.begin(), values.end())).dump());
}

} // namespace kestrel
