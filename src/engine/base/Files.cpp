/*
 * Moves whole files in and out of memory, either copied or mapped, and finds or makes the folders
 * they live in. Mappings and temporary folders belong to their objects, whose destructors release
 * them.
 */
#include "engine/base/Files.h"

#include "engine/base/Error.h"

#include <cstdlib>
#include <fstream>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrel {

std::string readFile(const Path& file) {
    std::error_code failure;
    const auto size = std::filesystem::file_size(file, failure);
    // On failure the size is not a real length, so nothing is allocated for it. A file that
    // shrinks after being measured gives a short read, which throws below.
    std::string bytes(failure ? 0 : size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (failure || !stream.read(bytes.data(), std::ssize(bytes)))
        throw Error("Cannot read {}", file.string());
    return bytes;
}

MappedFile::MappedFile(const Path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    // An empty file counts as unreadable, because mmap refuses a length of zero.
    const bool measured = descriptor >= 0 && fstat(descriptor, &status) == 0 && status.st_size > 0;
    size_ = measured ? static_cast<std::size_t>(status.st_size) : 0;
    void* const start = measured ? mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, descriptor, 0) : MAP_FAILED;
    // The mapping outlives its descriptor, so this can close before the check that may throw.
    if (descriptor >= 0)
        close(descriptor);
    if (start == MAP_FAILED)
        throw Error("Cannot read {}", file.string());
    start_ = static_cast<const char*>(start);
}

MappedFile::~MappedFile() {
    munmap(const_cast<char*>(start_), size_);
}

void writeFile(const Path& file, std::string_view bytes) {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing here makes a late write failure visible; the stream's destructor would swallow it.
    if (!(stream << bytes).flush())
        throw Error("Cannot write {}", file.string());
}

Path installedPackage() {
    // For a program at /opt/game/bin/run this gives /opt/game/package.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "package";
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "kestrelfall-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw Error("Cannot create {}", pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace kestrel
