/*
 * Checks what the stores and the download folder do when a file, a folder or a service lets them
 * down. The key-value tests open the same file with a second store to see what reached the disk.
 * The last test needs a process of its own, because it changes the environment, sets an alarm and
 * exits.
 */
#include "engine/base/Error.h"
#include "engine/io/CredentialStore.h"
#include "engine/io/DownloadDir.h"
#include "engine/io/KeyValueStore.h"
#include "tests/engine/io/Loopback.h"

namespace kestrel {

namespace fs = std::filesystem;

TEST(KeyValueStore, ChangesSurviveARestart) {
    const TemporaryFolder data;
    const Path file = data.path() / "new/store.json";
    KeyValueStore store(file);
    store.set("name", "勇者\"\n");
    store.set("music", "1");
    store.erase("music");

    EXPECT_EQ(KeyValueStore(file).get("name"), "勇者\"\n");
    EXPECT_EQ(KeyValueStore(file).get("music"), "");
}

TEST(KeyValueStore, ADamagedFileIsSetAside) {
    const TemporaryFolder data;
    // An empty file, a cut-off object, an array and a value that is no string: one bad value
    // spoils the whole file, so even the good "a" is dropped.
    for (const char* damaged : {"", R"({"a": "b")", "[]", R"({"a": "b", "c": 1})"}) {
        writeFile(data.path() / "store.json", damaged);
        EXPECT_EQ(KeyValueStore(data.path() / "store.json").get("a"), "");
        // Each round has to replace the file which the round before set aside.
        EXPECT_EQ(readFile(data.path() / "store.json.damaged"), damaged);
    }
}

TEST(KeyValueStore, AChangeThatCannotBeWrittenIsNotMade) {
    const TemporaryFolder data;
    KeyValueStore store(data.path() / "blocked/store.json");
    // A file takes the folder's place only after the store was opened, so it is the write that
    // fails.
    writeFile(data.path() / "blocked", "");
    EXPECT_THROW(store.set("a", "b"), Error);
    EXPECT_EQ(store.get("a"), "");
}

TEST(DownloadDir, DeletingFollowsNoLink) {
    const TemporaryFolder data;
    const Path outside = data.path() / "outside";
    writeFile(outside / "precious", "");
    const Path downloads = createDownloadDir(data.path());

    fs::create_directory_symlink(outside, downloads / "link");
    deleteDownloadDir(downloads);
    // Now the download folder itself is a link. A trailing slash makes the system resolve a link,
    // so that form is tried first, and the plain one then has to remove the link.
    fs::create_directory_symlink(outside, downloads);
    deleteDownloadDir(downloads / "");
    deleteDownloadDir(downloads);

    EXPECT_TRUE(fs::exists(outside / "precious"));
    EXPECT_EQ(std::distance(fs::directory_iterator(data.path()), {}), 1);
}

namespace {

// Listens but never accepts: the kernel completes the connection, and the client waits for an
// answer that never comes.
[[noreturn]] void useASilentBus() {
    const loopback::Listener bus;
    bus.listen();
    setenv("DBUS_SESSION_BUS_ADDRESS", fmt::format("tcp:host=127.0.0.1,port={}", bus.port()).c_str(), 1);
    // Should anything hang, the signal ends the process, which the parent sees as a failed exit.
    alarm(static_cast<unsigned>(loopback::patience));

    auto store = makeSecretServiceStore("test");
    const bool unknownAtFirst = store->get("password").empty();
    store->set("password", "secret");
    const bool knownForThisRun = store->get("password") == "secret";
    // std::exit() does not destroy local objects, so the store is destroyed by hand to put its
    // clean-up to the test as well.
    store.reset();
    std::exit(unknownAtFirst && knownForThisRun ? 0 : 1);
}

} // namespace

TEST(SecretServiceDeathTest, AServiceThatNeverAnswersHangsNeitherTheGameNorItsExit) {
    // This style runs the child as a fresh process, not as a bare fork of one that may already
    // have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(useASilentBus(), testing::ExitedWithCode(0), "");
}

} // namespace kestrel
