#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kestrel {

using Path = std::filesystem::path;

// Both throw with the file's name.
std::string readFile(const Path& file);
void writeFile(const Path& file, std::string_view bytes);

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
