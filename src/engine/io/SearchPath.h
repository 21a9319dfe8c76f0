#pragma once

#include "engine/base/Files.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrel {

// Whether a name stays inside the folder it is joined to: not empty, not absolute and without "..".
bool isConfinedName(std::string_view name);

// Finds resources by name. Entries at the front shadow those behind them, and all shadow the package.
class SearchPath {
public:
    explicit SearchPath(const Path& package);

    // An absolute entry is a folder of its own. A relative one, such as "res/en", lies inside every absolute
    // entry and inside the package. Adding an entry again moves it.
    void addSearchPath(const Path& entry, bool atFront);
    void removeSearchPath(const Path& entry);

    // Nothing for a missing file and for a name that is not confined.
    std::optional<Path> find(std::string_view name) const;
    // Both throw with the name.
    Path locate(std::string_view name) const;
    std::string read(std::string_view name) const;

private:
    void listFolders();

    Path package_;
    std::vector<Path> entries_;
    std::vector<Path> folders_;
};

} // namespace kestrel
