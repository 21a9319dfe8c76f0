#pragma once

#include "model/ConfigRows.h"
#include "model/FixedTables.h"
#include "model/Ids.h"
#include "model/PlaceRows.h"
#include "model/Table.h"

namespace kestrel {

// The game's static data. Accessors throw for an id without a row, unless they say otherwise.
struct ConfigData : FixedTables {
    // The resource that holds the tables in the current language.
    static std::string dataFileName();
    // Fills every table, or throws and fills none. Does nothing once they are filled.
    void loadCfgData(std::string_view fileText);

    bool cfgInited = false;

    Table<ItemRow> cfg_item{"cfg_item"};
    Table<EquipRow> cfg_equip{"cfg_equip"};
    Table<SuitCostRow> cfg_tz{"cfg_tz"};
    Table<SuitRow> cfg_tz2{"cfg_tz2"};
    Table<SkillRow> cfg_skill{"cfg_skill"};
    Table<SkillExpRow> cfg_skill_exp{"cfg_skill_exp"};
    Table<MapRow> cfg_map{"cfg_map"};
    Table<BossRow> cfg_boss{"cfg_boss"};
    Table<LevelRow> cfg_userlv{"cfg_userlv"};
    Table<VipRow> cfg_vip{"cfg_vip"};
    Table<MountRow> cfg_horse{"cfg_horse"}; // by 10 * hlv + star
    Table<MedalRow> cfg_pet{"cfg_pet"};
    Table<AuraRow> cfg_pet_buff{"cfg_pet_buff"};
    Table<GemRow> cfg_gem{"cfg_gem"};
    Table<TitleRow> cfg_chenghao{"cfg_chenghao"};
    Table<ComputerPlayerRow> cfg_npc{"cfg_npc"};
    Table<SignatureRow> cfg_npc_sig{"cfg_npc_sig"};
    Table<TowerRow> cfg_tower{"cfg_tower"};
    Table<DarkTowerRow> cfg_dark_tower{"cfg_dark_tower"};
    Table<TrialRow> cfg_daily{"cfg_daily"};
    Table<ClubSkillRow> cfg_club_skill{"cfg_club_skill"};
    Table<BuffRow> cfg_buff{"cfg_buff"};
    Table<PropRow> cfg_equip_prop{"cfg_equip_prop"};
    Table<ActivityRow> cfg_activity{"cfg_activity"}; // by gid
    // These keep the order of the file.
    std::vector<EquipRow> cfg_equip_suit;
    std::vector<BuyCoinRow> cfg_buy_coin;
    std::vector<WarRewardRow> cfg_petwar_award;
    std::vector<ActivityTierRow> cfg_activity_tier;
    int cfg_vip_max = 0;

    const BuffRow& getBuffData(int bid) const { return cfg_buff.at(bid); }
    const std::string& getBuffName(int bid) const { return cfg_buff.at(bid).bname; }
    int getBuffType1(int bid) const { return cfg_buff.at(bid).type1; }
    int getBuffType2(int bid) const { return cfg_buff.at(bid).type2; }

    const std::string& getSkillName(int sid) const { return cfg_skill.at(sid).sname; }
    int getSkillMpCost(int sid) const { return cfg_skill.at(sid).mp; }
    int getSkillEffectId(int sid) const { return cfg_skill.at(sid).effect; }
    int getSkillTarget(int sid) const { return cfg_skill.at(sid).starget; }

    const std::string& getMapName(int mid) const { return cfg_map.at(mid).mname; }
    int getMaxPveMapId() const;
    int getPetFightingMap(int stage) const { return cfg_daily.at(stage).picindex; }

    // An unknown item has a name that says so.
    std::string getItemName(int itemid) const;

    const std::string& getPropName(int id) const { return cfg_equip_prop.at(id).name; }
    PropsType getPropType(int id) const { return cfg_equip_prop.at(id).type; }
    const std::vector<int>& getSecondProps(int id) const { return cfg_equip_prop.at(id).secondProps; }
    const std::vector<int>& getPropsDescParams(int id) const { return cfg_equip_prop.at(id).descParams; }
    const std::vector<int>& getPropEnhanceTable(int id) const { return cfg_equip_prop.at(id).enhancedBy; }
};

// "5,7" is {5, 7}; "" is {}.
std::vector<int> splitIds(std::string_view text);

} // namespace kestrel
