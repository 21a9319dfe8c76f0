#include "core/Value.h"
#include "engine/base/Error.h"
#include "model/Ids.h"
#include "server/PracticeServer.h"
#include "server/game/Player.h"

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

// Older saved games kept each ladder's counts for the day and the day last paid in documents of their own.
TEST(SavedGames, TheLaddersCountsAndPaidDaysOfAnOlderSaveCarryOver) {
    const TemporaryFolder data;
    const ServerOptions options{.dataDir = data.path(), .cheapPasswordHashes = true};
    const VirtualClock clock;
    Player tester;
    {
        PracticeServer server(clock, options);
        server.set("tester", "ujob", JobId::warrior);
        server.set("tester", "ulv", 40);
        server.ask("tester", "getMail");
        tester = server.player("tester");
    }
    const Whole today = tester.today.day;
    const auto store = [&](std::string_view kind, const std::string& json) {
        runSql(
            data.path() / fileName,
            fmt::format("INSERT INTO documents VALUES ('{}', '{}', '{}')", kind, tester.uid, json).c_str());
    };
    const std::string countedToday = R"({{"day": {}, "document": {{"challenges": {}, "bought": {}}}}})";
    const std::string paidYesterday = fmt::format(R"({{"day": {}}})", today - 1);
    store("arenaDay", fmt::format(fmt::runtime(countedToday), today, 3, 0));
    store("arenaRankReward", paidYesterday);
    store("petWarDay", fmt::format(fmt::runtime(countedToday), today, 4, 2));
    store("petWarRankReward", paidYesterday);
    store("crossServerDay", fmt::format(fmt::runtime(countedToday), today, 5, 0));
    store("crossServerHonourPaid", paidYesterday);

    PracticeServer server(clock, options);
    const auto ask = [&server](const std::string& command) { return Value(server.ask("tester", command)); };
    EXPECT_EQ(ask("getPvp")[3]["times"].integer(), 2);
    EXPECT_EQ(ask("getPetWars")[3]["times"].integer(), 3);
    const Value crossServer = ask("getCbList")[3];
    EXPECT_EQ(crossServer["times"].integer(), 0);
    EXPECT_GT(crossServer["honor"].whole(), 0) << "yesterday's rank is paid";
    const auto rewardMails = [&ask] {
        std::vector<std::string> found;
        for (const Value& mail : ask("getMail")[2].list())
            for (const char* ladder : {"in the arena", "Mercenary War"})
                if (mail["mcontent"].text().find(ladder) != std::string::npos)
                    found.emplace_back(ladder);
        return found;
    };
    EXPECT_THAT(rewardMails(), testing::UnorderedElementsAre("in the arena", "Mercenary War"));
}

} // namespace
} // namespace kestrel::server
