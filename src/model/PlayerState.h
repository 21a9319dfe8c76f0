#pragma once

#include "model/EquipRules.h"
#include "model/HintGuides.h"
#include "model/Records.h"

namespace kestrel {

// Skill ids in casting order.
using SkillSet = std::vector<int>;

// Everything about the player that ends with the login.
struct PlayerState {
    Whole uid = 0; // 0 while nobody is logged in
    std::string uname;
    int ujob = 0; // 0 until a character is created
    int usex = 0;
    int rename = 0;             // 1 when the next change of name is free
    int uCheng = 0;             // the title worn
    std::vector<int> userCheng; // the titles owned
    int ulv = 0;
    Whole uexp = 0;
    Whole ulvExpMin = 0;
    Whole ulvExpMax = 0;

    Whole ucoin = 0;    // gold
    Whole ug = 0;       // diamonds
    Whole s1 = 0;       // strengthening stones kept outside the bag
    Whole ronglian = 0; // smelting points
    int vip = 0;
    Whole vippay = 0;
    int paygift = 1; // 0 while the first top-up bonus is on offer
    int paygift1 = 1;
    Whole zhanli = 0; // power
    int bag = 0;      // capacity in pieces
    int umid = 0;     // the newest map unlocked
    int mapid = 0;    // the map the hero idles on
    Whole newPlayerWelfare = 0;

    // Today's counters.
    int buycoin = 0;
    int pvb = 0; // boss challenges left
    int pvbbuy = 0;
    int pvequick = 0;
    int partnerskill = 0;
    int userSuitActivated = 0;
    int userSuitFreeActivate = 3; // left
    int userSuitBuyActivate = 0;
    int isSuitActivating = 0; // activations that no fight has used yet

    // Changed through the Inventory.
    ZeroMap<int, Whole> userItems;
    std::map<Whole, EquipRecord> userEquips; // worn pieces included
    WornSlots userEquip;
    ZeroMap<Whole, WornSlots> userPartnerEquip;
    ZeroMap<int, std::map<Whole, MedalRecord>> souls;            // in the bag: by level, then id
    ZeroMap<Whole, std::map<int, MedalRecord>> userPartnerSouls; // worn: by mercenary, then slot

    Whole partnerid = 0; // the fighting mercenary
    MountRecord userHorse;
    bool OnHorse = false;
    PropTable userEquipProps;     // summed over the hero's worn pieces
    SkillSet userSkill;           // idle battles
    SkillSet userPvpSkill;        // arena
    SkillSet userPvbSkill;        // bosses
    ZeroMap<int, int> clubSkills; // slot 1 to 8 to the row in cfg_club_skill
    struct {
        int PartnerGetPet = 10; // the medal prayer's price in tenths
    } discountpic;

    int newPlayerGuideStage = 0;
    int guideIndex = 1;  // the next feature prompt by level
    int guideIndex2 = 1; // the next one by power
    int guideIndex3 = 1; // re-roll hints shown, plus 1
    HintGuides guide;

    int selljob = 0; // 1 when idle battles sell the pieces of other jobs
    int sellstar = 0;
    std::string sellstar2; // a flag for each quality that idle battles sell, joined by ","
    int showHpMpValue = 1;
    int mail = 0;
};

} // namespace kestrel
