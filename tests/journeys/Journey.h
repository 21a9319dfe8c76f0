#pragma once

// What every journey includes: the fixture, and the ways to arrange a character and the server's answers.

#include "engine/Engine.h"
#include "server/game/Player.h"
#include "tools/drive/Driver.h"
#include "ui/Toolkit.h"

#include <gmock/gmock.h>

#include <set>
#include <tuple>

namespace kestrel {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

struct FailingStep;

class Journey : public testing::Test {
protected:
    Journey() = default;
    // For a player on a phone, or with a window of another size.
    explicit Journey(DriverOptions options) : player(std::move(options)) {}

    Game& game() { return player.game(); }
    User& user() { return game().user; }
    // The character as the server has it.
    server::Player stored() { return player.server().player(player.account()); }
    void tapAll(const std::vector<std::string>& paths);
    // A step that taps them.
    std::function<void()> tapping(std::vector<std::string> paths);

    // Refused, then lost, the step changes nothing: the refusal is toasted and the lost network alerted, and
    // after each try, once the alert is closed, `unchanged` holds and the client is in step with the server.
    void expectRefusedThenLostChangeNothing(const FailingStep& step, const std::function<void()>& unchanged);

    Driver player;
};

// The character. Its other values are set with Driver::set.

// Logs in as a warrior with an empty bag, who fights no idle battles.
void enterAtLevel(Driver& player, int level, const std::string& name = "Ash");
// From now on no loot arrives unasked. Also before the login.
void pauseIdleLoop(Driver& player);

constexpr int equipKind(int etype, int level, int star, int job = JobId::warrior) {
    return job * 10000 + etype * 1000 + level / 5 * 10 + star;
}
// A piece of that template, and its id. Before the login Ash owns it; after it, it drops as loot.
Whole give(Driver& player, int ceid, const std::function<void(EquipRecord&)>& change = {});

// The server

// The next such command is not run. It gets this payload, or the refusal.
void answerNext(Driver& player, const std::string& command, const std::string& payload);
inline constexpr auto refusal = "Not today";
void refuseNext(Driver& player, const std::string& command);
// What the alert says while the server is down.
inline constexpr auto unreachableServer = "The server could not be reached";

// A step of the player whose command fails, tried twice: refused, then with the network lost.
struct FailingStep {
    // Refused the first time.
    std::string command;
    // Opens what the step needs, before each try.
    std::function<void()> before = [] {};
    // The taps that send the command.
    std::function<void()> press;
    // Leaves what the step opened, after each try has been checked.
    std::function<void()> after = [] {};
    // What the refusal toasts, where the view words it itself.
    std::string refusalShown = refusal;
};

// The client's gold, diamonds, experience, items and pieces are the server's.
void expectInStepWithServer(Driver& player);

// What a figure shows: a picture, and where in it.
using ShownFrame = std::tuple<const void*, float, float>;
// The frames that the pictures inside the widget show during that time, looked at every tenth of a second.
std::set<ShownFrame> framesShownWithin(Driver& player, std::string_view path, double seconds);

} // namespace kestrel
