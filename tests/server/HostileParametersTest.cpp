/*
 * Sends every registered command with parameters of the wrong kind, size or sign, and checks after
 * each command that the player's record still holds. All commands share one realm, so whatever one
 * leaves behind is carried into the next.
 */
#include "server/features/Features.h"
#include "tests/server/TestRealm.h"

namespace kestrel::server {
namespace {

// Whether a command answers, refuses or fails on them is its own affair.
TEST(EveryCommand, LeavesASoundPlayerWhateverItsParameters) {
    TestRealm realm;
    realm.setUpHero(40, Quality::blue);
    realm.set("umid", 20);
    realm.set("vip", 8);
    realm.set("bag", 5);

    Commands commands;
    addAllCommands(commands);
    const Json values[] = {0, 1, -1, INT32_MAX, INT32_MIN, "", "1,1", nullptr};
    for (const std::string& name : commands.names()) {
        SCOPED_TRACE(name);
        for (const Json& value : values) {
            try {
                // Four copies of the value, so that a command with several parameters gets it in
                // each of the first four places.
                realm.server.ask(realm.account, name, Json::Array(4, value));
            } catch (const Error&) {
                // An Error counts as an answer; any other exception escapes and fails the test.
                continue;
            }
        }
        const Player player = realm.player();
        ASSERT_GE(std::min({player.ucoin, player.ug, player.s1, player.forgepoint, Whole{player.pvb}}), 0);
        // An item used up must be erased from the map; a count left at 0 fails here.
        for (const auto& [itemId, count] : player.items)
            ASSERT_GT(count, 0) << itemId;
        ASSERT_TRUE(realm.ask("login").succeeded());
    }
}

} // namespace
} // namespace kestrel::server
