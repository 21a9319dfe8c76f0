#include "tools/stress/Plays.h"

#include "contracts/GameUI.h"
#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "features/battle/Battle.h"
#include "features/battle/idle/BattlePage.h"
#include "features/battle/replay/ReplayContext.h"
#include "model/ConfigData.h"
#include "server/chat/ChatServer.h"
#include "tools/drive/InStep.h"
#include "tools/drive/Interception.h"
#include "tools/stress/IdSwaps.h"
#include "tools/stress/Journal.h"
#include "tools/stress/Journeys.h"
#include "tools/stress/Monkey.h"
#include "tools/stress/Network.h"
#include "tools/stress/Personas.h"
#include "tools/stress/Recovery.h"
#include "ui/Game.h"

namespace kestrel {
namespace {

DriverOptions optionsOf(std::uint64_t seed) {
    Random random(seed);
    return {.language = random.chance(0.7) ? "en" : "zh_TW",
            .size = {Stage::gameWidth, random.chance(0.5) ? Stage::lowestHeight : Stage::greatestHeight},
            .seed = seed};
}

void calm(Driver& player, Network& network) {
    network.lags = false;
    do
        player.settle();
    while (network.holdsReplies());
    network.hostile = false;
}

void requireNoError(Driver& player) {
    if (!player.errors().empty())
        throw Error("An error was reported: {}", player.errors().front());
}

// The standard library's refusal of an absurd size is caught and reported like any other error.
void requireNoRunawayAllocation(Driver& player) {
    for (const std::string& error : player.errors())
        for (const char* sign : {"bad_alloc", "bad_array_new_length", "max_size", "::_M_", "::reserve"})
            if (error.find(sign) != std::string::npos)
                throw Error("A reply decided how much is allocated: {}", error);
}

// What a gallery entry's script did to the server behind the client's back, or to the client alone for its
// picture: only a new login would bring them into step. Each such difference may stay as it was, or vanish
// when the client reloads that possession; the monkey's play must add none.
class InheritedDifferences {
public:
    void take(Driver& player) { surplus_ = surplusOverServer(player); }

    void check(Driver& player) {
        const Possessions now = surplusOverServer(player);
        const bool inherited = std::ranges::all_of(now, [this](const auto& each) {
            const auto found = surplus_.find(each.first);
            return found != surplus_.end() && found->second == each.second;
        });
        if (!inherited)
            throw Error("The client is out of step:\n{}", join(differencesFromServer(player), "\n"));
        surplus_ = now;
    }

private:
    Possessions surplus_;
};

void requireInStepWithServer(Driver& player, InheritedDifferences& inherited) {
    returnToMainPage(player);
    finishPausedSummon(player);
    awaitEndOfIdleBattle(player);
    player.game().contract<GameUI>().loadUinfo();
    player.settle();
    inherited.check(player);
}

// Whether the report is of a fight whose log names a skill without a row: that fight ends with an alert by
// design.
bool isUnknownSkillInFight(const std::string& report) {
    return report.find("cfg_skill has no row") != std::string::npos &&
           report.find("\nbattleData = ") != std::string::npos;
}

// The ids that are swapped in must stay unknown to every table that a record's ids name.
void requireUnknownIds(const ConfigData& cfg) {
    if (!cfg.cfgInited)
        return;
    for (const int id : unknownIds)
        if (cfg.cfg_item.contains(id) || cfg.cfg_equip.contains(id) || cfg.cfg_equip_prop.contains(id) ||
            cfg.cfg_gem.contains(id) || cfg.cfg_pet.contains(id) || cfg.cfg_pet_buff.contains(id) ||
            cfg.cfg_skill.contains(id) || cfg.cfg_chenghao.contains(id) || cfg.cfg_tz2.contains(id))
            throw Error("The game data has a row {}, which the swapped ids take for unknown", id);
    if (cfg.cfg_item.contains(unknownShopItem))
        throw Error("The game data has an item {}, which the shop's swapped goods take for unknown",
                    unknownShopItem);
}

// Errors that come before the first mutated reply are those of a script or journey, for its own ends.
class ErrorWatch {
public:
    void watch(Network& network, Driver& player) {
        network.mutating = [this, &player] {
            if (!first_)
                first_ = player.errors().size();
        };
    }

    // Under swapped ids, no error may be reported.
    void check(Driver& player, Spoiling spoiling) const {
        requireNoRunawayAllocation(player);
        if (spoiling != Spoiling::ids)
            return;
        requireUnknownIds(player.game().cfg);
        if (!first_)
            return;
        const std::vector<std::string>& errors = player.errors();
        for (auto error = errors.begin() + std::ptrdiff_t(*first_); error != errors.end(); ++error)
            if (!isUnknownSkillInFight(*error))
                throw Error("An error was reported: {}", *error);
    }

private:
    std::optional<std::size_t> first_;
};

// Takes back whatever a gallery entry or a journey did to the server for its own ends.
void reopenServer(Driver& player) {
    player.server().comeBack();
    player.server().releaseReplies();
    player.server().answerHonestly();
    player.setAwaitsReplies(true);
}

// Many journeys pause it, and some make its fights endless.
void resumeIdleLoop(Game& game) {
    const bool wasPaused = std::exchange(replayContextOf(game)->debug, {}).DISABLE_PVE;
    if (BattlePage* page = game.screens.find<BattlePage>(); page && wasPaused)
        page->loop().startNextBattle();
}

// Whether it ran to its end.
bool unlessAmbushed(const Callback& part) try {
    part();
    return true;
} catch (const Ambushed&) {
    return false;
}

void sufferAndRecover(Driver& player, Network& network, Monkey& monkey, int steps) {
    network.lags = true;
    for (int step = 0; step < steps; ++step)
        monkey.step();
    calm(player, network);
    returnToMainPage(player);
    awaitNextIdleBattle(player);
}

// Never returns to the journey, which relies on honest replies. Nor does it unwind it: the client may still
// refer to the journey's variables.
[[noreturn]] void takeOverJourney(Driver& player, Network& network, const ErrorWatch& errors,
                                  std::uint64_t seed, int steps) try {
    reopenServer(player);
    resumeIdleLoop(player.game());
    Monkey monkey(player, seed);
    sufferAndRecover(player, network, monkey, steps);
    errors.check(player, network.spoiling);
    std::_Exit(EXIT_SUCCESS);
} catch (const std::exception& error) {
    journal::fail(error.what());
}

// Checks after every so many steps, and whenever the monkey has stayed out of the game for long, that the
// client's inventory is the server's.
void playMonkeyOn(Driver& player, Network& network, std::uint64_t seed, int steps,
                  InheritedDifferences inherited = {}) {
    constexpr int stepsBetweenChecks = 250;
    constexpr int mostStepsOutside = 25;
    Monkey monkey(player, seed);
    int stepsOutside = 0;
    for (int step = 1; step <= steps; ++step) {
        network.lags = true;
        monkey.step();
        stepsOutside = player.game().contract<GameUI>().inGame() ? 0 : stepsOutside + 1;
        if (step % stepsBetweenChecks == 0 || step == steps || stepsOutside > mostStepsOutside) {
            calm(player, network);
            requireInStepWithServer(player, inherited);
        }
        requireNoError(player);
    }
}

} // namespace

void playMonkey(std::uint64_t seed, int steps) {
    const Persona persona = personaOf(seed);
    Network network(seed);
    DriverOptions options = network.connect(optionsOf(seed));
    options.skipsTutorial = persona != Persona::newcomer;
    Driver player(options);
    logInAs(persona, seed, player);
    playMonkeyOn(player, network, seed, steps);
}

void playMonkeyFrom(const Gallery::Entry& entry, std::uint64_t seed, int steps) {
    Network network(seed);
    Driver player(network.connect(optionsOf(seed)));
    entry.script(player);
    reopenServer(player);
    resumeIdleLoop(player.game());
    player.server().chat().greetAll();
    player.errors().clear();
    calm(player, network);
    settleCreditsWhereItStands(player);
    InheritedDifferences inherited;
    inherited.take(player);
    playMonkeyOn(player, network, seed, steps, inherited);
}

void playHostile(const Gallery::Entry& entry, std::uint64_t seed, int steps, const std::string& ambush,
                 Spoiling spoiling) {
    Network network(seed);
    network.ambush = ambush;
    network.spoiling = spoiling;
    Driver player(network.connect(optionsOf(seed)));
    ErrorWatch errors;
    errors.watch(network, player);
    Monkey monkey(player, seed);
    const auto playOn = [&] {
        // After an ambush it is that reply's consequences that are of interest.
        network.hostile = ambush.empty() || !network.ambush.empty();
        sufferAndRecover(player, network, monkey, steps);
    };

    // A script relies on honest replies, so it never goes on after a mutated one.
    network.interrupts = true;
    unlessAmbushed([&] { entry.script(player); });
    reopenServer(player);
    // So that the chat has messages of others to spoil. Not sooner: its notice covers what a script taps.
    player.server().chat().greetAll();
    if (!unlessAmbushed(playOn))
        playOn();
    errors.check(player, spoiling);
}

void playJourney(const std::string& name, std::uint64_t seed, int steps, const std::string& ambush,
                 Spoiling spoiling) {
    std::deque<Network> networks;
    // Only the network of the ambush mutates anything.
    ErrorWatch errors;
    bool awaitsAmbush = !ambush.empty();
    const Lifetime lifetime;
    const auto intercept = [&](Driver& player, DriverOptions& options) {
        // A journey is no monkey's step: a week of its game time may take minutes, but never one frame.
        player.frameEnded.connect(lifetime, [] { journal::renewAllowance(); });
        // The way back to the main page leads through the practice server and the desktop's login.
        if (options.wrapHttp || !options.app.serverListUrl.empty() || options.app.platform.bridge)
            return;
        Network& network = networks.emplace_back(seed);
        network.ambush = ambush;
        network.spoiling = spoiling;
        errors.watch(network, player);
        options = network.connect(std::move(options));
        player.frameEnded.connect(lifetime, [&] {
            if (network.ambush.empty() && std::exchange(awaitsAmbush, false))
                takeOverJourney(player, network, errors, seed, steps);
        });
    };
    DriverInterceptor before = std::exchange(driverInterceptor(), intercept);
    runJourney(name);
    driverInterceptor() = std::move(before);
}

} // namespace kestrel
