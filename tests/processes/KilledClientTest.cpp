/*
 * Kills storage work at its first system call, then at its second, and so on until a run gets
 * through, and checks after each kill what a new start finds on disk. One test does this to
 * settings, the other to a package update, where Offer answers the requests and Launch holds the
 * objects of one start. The work runs in a forked copy, so objects in this process do not see its
 * changes, and the state must be read through new ones.
 */
#include "engine/io/DownloadDir.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/PackageUpdater.h"
#include "tests/engine/io/PackZip.h"
#include "tests/processes/Process.h"

namespace kestrel {
namespace {

namespace fs = std::filesystem;

using testing::AnyOf;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(KilledClient, KeepsEverySettingThatItHadStored) {
    const std::string longText(100'000, 'x');
    std::set<std::string> outcomes;
    for (int call = 1, killed = true; killed; ++call) {
        SCOPED_TRACE(call);
        const TemporaryFolder data;
        const Path file = data.path() / "settings.json";
        KeyValueStore(file).set("old", longText);

        killed = killAtSystemCall(call, [&] {
            KeyValueStore store(file);
            store.set("step", "1");
            // The directory outlives the kill and proves that the first set() had returned. From
            // then on "1" must be found, or "2" if the second set() got far enough.
            fs::create_directory(data.path() / "confirmed");
            store.set("step", "2");
        });

        const KeyValueStore store(file);
        // Comparing inside ASSERT_TRUE keeps 100,000 letters out of a failure's message.
        ASSERT_TRUE(store.get("old") == longText);
        if (fs::exists(data.path() / "confirmed")) {
            ASSERT_THAT(store.get("step"), AnyOf("1", "2"));
        }
        outcomes.insert(store.get("step"));
    }
    // All three must turn up, which shows that kills fell before, between and after the two
    // changes.
    EXPECT_THAT(outcomes, ElementsAre("", "1", "2"));
}

// Offers version 2, at once and on the caller's thread.
class Offer final : public HttpClient {
public:
    void send(HttpRequest request, Completion completion) override {
        HttpResult result{.status = 200, .body = request.url == "version" ? "2" : archive_};
        if (request.digest)
            request.digest(result);
        completion(result);
    }
    void poll() override {}
    bool busy() const override { return false; }
    bool waitUntilIdle(double) override { return true; }
    void dropPending() override {}
    void setWakeUp(Callback) override {}

private:
    // "kept" is not in the archive, so an update must carry it over from the installed package.
    std::string archive_ = packZip({{"changed", "new"}, {"added", "new"}});
};

// A start of the client, as far as packages go.
struct Launch {
    // The installed version, and what its files hold.
    std::string installed() const {
        std::string state = store.get(PackageUpdater::versionKey);
        for (const char* name : {"kept", "changed", "added"})
            state += " " + (fs::exists(downloads / name) ? readFile(downloads / name) : "-");
        return state;
    }

    // The members are initialised in this order, and later ones use earlier ones: updater needs
    // store and downloads, and both need data.
    Offer& offer;
    Path data;
    Path downloads = createDownloadDir(data);
    KeyValueStore store{data / "settings.json"};
    PackageUpdater updater{offer, store, {"package", "version", downloads}, {}};
};

TEST(KilledClient, HasTheOldPackageOrTheNewOneAndFinishesAtItsNextStart) {
    constexpr auto before = "1 old old -";
    constexpr auto after = "2 old new new";
    Offer offer;
    // A kill that lands on another thread's call may leave the old package after a later call number too:
    // what counts is that none leaves anything but the one or the other.
    std::set<std::string> outcomes;
    for (int call = 1, killed = true; killed; ++call) {
        SCOPED_TRACE(call);
        const TemporaryFolder data;
        Launch first{offer, data.path()};
        writeFile(first.downloads / "kept", "old");
        writeFile(first.downloads / "changed", "old");
        first.store.set(PackageUpdater::versionKey, "1");

        killed = killAtSystemCall(call, [&] { first.updater.start(); });

        Launch next{offer, data.path()};
        // Read before start(), which would finish the update and hide what the kill had left.
        outcomes.insert(next.installed());
        next.updater.start();
        ASSERT_EQ(next.installed(), after);
        ASSERT_FALSE(fs::exists(stagingDir(next.downloads)));
    }
    EXPECT_THAT(outcomes, UnorderedElementsAre(before, after));
}

} // namespace
} // namespace kestrel
