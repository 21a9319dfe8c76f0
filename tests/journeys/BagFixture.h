/*
 * Sets up a logged-in warrior with a known bag and reads back what the bag's widgets show. set()
 * and give() write to the player stored on the server, enter() logs in and opens the bag, and
 * cell(), row() and listed() translate between piece ids and widget names.
 */
#pragma once

#include "contracts/bag.h"
#include "features/battle/Battle.h"
#include "features/battle/replay/ReplayContext.h"
#include "server/game/Player.h"
#include "tests/journeys/Journey.h"

namespace kestrel {

// A warrior of level 30 who owns only what a test gives him before enter().
class BagFixture : public testing::Test {
protected:
    static constexpr auto account = "Ash";
    using Change = std::function<void(EquipRecord&)>;

    BagFixture() {
        set("ujob", JobId::warrior);
        set("ulv", 30);
        player.server().edit(account, [](server::Player& stored) { stored.equips.clear(); });
    }

    // Packs the arguments into decimal places, so job 1, type 2, level 30 and star 4 give 10000 +
    // 2000 + 60 + 4 = 12064. The division drops remainders: level 33 gives the same id as level
    // 30.
    static constexpr int kind(int etype, int level, int star, int job = JobId::warrior) {
        return job * 10000 + etype * 1000 + level / 5 * 10 + star;
    }
    static constexpr int sword(int level, int star) { return kind(EquipType::weapon, level, star); }
    static void lock(EquipRecord& piece) { piece.islock = true; }
    static void putOn(EquipRecord& piece) { piece.euser = 1; }
    static void enchant(EquipRecord& piece) {
        piece.advp = Props::DMG_INC_RATE;
        piece.advlv = 1;
    }

    void set(const std::string& key, Whole value) { player.server().set(account, key, value); }

    // The change needs a second edit because the id that finds the piece exists only once the
    // server has handed it out.
    Whole give(int ceid, const Change& change = {}) {
        const Whole eid = player.server().giveEquipment(account, ceid);
        if (change)
            player.server().edit(account, [&](server::Player& stored) { change(stored.equips.at(eid)); });
        return eid;
    }

    // Without idle battles, so that no loot arrives.
    void enter() {
        replayContextOf(game())->debug.DISABLE_PVE = true;
        player.login(account);
        player.tap("btn_bag");
    }

    void answerNext(const std::string& command, const std::string& payload) {
        player.server().answerNext(command, "[1, " + payload + "]");
    }

    static std::string cell(Whole eid) { return fmt::format("cell_equip_{}", eid); }
    static std::string row(Whole eid) { return fmt::format("row_equip_{}", eid); }

    // The pieces of the cells or rows that a list has built.
    std::vector<Whole> listed(std::string_view list) {
        std::vector<Whole> eids;
        // The id is whatever follows the last underscore, so "cell_equip_12" and "row_equip_12"
        // both give 12. The cast throws if the widget is not a ListView.
        for (const NodePtr& entry : dynamic_cast<ListView&>(player.widget(list)).content().children())
            eids.push_back(toWhole(entry->name().substr(entry->name().rfind('_') + 1)));
        return eids;
    }

    Game& game() { return player.game(); }

    Driver player;
};

} // namespace kestrel
