#pragma once

#include "engine/base/Files.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

namespace kestrel::server {

// One SQLite table of texts by kind and key. What is committed survives a kill of the process.
class Database {
public:
    // An empty folder name keeps everything in memory. Throws when the file is not a sound database of ours.
    explicit Database(const Path& folder);

    void begin();
    void commit();
    void rollBack() noexcept;

    std::optional<std::string> read(std::string_view kind, std::string_view key);
    void write(std::string_view kind, std::string_view key, std::string_view text);
    void erase(std::string_view kind, std::string_view key);
    // In order, and at most `most` of them.
    std::vector<std::string> keys(std::string_view kind, std::string_view prefix, std::size_t most);

private:
    void checkSoundness();
    // The first column of every row.
    std::vector<std::string> run(const char* sql, std::initializer_list<std::string_view> arguments = {});

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

} // namespace kestrel::server
