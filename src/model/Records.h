#pragma once

#include "core/Numbers.h"
#include "model/Ids.h"
#include "model/Props.h"

#include <optional>
#include <string>
#include <vector>

// What the server tells about a player's belongings. Members have the names of the wire's fields.
namespace kestrel {

class Value;

// One owned piece of equipment.
struct EquipRecord {
    Whole eid = 0;
    int ceid = 0; // the template in cfg_equip
    int etype = 0;
    int ejob = 0;
    Whole euser = 0; // 0 in the bag, 1 or 2 the hero's first or second slot, else a mercenary's id
    int euser2 = 0;  // on a mercenary: 1 the first slot, else the second
    int star = 0;    // quality
    int lv = 0;
    int uplv = 0; // strengthening level
    int p1 = 0;   // main attribute ids
    int p2 = 0;
    double p1value = 0;
    double p2value = 0;
    double p3value = 0;
    double p4value = 0;
    std::string pstr; // secondary attributes
    int advp = 0;     // artifact attribute, or two as first + 1000 * second
    int advlv = 0;
    Whole advexp = 0;
    int ismain = 0; // suit number
    bool islock = false;
    int luck = 0;
    int sock = 0;
    int sock1 = 0;
    std::string gemstr; // the gem in each socket, joined by ","; 0 or nothing for an empty socket
    Whole score = 0;    // the server's own

    std::string ename; // the template's name, once the piece is in the inventory
    // Set by from() and updateEquipInfo().
    PropTable ptable;
    Whole basescore = 0;
    Whole upscore = 0;

    static EquipRecord from(const Value& record);
    // Parses the secondary attributes and scores the piece.
    void updateEquipInfo();

    bool isEquiped() const { return euser != 0; }
    bool isEquipedByPartner() const { return euser > 9; }
    bool isJobFit(int job) const { return ejob == JobId::any || ejob == job; }
    bool isAdvEquip() const { return advp != 0; }
    bool isAdv2Equip() const { return advp >= 1000; }
    bool isOrangeEquip() const { return star == Quality::orange; }
    bool isUpLv() const { return uplv != 0; }
    // Whether any socket holds a gem.
    bool isGemEquip() const;
    bool isSuit() const { return ismain != 0; }
    int getSuitNumber() const { return ismain; }
    // None, one or two attribute ids.
    std::vector<int> artifactProps() const;
    // The gem in each socket; 0 for an empty one.
    std::vector<int> socketedGems() const;
    // Whether a sale of its whole colour takes this piece along.
    bool isSoldInBulk() const;
};

// A mercenary's medal.
struct MedalRecord {
    Whole pid = 0;
    int cpid = 0; // the template in cfg_pet
    std::string pname;
    int plv = 0;
    Whole exp = 0;
    int pjob = 0;
    Whole partnerid = 0; // the wearer, 0 in the bag
    int pettype = 0;     // the slot it is worn in, 1 to 4
    int auraid = 0;
    int blv = 0;
    double bvalue = 0;
    Whole bexp = 0;
    bool islock = false;

    static MedalRecord from(const Value& record);
};

struct MountRecord {
    int hlv = 0; // stage; 0 until the mount is loaded
    int star = 0;
    int uluck = 0; // blessing value
    std::string horseep;

    static MountRecord from(const Value& record);
    // The id of its row in cfg_horse.
    Whole key() const { return Whole{10} * hlv + star; }
};

// A mercenary. Its level is always the player's.
struct PartnerRecord {
    using Specialization = std::array<double, 5>;

    Whole partnerid = 0;
    int mainp = 0; // job
    std::string name;
    Whole zhanli = 0;
    PropTable equipProps;
    PropTable soulBaseProps;
    PropTable soulAuraProps;
    Specialization oldzhuanjingProps{}; // in force
    Specialization newzhuanjingProps{}; // offered by the last training
    std::vector<int> skill;
    std::optional<Whole> oldzhanli; // the power last shown

    static PartnerRecord from(const Value& record);
    static Specialization parseSpecialization(std::string_view text);
};

struct LearnedSkill {
    int skillid = 0; // the row in cfg_skill of the level reached
    int nowsid = 0;  // skillid without its level
    Whole nowexp = 0;
    int skilllv = 0;

    static LearnedSkill from(const Value& record);
};

// An element of a reward list: an amount of an item, or one piece of equipment.
struct RewardEntry {
    int itemid = 0;
    Whole count = 0;
    std::optional<EquipRecord> equip = {}; // exactly for ItemId::equipment

    // A claimed reward: equipment comes as the whole owned piece.
    static RewardEntry from(const Value& record);
    // A reward yet to be claimed: equipment comes as {eid the template, pcount the quality, advp, sock},
    // which becomes a piece with only those set.
    static RewardEntry fromPreview(const Value& record);
};

struct ServerEntry {
    int index = 0;
    std::string name;
    std::string url;
    int state = 0;
    std::string chatserver; // "host:port"

    static ServerEntry from(const Value& record);
};

} // namespace kestrel
