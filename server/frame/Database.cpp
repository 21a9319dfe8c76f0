/*
 * Keeps all saved games as JSON texts in one SQLite table. Opening first checks that the file is
 * intact and holds nothing but that table, and only then changes it. Every statement except the
 * rollback goes through run(), which binds the arguments, collects the first column and throws on
 * failure. The caller brackets its reads and writes with begin() and commit() or rollBack().
 */
#include "server/frame/Database.h"

#include "engine/base/Error.h"

#include <sqlite3.h>

namespace kestrel::server {
namespace {

constexpr int busyMilliseconds = 5000;
constexpr auto healthy = "ok";
constexpr int mostProblemsTold = 3;
constexpr auto documentsTable = "documents";
// The columns of the table of documents, in order.
const std::vector<std::string> documentColumns{"kind", "key", "json"};

// The least text above all that begin with the prefix; none when every text above it begins so.
std::optional<std::string> pastPrefix(std::string prefix) {
    // A last byte of 255 cannot be raised, so it is dropped and the one before it is raised: "ab"
    // gives "ac", and "a" followed by 255 gives "b".
    while (!prefix.empty() && static_cast<unsigned char>(prefix.back()) == UINT8_MAX)
        prefix.pop_back();
    if (prefix.empty())
        return std::nullopt;
    ++prefix.back();
    return prefix;
}

std::string fileIn(const Path& folder) {
    if (folder.empty())
        return ":memory:";
    std::filesystem::create_directories(folder);
    return std::filesystem::absolute(folder) / "practice.sqlite";
}

} // namespace

Database::Database(const Path& folder) : connection_(nullptr, sqlite3_close) {
    const std::string file = fileIn(folder);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite may hand out a connection even when opening fails, and it must be closed as well, so
    // it gets its owner before the result is checked.
    connection_.reset(opened);
    if (result != SQLITE_OK)
        throw Error("Cannot open {}: {}", file, sqlite3_errstr(result));

    // A statement that meets another connection's lock waits this long before it fails.
    sqlite3_busy_timeout(opened, busyMilliseconds);
    try {
        // Has to precede the journal mode, which already writes to the file.
        checkSoundness();
        run("PRAGMA journal_mode = WAL");
        // With a write-ahead log, a power cut may then lose the latest commits but does not damage
        // the file; a kill of the process loses none.
        run("PRAGMA synchronous = NORMAL");
        run("CREATE TABLE IF NOT EXISTS documents (kind TEXT, key TEXT, json TEXT, PRIMARY KEY (kind, key))");
    } catch (const std::exception& fault) {
        throw Error("Cannot use the saved games in {}: {}. The file is left as it is: move it aside to start "
                    "afresh, or put back a copy",
                    file, fault.what());
    }
}

// Before anything is written, and better found now than as a failure of every command later.
void Database::checkSoundness() {
    // A sound database answers with the single row "ok", otherwise with one row per problem.
    const auto problems = run(fmt::format("PRAGMA integrity_check({})", mostProblemsTold).c_str());
    if (problems != std::vector<std::string>{healthy})
        throw Error("the database is damaged ({})", fmt::join(problems, "; "));
    // SQLite's own tables do not count. The underscore is escaped because LIKE takes a bare one
    // for any character.
    const auto tables =
        run("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    // A new file has no tables yet; the constructor creates ours next.
    if (tables.empty())
        return;
    if (tables != std::vector<std::string>{documentsTable})
        throw Error("it holds other tables than the saved games ({})", fmt::join(tables, ", "));
    if (run("SELECT name FROM pragma_table_info('documents') ORDER BY cid") != documentColumns)
        throw Error("its table of documents has other columns");
}

void Database::begin() {
    // Takes the write lock at once, so a transaction cannot read first and then find that it may
    // not write.
    run("BEGIN IMMEDIATE");
}

void Database::commit() {
    run("COMMIT");
}

void Database::rollBack() noexcept {
    // Does not use run(), which throws. A failure, such as having no open transaction, is ignored.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

std::optional<std::string> Database::read(std::string_view kind, std::string_view key) {
    auto rows = run("SELECT json FROM documents WHERE kind = ? AND key = ?", {kind, key});
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

void Database::write(std::string_view kind, std::string_view key, std::string_view text) {
    run("REPLACE INTO documents VALUES (?, ?, ?)", {kind, key, text});
}

void Database::erase(std::string_view kind, std::string_view key) {
    run("DELETE FROM documents WHERE kind = ? AND key = ?", {kind, key});
}

// A range of keys, which the primary key's index finds without reading the others.
std::vector<std::string> Database::keys(std::string_view kind, std::string_view prefix, std::size_t most) {
    // SQLite reads a negative limit as none. Arguments are bound as text, hence the casts in the
    // queries.
    const std::string limit = most > INT64_MAX ? "-1" : std::to_string(most);
    if (const auto past = pastPrefix(std::string(prefix)))
        return run("SELECT key FROM documents WHERE kind = ? AND key >= ? AND key < ? ORDER BY key "
                   "LIMIT CAST(? AS INTEGER)",
                   {kind, prefix, *past, limit});
    return run("SELECT key FROM documents WHERE kind = ? AND key >= ? ORDER BY key LIMIT CAST(? AS INTEGER)",
               {kind, prefix, limit});
}

std::vector<std::string> Database::run(const char* sql, std::initializer_list<std::string_view> arguments) {
    const auto failure = [&] { return Error("Database: {}", sqlite3_errmsg(connection_.get())); };

    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
        throw failure();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int position = 0;
    // A null pointer would bind NULL, which equals nothing, so an empty text gets a real pointer.
    // SQLite does not copy the texts; they must outlive the stepping, and as arguments of this
    // call they do.
    for (const std::string_view text : arguments)
        sqlite3_bind_text64(statement, ++position, text.empty() ? "" : text.data(), text.size(),
                            SQLITE_STATIC, SQLITE_UTF8);

    std::vector<std::string> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // The byte count, unlike the terminator, keeps zeros inside a text.
        rows.emplace_back(text ? text : "", sqlite3_column_bytes(statement, 0));
    }
    if (result != SQLITE_DONE)
        throw failure();
    return rows;
}

} // namespace kestrel::server
