#pragma once

#include "model/Table.h"

#include <array>

namespace kestrel {

// The player level from which each feature is open.
struct UnlockLevels {
    int activity = 1;
    int horse = 5;
    int club = 10;
    int buildclub = 10;
    int partner = 15;
    int partnerskill = 15;
    int soul = 15; // medals
    int pvp = 18;
    int serverpvp = 18;
    int country = 20;
    int partnertrain = 23;
    int ordinary = 25; // forging
    int darktower = 25;
    int mining = 30;
    int gem = 30;
    int suit = 35;
    int sky = 35; // elite dungeon
    int luck = 40;
    int petvpet = 40; // mercenary war
};

struct StorePack {
    double price = 0; // dollars
    std::string diamonds;
    std::string name;
    int productId = 0;
};

struct ClubGood {
    int itemid = 0;
    int dkp = 0;
    int num = 0;
    int type = 0;
};

struct HonourGood {
    int itemid = 0;
    int cost = 0;
};

// The game data that is part of the program. Slot numbers convert with the functions of Ids.h.
struct FixedTables {
    static const NameTable cfg_equip_etype;
    static const NameTable cfg_equip_slot;
    // An older numbering of the types, in which one event names its prizes.
    static const NameTable cfg_equip_etype2;
    static const NameTable cfg_jobs;
    static const NameTable cfg_suit_name;
    static const NameTable cfg_worldboss_name;

    static constexpr UnlockLevels cfg_playlv{};
    // The total experience that completes each club level from 0; the top level has none.
    static constexpr std::array cfg_club_lv{0,      500,    10500,   50500,   125500, 260500,
                                            480500, 820500, 1320500, 2020500, 0};
    static constexpr std::array<ClubGood, 6> cfg_club_shop{{{12, 500, 8, 1},
                                                            {11, 500, 1, 2},
                                                            {41, 500, 6, 3},
                                                            {42, 500, 2, 4},
                                                            {21, 500, 12, 5},
                                                            {22, 500, 4, 6}}};
    static constexpr std::array<HonourGood, 7> cfg_honor_shop{
        {{4, 200}, {11, 300}, {12, 30}, {13, 300}, {41, 50}, {42, 150}, {43, 400}}};

    static std::vector<StorePack> cfg_ug_price();
    static std::vector<StorePack> cfg_ug_price_appstore() { return cfg_ug_price(); }

    // "" for a number that is no job.
    static std::string getJobName(int job) { return cfg_jobs[job]; }
    static constexpr int getMaxLv() { return 100; }
    // What a critical hit deals, in 1/10000 of a normal one.
    static constexpr int getBaseCCDmg() { return 18000; }
};

} // namespace kestrel
