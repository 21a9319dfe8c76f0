/*
 * Fills the file of saved games with letters that are no database, starts the server on it, and
 * checks that it explains itself, fails and leaves the file alone.
 */
#include "engine/base/Files.h"
#include "tests/processes/Process.h"

#include <gmock/gmock.h>

namespace kestrel {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(DamagedSaves, TheServerRefusesToStartAndSaysWhy) {
    const TemporaryFolder data;
    const Path file = data.path() / "practice.sqlite";
    const std::string spoilt(4096, 'x');
    writeFile(file, spoilt);

    // Its errors go to the same pipe as its output.
    Process server({"sh", "-c", R"(exec "$0" --port 0 --data-dir "$1" 2>&1)",
                    builtProgram("kestrelfall-server"), data.path()});
    // This must be an ASSERT: a server that did start could keep the wait() below from returning.
    ASSERT_THAT(server.readLine(),
                AllOf(HasSubstr("kestrelfall-server: Cannot use the saved games in " + file.string()),
                      HasSubstr("not a database"), HasSubstr("left as it is")));
    EXPECT_FALSE(server.wait());
    EXPECT_EQ(readFile(file), spoilt);
}

} // namespace
} // namespace kestrel
