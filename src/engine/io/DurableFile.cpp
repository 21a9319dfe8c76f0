/*
 * Writes the bytes to a temporary file beside the target, flushes them and renames that file into
 * place, so that no reader meets half a file.
 */
#include "engine/io/DurableFile.h"

#include "engine/base/Error.h"

#include <cstdio>
#include <unistd.h>

namespace kestrel {

namespace {

bool writeAndClose(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            break;
        // A short write leaves the rest for the next round: after 4 of 10 bytes, 6 remain. An
        // interrupted call removes nothing and is repeated.
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    const bool stored = bytes.empty() && ::fdatasync(descriptor) == 0;
    return ::close(descriptor) == 0 && stored;
}

} // namespace

void writeFileAtomically(const Path& file, std::string_view bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);

    // In the target's own folder, because a rename cannot cross file systems.
    std::string draft = file.parent_path() / ".draft-XXXXXX";
    const int descriptor = ::mkstemp(draft.data());
    if (descriptor >= 0 && writeAndClose(descriptor, bytes) && std::rename(draft.c_str(), file.c_str()) == 0)
        return;

    // Read before the clean-up below, whose calls may change errno.
    const std::string reason = std::generic_category().message(errno);
    if (descriptor >= 0)
        std::filesystem::remove(draft, ignored);
    throw Error("Cannot write {}: {}", file.string(), reason);
}

} // namespace kestrel
