#pragma once

#include "core/Numbers.h"
#include "model/Props.h"

#include <string>
#include <vector>

// The rows of the game data for what a player owns and wields; those of the places and events he goes
// through are in model/PlaceRows.h. Members have the names of the columns.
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

struct TitleRow {
    int chid = 0;
    std::string name;
    std::string tips;
    int type = 0;
    int show = 0; // 1 when listed while not owned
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
