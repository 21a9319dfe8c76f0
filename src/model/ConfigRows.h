#pragma once

#include "core/Numbers.h"
#include "model/Props.h"

#include <string>
#include <vector>

// The rows of the game data. Members have the names of the columns.
namespace kestrel {

struct ItemRow {
    int itemid = 0;
    std::string name;
    std::string desc;
    int picindex = 0;
    int lv = 0;
};

// An equipment template: the `ceid` of a piece.
struct EquipRow {
    int eid = 0;
    std::string ename;
    int lv = 0;
    int star = 0;
    int etype = 0;
    int ejob = 0;
    int ismain = 0; // suit number, 0 for none
    int p1 = 0;     // main attribute ids
    int p2 = 0;
    int p1min = 0;
    int p1max = 0;
    int p2min = 0;
    int picindex = 0;
};

// The suit stones that forging a suit template costs.
struct SuitCostRow {
    int eid = 0;
    int red = 0;
    int yellow = 0;
    int blue = 0;
};

struct SuitRow {
    int tzid = 0;
    std::string tzname;
    int skill1 = 0; // activation bonus in 1/10000
};

// One level of a skill; the next level is the row sid + 1.
struct SkillRow {
    int sid = 0; // skill * 100 + level
    std::string sname;
    std::string tips;
    int mp = 0;
    int effect = 0;
    int starget = 0;
    int slv = 0; // player level that unlocks it
    int picindex = 0;
    // Only the practice server reads these.
    int kind = 0;  // 1 physical, 2 magic, 3 heals HP, 4 restores MP, 5 only a buff
    int power = 0; // percent
    int buff = 0;
    int chance = 0;
    int rounds = 0;
    int onself = 0;
    int leech = 0;
};

struct SkillExpRow {
    int skilllv = 0;
    Whole minexp = 0;
    Whole maxexp = 0;
};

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

struct MountRow {
    int hlv = 0; // stage
    int star = 0;
    std::string hname;
    int needs = 0; // stones per attempt
    int maxluck = 0;
    int luck = 0;
    // Only the practice server reads these.
    int gain = 0; // blessing that a failed attempt adds
    int hid = 0;
    int p1 = 0;
    int p1value = 0;
    int p2 = 0;
    int p2value = 0;
    double hp = 0;
    double attack = 0;
    double defence = 0;

    int key() const { return toInt(Whole{10} * hlv + star); }
};

// A medal template: the `cpid` of a medal.
struct MedalRow {
    int pid = 0;
    std::string pname;
    int plv = 0;
    Whole minexp = 0;
    Whole maxexp = 0;
    int picindex = 0;
    // Only the practice server reads these.
    int job = 0;
    Whole feed = 0;     // the experience it gives the medal that devours it
    int fragments = 0;  // the fragments that its devouring returns
    int normalOdds = 0; // its weight among the draws of the normal prayer
    int advancedOdds = 0;
    int auraChance = 0; // in percent: a drawn medal carries an aura of its job
};

struct AuraRow {
    int auraid = 0;
    std::string bname;
    std::string tips;
    int type = 0;   // 1 for a plain value, else a rate
    int bvalue = 0; // what one aura level adds
    // Only the practice server reads these.
    int job = 0;
    int attr = 0;
};

struct GemRow {
    int itemid = 0;
    std::string name;
    int type = 0; // the attribute it adds to
    int value = 0;
    int count = 0; // gems that one upgrade consumes
    // Only the practice server reads these.
    Whole coin = 0;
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

struct TitleRow {
    int chid = 0;
    std::string name;
    std::string tips;
    int type = 0;
    int show = 0; // 1 when listed while not owned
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

struct ClubSkillRow {
    int sid = 0; // slot * 100 + level
    std::string sname;
    std::string sinfo;
    Whole score = 0; // contribution cost
    Whole coin = 0;
    int needcslv = 0;
    int svalue = 0; // effect in 1/10000
};

struct BuffRow {
    int bid = 0;
    std::string bname;
    int type1 = 0;
    int type2 = 0;
    // Only the practice server reads these.
    std::vector<int> attrs;
    int percent = 0;
    int critdmg = 0;
    int immune = 0;
};

// An attribute.
struct PropRow {
    int nid = 0;
    std::string name;
    PropsType type = PropsType::ERROR;
    double valuePerArtifactLevel = 0;
    std::vector<int> secondProps; // derived attributes shown under this one
    std::string desc;             // a printf-style format, filled from descParams
    std::vector<int> descParams;
    std::vector<int> enhancedBy; // attributes that raise this one by their value in 1/10000
    // Only the practice server reads this: its weight as a secondary attribute, 0 if it never is one.
    double nshare = 0;
};

} // namespace kestrel
