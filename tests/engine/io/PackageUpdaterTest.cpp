/*
 * Runs PackageUpdater with a real HTTP client against a loopback server, a real folder and a
 * store. update() carries one attempt through to its report and returns the outcome; the tests
 * then look at the files, the stored version and that outcome. answerWith() changes the server's
 * two replies between runs. A run that fails has to leave the state which the fixture's
 * constructor made.
 */
#include "engine/io/PackageUpdater.h"

#include "engine/io/DownloadDir.h"
#include "engine/io/KeyValueStore.h"
#include "tests/engine/io/Loopback.h"
#include "tests/engine/io/PackZip.h"

#include <mutex>

namespace kestrel {

namespace fs = std::filesystem;

namespace {

// A harmless file comes first, so that a refused archive could have left something behind.
std::string zipOf(std::vector<Packed> entries) {
    entries.insert(entries.begin(), {"res/a.txt", "new"});
    return packZip(entries);
}

// The search resumes behind the inserted text, so it ends even if that contains the pattern. The
// archive tests replace text by text of equal length, which keeps the offsets inside the zip
// valid.
std::string replaced(std::string bytes, std::string_view from, std::string_view to) {
    for (std::size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size()))
        bytes.replace(at, from.size(), to);
    return bytes;
}

class PackageUpdaterTest : public testing::Test {
protected:
    PackageUpdaterTest() {
        writeFile(downloads / "res/a.txt", "old");
        writeFile(downloads / "res/kept.txt", "kept");
        store.set(PackageUpdater::versionKey, "1.2.1");
    }

    void create() {
        // Success and failure both end here, success as nullopt. The reset comes last because it
        // destroys the updater from within its own report, and the running closure may go with it.
        const auto finish = [this](std::optional<UpdateError> error) {
            outcomes.push_back(error);
            EXPECT_NE(updater->log().dump(), "[]");
            updater.reset();
        };
        updater.emplace(*http, store, settings,
                        PackageUpdater::Reports{[this](int percent) { progress = percent; },
                                                [finish] { finish(std::nullopt); }, finish});
    }

    // Nothing for a success.
    std::optional<UpdateError> update() {
        outcomes.clear();
        create();
        updater->start();
        // A poll that handles the version's reply can start the package's request, so a single
        // wait would not be enough.
        while (http->busy() && http->waitUntilIdle(loopback::patience))
            http->poll();
        // A run has to report exactly once; with no report at all, at() throws instead of reading
        // past the end.
        EXPECT_EQ(outcomes.size(), 1U);
        return outcomes.at(0);
    }

    // Lists everything under the data folder, not only the downloads, so that an escaped entry or
    // a staged leftover shows up as an extra name. The set sorts the names, which gives
    // ElementsAre a fixed order.
    void expectOldState() {
        std::set<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(data.path()))
            if (!entry.is_directory())
                files.insert(entry.path().lexically_relative(data.path()));
        EXPECT_THAT(files, testing::ElementsAre("downloads/res/a.txt", "downloads/res/kept.txt"));
        EXPECT_EQ(readFile(downloads / "res/a.txt"), "old");
        EXPECT_EQ(store.get(PackageUpdater::versionKey), "1.2.1");
    }

    // The order of these members matters: downloads lies inside data, the server's handler uses
    // the lock and both replies, and settings takes its URLs from the server. Destruction runs
    // backwards, so the updater and the client go before the server.
    TemporaryFolder data;
    Path downloads = createDownloadDir(data.path());
    KeyValueStore store;
    // The server's thread reads the replies.
    void answerWith(std::string version, std::string package) {
        const std::lock_guard lock(repliesLock);
        versionReply = std::move(version);
        packageReply = std::move(package);
    }

    std::mutex repliesLock;
    std::string versionReply = loopback::reply("1.2.3\r\n");
    std::string packageReply = loopback::reply(zipOf({{"res/", "", S_IFDIR}, {"res/new/empty.txt", ""}}));
    loopback::HttpServer server{[this](const auto& request) {
        const std::lock_guard lock(repliesLock);
        return request.path == "/version" ? versionReply : packageReply;
    }};
    std::unique_ptr<HttpClient> http = makeHttpClient();
    // The limits are small so that short archives can break them one at a time: 9000 equal
    // characters deflate to far less than packedBytes and stay below fileBytes.
    PackageUpdater::Settings settings{
        .packageUrl = server.url("/package"),
        .versionUrl = server.url("/version"),
        .downloadDir = downloads,
        .limits = {.packedBytes = 5000, .unpackedBytes = 15'000, .fileBytes = 10'000, .entries = 4}};
    std::optional<PackageUpdater> updater;
    std::vector<std::optional<UpdateError>> outcomes;
    int progress = 0;
};

} // namespace

TEST_F(PackageUpdaterTest, LaysAPackageOverTheDownloadsOnce) {
    EXPECT_EQ(update(), std::nullopt);
    EXPECT_EQ(progress, 100);
    EXPECT_EQ(readFile(downloads / "res/a.txt"), "new");
    EXPECT_EQ(readFile(downloads / "res/kept.txt"), "kept");
    EXPECT_EQ(readFile(downloads / "res/new/empty.txt"), "");
    // packZip() marks files as 0755 by default, yet the executable bit must not reach the disk.
    EXPECT_EQ(fs::status(downloads / "res/a.txt").permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_FALSE(fs::exists(stagingDir(downloads)));
    // The reply ended in a line break, which must not get into the stored version.
    EXPECT_EQ(store.get(PackageUpdater::versionKey), "1.2.3");
    EXPECT_EQ(store.get(PackageUpdater::downloadedKey), "");

    EXPECT_EQ(update(), UpdateError::noNewVersion);
    settings.packageUrl = "";
    EXPECT_EQ(update(), UpdateError::noNewVersion);
    // The first run asks for the version and the package, the second for the version alone, and
    // the third, without a package URL, for nothing: 2 + 1 + 0.
    EXPECT_EQ(server.requests, 3);
}

TEST_F(PackageUpdaterTest, AHostileArchiveChangesNothing) {
    const std::string large(9000, 'x');
    // With res/a.txt in front, the limits break at 11,000 bytes for one file (10,000 allowed),
    // 18,000 in sum (15,000) and five entries (4). Zip keeps sizes little-endian: 9000 is 0x2328,
    // stored as 28 23 00 00, and the patch makes it 28 00 00 00, which is 40. The explicit length
    // 4 keeps the zeros in the string_view.
    const std::pair<const char*, std::string> archives[] = {
        {"not an archive", "<html>"},
        {"no bytes", ""},
        {"cut short", zipOf({}).substr(0, 60)},
        {"wrong checksum", replaced(zipOf({{"b", "intact"}}), "intact", "broken")},
        {"parent folder", zipOf({{"res/../../escaped", "x"}})},
        {"backslashes", zipOf({{"..\\escaped", "x"}})},
        {"absolute", zipOf({{data.path() / "escaped", "x"}})},
        {"link", zipOf({{"link", data.path(), S_IFLNK | 0777}, {"link/escaped", "x"}})},
        {"one huge file", zipOf({{"b", large + large.substr(0, 2000)}})},
        {"huge in sum", zipOf({{"b", large}, {"c", large}})},
        {"too many files", zipOf({{"b"}, {"c"}, {"d"}, {"e"}})},
        {"9000 bytes declared as 40",
         replaced(zipOf({{"b", large}}), {"\x28\x23\0\0", 4}, {"\x28\0\0\0", 4})},
    };
    for (const auto& [fault, archive] : archives) {
        SCOPED_TRACE(fault);
        answerWith(versionReply, loopback::reply(archive));
        EXPECT_EQ(update(), UpdateError::unpack);
        expectOldState();
    }

    // This archive is sound, but it needs a folder where the downloads have the file res/kept.txt,
    // so the error is createFile and not unpack.
    answerWith(versionReply, loopback::reply(zipOf({{"res/kept.txt/inside", "x"}})));
    EXPECT_EQ(update(), UpdateError::createFile);
    expectOldState();
}

TEST_F(PackageUpdaterTest, AFailedDownloadChangesNothing) {
    // The strings are copied up front, since answerWith() overwrites the members. An empty reply
    // makes the server hang up, the hotspot page arrives with status 200 and must be refused for
    // its text, and 5001 bytes are one more than packedBytes allows.
    const std::pair<std::string, std::string> replies[] = {
        {"", packageReply},
        {loopback::reply("1.2.3", 404), packageReply},
        {loopback::reply("<p>Sign in to use this hotspot</p>"), packageReply},
        {versionReply, ""},
        {versionReply, loopback::reply(zipOf({}), 503)},
        {versionReply, loopback::reply(std::string(5001, 'x'))},
    };
    for (const auto& pair : replies) {
        answerWith(pair.first, pair.second);
        EXPECT_EQ(update(), UpdateError::network);
        expectOldState();
    }
}

TEST_F(PackageUpdaterTest, ARunKilledBeforeTheExchangeCountsForNothing) {
    create();
    updater->start();
    // The first wait brings the version, the poll asks for the package, and the second wait brings
    // that. Without another poll the package is staged but not yet exchanged.
    http->waitUntilIdle(loopback::patience);
    http->poll();
    http->waitUntilIdle(loopback::patience);
    ASSERT_EQ(readFile(stagingDir(downloads) / "res/a.txt"), "new");
    updater.reset();
    // The finished request now finds its updater gone, which must do no harm.
    http->poll();
    store.set(PackageUpdater::downloadedKey, "1.2.3");

    // Construction alone has to discard the staged files and keep version 1.2.1, although the
    // store names 1.2.3 as downloaded.
    create();
    expectOldState();
    EXPECT_EQ(update(), std::nullopt);
}

TEST_F(PackageUpdaterTest, ARunKilledAfterTheExchangeCountsInFull) {
    update();
    // Puts the keys back to where they stand between the exchange and the recording of the
    // version. The files are already new and nothing is staged, so the constructor has to complete
    // the record without a download.
    store.set(PackageUpdater::versionKey, "1.2.1");
    store.set(PackageUpdater::downloadedKey, "1.2.3");

    create();
    EXPECT_EQ(store.get(PackageUpdater::versionKey), "1.2.3");
}

} // namespace kestrel
