#pragma once

#include "core/Value.h"
#include "model/battle/BattleProtocol.h"
#include "server/PracticeServer.h"
#include "server/game/CountryWeek.h"
#include "server/game/Wallet.h"

namespace kestrel::server {

inline const ConfigData& tables() {
    return Content::of(installedPackage(), "en").tables();
}

// A server with one hero, asked without a socket.
class TestRealm {
public:
    static constexpr auto account = "tester";

    explicit TestRealm(int job = JobId::warrior, std::uint64_t seed = 1)
        : server(clock, {.seed = seed, .cheapPasswordHashes = true}) {
        set("ujob", job);
    }

    template <class... Parameters>
    Value ask(const std::string& command, const Parameters&... parameters) {
        return Value(server.ask(account, command, {Json(parameters)...}));
    }

    // Read as the client reads it. Throws when the server starts no battle.
    template <class... Parameters>
    FightingData fight(const std::string& command, const Parameters&... parameters) {
        return BattleProtocol::analyse({ask(command, parameters...)}, tables());
    }

    void set(const std::string& key, Whole value) { server.set(account, key, value); }
    void setUpHero(int level, int quality) {
        set("ulv", level);
        set("gear", quality);
    }
    void setUpChampion() {
        setUpHero(ConfigData::getMaxLv(), Quality::orange);
        server.edit(account, [](Player& player) {
            for (auto& [eid, piece] : player.equips)
                piece.uplv = 30;
        });
    }
    // To that moment of the week on the server's clock: this week's, or next week's once it has passed.
    void jumpToNext(Weekday day, int hour, int minute = 0) {
        const Whole now = static_cast<Whole>(clock.wall());
        Whole moment = momentOf(weekOf(now), day, hour, minute);
        if (moment < now)
            moment = momentOf(weekOf(now) + 1, day, hour, minute);
        clock.jumpWall(static_cast<double>(moment - now));
    }
    Whole give(int templateId) { return server.giveEquipment(account, templateId); }
    Player player() { return server.player(account); }

    // Whether the command is turned down with a text, and leaves the player as it was.
    template <class... Parameters>
    testing::AssertionResult refuses(const std::string& command, const Parameters&... parameters) {
        const Json before = Archive::save(player());
        const Value reply = ask(command, parameters...);
        if (reply.status() != 0 || reply.message().empty())
            return testing::AssertionFailure() << command << " answered " << reply.dump();
        if (Archive::save(player()) != before)
            return testing::AssertionFailure() << command << " changed the player";
        return testing::AssertionSuccess();
    }

    VirtualClock clock;
    PracticeServer server;
};

} // namespace kestrel::server
