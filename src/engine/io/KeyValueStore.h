#pragma once

#include "engine/base/Files.h"

#include <map>
#include <string>
#include <string_view>

namespace kestrel {

// Where this user's settings and downloads live: "kestrelfall" under the XDG data directory.
Path userDataDirectory();

// Small texts that outlive the process. Every change is on disk when its call returns; when it cannot be
// written the call throws and nothing changes.
class KeyValueStore {
public:
    // Keeps its values in memory only.
    KeyValueStore() = default;
    // A damaged file is set aside, and the store starts empty.
    explicit KeyValueStore(Path file);

    // "" when missing.
    std::string get(std::string_view key) const;
    void set(std::string_view key, std::string_view value);
    void erase(std::string_view key) { set(key, ""); }

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    void save(const Values& values) const;

    Path file_;
    Values values_;
};

} // namespace kestrel
