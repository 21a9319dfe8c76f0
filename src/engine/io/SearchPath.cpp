/*
 * Turns a list of search entries into a flat list of folders and looks names up in it, first match
 * first. Each change to the entries must be followed by listFolders(), as find() reads only its
 * result. locate() and read() build on find(), so its check of the name covers them too.
 */
#include "engine/io/SearchPath.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

#include <algorithm>

namespace kestrel {

namespace {

// One spelling for "a/b", "a/b/" and "a/./b".
Path asFolder(const Path& entry) {
    // The added slash and the normal form let equal entries compare equal, which adding and
    // removing rely on.
    return (entry / "").lexically_normal();
}

} // namespace

bool isConfinedName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos)
        return false;
    // Only a whole part counts: "a..b" passes, while "a/../b" is refused although it would stay
    // inside.
    return std::ranges::count(split(name, '/'), "..") == 0;
}

// Made absolute once, so a later change of the working directory does not move it.
SearchPath::SearchPath(const Path& package) : package_(std::filesystem::absolute(package)) {
    listFolders();
}

void SearchPath::addSearchPath(const Path& entry, bool atFront) {
    if (entry.is_relative() && !isConfinedName(entry.native()))
        throw Error("\"{}\" cannot join the search path", entry.string());
    // Erasing first is what makes a repeated entry move instead of appearing twice.
    std::erase(entries_, asFolder(entry));
    entries_.insert(atFront ? entries_.begin() : entries_.end(), asFolder(entry));
    listFolders();
}

void SearchPath::removeSearchPath(const Path& entry) {
    std::erase(entries_, asFolder(entry));
    listFolders();
}

// With the entries "/dl" and "res/en" and the package "/app", the order is "/dl", "/dl/res/en",
// "/app/res/en", "/app".
void SearchPath::listFolders() {
    std::vector<Path> roots;
    std::ranges::copy_if(entries_, std::back_inserter(roots), &Path::is_absolute);
    roots.push_back(package_);

    folders_.clear();
    for (const Path& entry : entries_) {
        if (entry.is_absolute())
            folders_.push_back(entry);
        else
            for (const Path& root : roots)
                folders_.push_back(root / entry);
    }
    folders_.push_back(package_);
}

std::optional<Path> SearchPath::find(std::string_view name) const {
    // Joining an absolute name would discard the folder, so such names must be stopped here.
    if (!isConfinedName(name))
        return std::nullopt;
    for (const Path& folder : folders_) {
        // With an error code, a folder that cannot be examined is passed over instead of ending
        // the search with an exception.
        std::error_code unreadable;
        if (Path file = folder / name; std::filesystem::is_regular_file(file, unreadable))
            return file;
    }
    return std::nullopt;
}

Path SearchPath::locate(std::string_view name) const {
    std::optional<Path> file = find(name);
    if (!file)
        throw Error("There is no resource \"{}\"", name);
    return std::move(*file);
}

std::string SearchPath::read(std::string_view name) const {
    return readFile(locate(name));
}

} // namespace kestrel
