#include "engine/io/DownloadDir.h"

namespace kestrel {

namespace fs = std::filesystem;

namespace {

// With a trailing slash, the name of a link would mean the folder it points to.
Path withoutTrailingSlash(const Path& folder) {
    return folder.has_filename() ? folder : folder.parent_path();
}

} // namespace

Path createDownloadDir(const Path& dataDirectory) {
    Path folder = fs::absolute(dataDirectory) / "downloads";
    fs::create_directories(folder);
    return folder;
}

void deleteDownloadDir(const Path& downloadDir) {
    const Path folder = withoutTrailingSlash(downloadDir);
    const Path staging = stagingDir(folder);
    fs::remove_all(staging);
    if (fs::exists(fs::symlink_status(folder)))
        fs::rename(folder, staging);
    fs::remove_all(staging);
}

Path stagingDir(const Path& downloadDir) {
    return withoutTrailingSlash(downloadDir) += ".staging";
}

} // namespace kestrel
