#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kestrel {

using Path = std::filesystem::path;

// Both throw with the file's name.
std::string readFile(const Path& file);
void writeFile(const Path& file, std::string_view bytes);

// A file's bytes, read by the system only where they are looked at. A file that is replaced by renaming keeps
// its old bytes in here; one that is rewritten in place must not shrink while it is open.
class MappedFile {
public:
    // Throws with the file's name.
    explicit MappedFile(const Path& file);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view bytes() const { return {start_, size_}; }

private:
    const char* start_ = nullptr;
    std::size_t size_ = 0;
};

// The built package that lies beside the running program's folder.
Path installedPackage();

// A fresh folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path& path() const { return path_; }

private:
    Path path_;
};

} // namespace kestrel
