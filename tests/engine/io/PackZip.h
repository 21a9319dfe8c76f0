/*
 * Builds a zip archive from entries in memory with libzip and returns its bytes, by way of a file
 * in a temporary folder.
 */
#pragma once

#include "engine/base/Files.h"

#include <zip.h>

#include <sys/stat.h>
#include <vector>

namespace kestrel {

struct Packed {
    std::string name;
    std::string content;
    zip_uint32_t mode = S_IFREG | 0755;
};

// The bytes of an archive.
inline std::string packZip(const std::vector<Packed>& entries) {
    const TemporaryFolder folder;
    const Path file = folder.path() / "package.zip";
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    for (const Packed& entry : entries) {
        // libzip reads the buffer only in zip_close(), so the entries must live until then; the
        // final 0 leaves the memory with the caller.
        zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        const auto index = zip_file_add(archive, entry.name.c_str(), source, 0);
        // Unix modes sit in the upper 16 bits of the attributes.
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, entry.mode << 16);
        // Content of up to 100 bytes stays verbatim in the archive, where a test can find and
        // patch it.
        zip_set_file_compression(archive, index, entry.content.size() > 100 ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                 0);
    }
    zip_close(archive);
    return readFile(file);
}

} // namespace kestrel
