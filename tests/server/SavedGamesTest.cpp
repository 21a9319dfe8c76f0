#include "engine/base/Error.h"
#include "server/PracticeServer.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

namespace kestrel::server {
namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr auto fileName = "practice.sqlite";
constexpr std::size_t pageSize = 4096;
constexpr int accounts = 40;

void runSql(const Path& file, const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    const int result = sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
    sqlite3_close(database);
    if (result != SQLITE_OK)
        throw Error("Cannot run {}", sql);
}

// Spoils the first bytes of every page but the first, which holds the list of tables.
void spoilPages(const Path& file) {
    std::string bytes = readFile(file);
    for (std::size_t page = pageSize; page < bytes.size(); page += pageSize)
        bytes.replace(page, 8, 8, '\xff');
    writeFile(file, bytes);
}

std::string refusal(const ServerOptions& options) {
    const VirtualClock clock;
    try {
        PracticeServer server(clock, options);
    } catch (const Error& refused) {
        return refused.what();
    }
    return "";
}

TEST(SavedGames, ADamagedOrForeignFileIsRefusedAndLeftAsItIs) {
    const std::vector<std::tuple<std::string, std::function<void(const Path&)>, std::string>> damages{
        {"spoilt pages", spoilPages, "damaged"},
        {"not a database", [](const Path& file) { writeFile(file, std::string(pageSize, 'x')); },
         "not a database"},
        {"another program's tables",
         [](const Path& file) { runSql(file, "CREATE TABLE scores (name TEXT, points INTEGER)"); }, "scores"},
        {"other columns",
         [](const Path& file) { runSql(file, "DROP TABLE documents; CREATE TABLE documents (kind, key)"); },
         "other columns"},
    };
    for (const auto& [name, damage, told] : damages) {
        SCOPED_TRACE(name);
        const TemporaryFolder data;
        const ServerOptions options{.dataDir = data.path(), .cheapPasswordHashes = true};
        {
            const VirtualClock clock;
            PracticeServer server(clock, options);
            for (int account = 0; account < accounts; ++account)
                server.set(fmt::format("player{}", account), "ulv", 30);
        }
        const Path file = data.path() / fileName;
        damage(file);
        const std::string damaged = readFile(file);

        EXPECT_THAT(refusal(options), AllOf(HasSubstr(file.string()), HasSubstr(told)));
        EXPECT_EQ(readFile(file), damaged);
    }
}

} // namespace
} // namespace kestrel::server
