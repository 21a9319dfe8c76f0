#pragma once

#include "core/Numbers.h"

#include <string>
#include <vector>

// The rows of the game data for the places and events that a player goes through: the maps and their bosses,
// the levels, the VIP levels, the events, the towers and trials, and the computer-run players. Members have
// the names of the columns.
namespace kestrel {

struct MapRow {
    int mid = 0;
    std::string mname;
    int rate = 0; // equipment drop chance in 1/10000
    // Only the practice server reads these.
    Whole exp = 0;
    Whole coin = 0;
    std::string mon1;
    std::string mon2;
    std::string mon3;
    int pic1 = 0;
    int pic2 = 0;
    int pic3 = 0;
};

struct BossRow {
    int mid = 0;
    Whole zhanli = 0;
    // Only the practice server reads these.
    std::string name;
    int pic = 0;
    int lv = 0;
    std::vector<int> skill;
};

struct LevelRow {
    int lv = 0;
    Whole allexp = 0; // experience at which the level starts
    Whole maxexp = 0; // and at which it ends
};

// A VIP level and its daily allowances.
struct VipRow {
    int vip = 0;
    Whole pay = 0; // diamonds topped up to reach it
    int quickpve = 0;
    int tzfree = 0; // free suit activations
    int tzbuy = 0;
    int buycoin = 0;
    int buypvb = 0; // boss sweeps
    int pvt = 0;    // elite dungeon resets
    int pray = 0;
    int buyrob = 0; // caravan interceptions
};

// An event or a shortcut banner of the reward records, and the days of the week on which it is open.
struct ActivityRow {
    int gid = 0;
    int pindex = 0; // picture number
    int from = 0;   // first day open, 1 Monday; 0 with `to` 0 is every day
    int to = 0;
    std::string name;
};

// A tier of an event: what it takes, and one of its rewards.
struct ActivityTierRow {
    int gid = 0;
    int tier = 0;
    Whole need = 0;
    int itemid = 0;
    Whole count = 0;
};

// Prices the day's gold purchases number min to max.
struct BuyCoinRow {
    int min = 0;
    int max = 0;
    Whole coin = 0; // gold per player level
    int price = 0;
};

// A computer-run player of the practice server; its id is the player's.
struct ComputerPlayerRow {
    int id = 0;
    std::string name;
    int sex = 0;
};

struct SignatureRow {
    int id = 0;
    std::string sig;
};

// A floor of the elite dungeon.
struct TowerRow {
    int tid = 0; // difficulty * 1000 + floor
    int tlv = 0;
    std::string name;
    std::string tips;
    std::vector<int> skill; // none, or only 0, for the plain attack
    Whole zhanli = 0;
    int item1 = 0;
    int item2 = 0;
    int item3 = 0;
    // Only the practice server reads these.
    int lv = 0;
    int pic = 0;
};

struct DarkTowerRow {
    int order = 0;
    int lv = 0;
    std::string name;
    // Only the practice server reads these.
    int pic = 0;
    std::vector<int> skill;
};

// A stage of a mercenary trial.
struct TrialRow {
    int mid = 0; // trial * 100 + stage
    std::string mname;
    int picindex = 0;
    int lv = 0;
    int itemid = 0;
    Whole gift = 0;
    // Only the practice server reads these.
    std::string monster;
    int pic = 0;
};

// A band of the mercenary war's ranks and the daily reward of each rank in it. Only the practice server reads
// it.
struct WarRewardRow {
    int lastRank = 0; // 0 for every rank below the other bands
    Whole medals = 0;
    Whole gold = 0;
};

} // namespace kestrel
