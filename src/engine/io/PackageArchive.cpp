/*
 * Unpacks a zip archive held in memory, checking before it writes. Every entry's name, kind and
 * declared size is tested first, so a forbidden entry at the end stops the work before any file
 * exists. Contents are then read and written one file at a time, which is where a false size or a
 * wrong checksum shows up.
 */
#include "engine/io/PackageArchive.h"

#include "engine/io/DurableFile.h"
#include "engine/io/SearchPath.h"

#include <zip.h>

#include <sys/stat.h>

namespace kestrel {

namespace {

constexpr std::size_t longestName = 512;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

struct Entry {
    zip_uint64_t index;
    std::string name;
    std::size_t size;
};

Archive openArchive(std::string_view bytes) {
    // The 0 leaves the bytes with the caller, so they must outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, &zip_discard);
    if (!archive) {
        // The archive takes over the source only when opening succeeds; until then it must be
        // freed here.
        zip_source_free(source);
        throw BadArchive("The package is not a zip archive");
    }
    return archive;
}

bool isFileOrFolder(zip_t* archive, zip_uint64_t index) {
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, nullptr, &attributes) != 0)
        return false;
    // The upper 16 bits hold the Unix mode: 0x81A4 is octal 100644, a regular file, while 0xA1FF
    // is octal 120777, a link, and is refused. The kind is 0 when the packing tool stored no Unix
    // mode.
    const auto kind = (attributes >> 16) & S_IFMT;
    return kind == 0 || kind == S_IFREG || kind == S_IFDIR;
}

Entry checkedEntry(zip_t* archive, zip_uint64_t index) {
    zip_stat_t facts;
    if (zip_stat_index(archive, index, 0, &facts) != 0)
        throw BadArchive("Entry {} of the package is damaged", index);
    const std::string name = facts.name;
    if (name.size() > longestName || !isConfinedName(name) || name.find('\\') != std::string::npos)
        throw BadArchive("The package holds the forbidden name \"{:.100}\"", name);
    if (!isFileOrFolder(archive, index))
        throw BadArchive("\"{}\" in the package is not a plain file", name);
    return {index, name, facts.size};
}

std::vector<Entry> checkedFiles(zip_t* archive, const ArchiveLimits& limits) {
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive, 0));
    if (count > limits.entries)
        throw BadArchive("The package holds too many files");

    std::vector<Entry> files;
    std::size_t total = 0;
    for (zip_uint64_t index = 0; index < count; ++index) {
        Entry entry = checkedEntry(archive, index);
        total += entry.size;
        // Tested after each entry, so the sum stays bounded. With the default limits, eight files
        // of 120 MiB pass at 960 MiB, and a ninth makes 1080 MiB and is refused.
        if (entry.size > limits.fileBytes || total > limits.unpackedBytes)
            throw BadArchive("The package is too large");
        // Folder entries are checked and counted but not returned. Folders arise when their files
        // are written, so empty ones are not created, and an archive of nothing else counts as
        // empty.
        if (!entry.name.ends_with('/'))
            files.push_back(std::move(entry));
    }
    if (files.empty())
        throw BadArchive("The package is empty");
    return files;
}

std::string contentOf(zip_t* archive, const Entry& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0),
                                                                  &zip_fclose);
    std::string bytes(entry.size, '\0');
    // Reading on to the end catches an understated size, and has the checksum verified.
    char surplus = 0;
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &surplus, 1) != 0)
        throw BadArchive("\"{}\" in the package is damaged", entry.name);
    return bytes;
}

} // namespace

void unpackArchive(std::string_view bytes, const Path& folder, const ArchiveLimits& limits,
                   const std::stop_token& stop) {
    const Archive archive = openArchive(bytes);
    for (const Entry& entry : checkedFiles(archive.get(), limits)) {
        // Looked at between files, so a stop takes effect after the current one. It is a plain
        // Error, since the archive is not at fault.
        if (stop.stop_requested())
            throw Error("Unpacking was stopped");
        writeFileAtomically(folder / entry.name, contentOf(archive.get(), entry));
    }
}

} // namespace kestrel
