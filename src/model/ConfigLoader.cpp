// Turns the text of the game data file into the typed tables.
#include "engine/base/Strings.h"
#include "model/ConfigColumns.h"

namespace kestrel {
namespace {

// Reads one list in file order, each row built in place by the readRow overload for its type. A
// list that is absent throws, while an empty one gives no rows.
template <class Row>
std::vector<Row> readList(const Json& file, std::string_view list) {
    const Json* rows = file.find(list);
    if (!rows)
        throw Error("the game data has no list {}", list);
    std::vector<Row> result;
    // An empty list may be written "{}".
    if (rows->isObject() && rows->object().empty())
        return result;
    result.reserve(rows->array().size());
    for (const Json& row : rows->array())
        readRow(RowCells(row), result.emplace_back());
    return result;
}

// The key is a pointer to a member, and std::invoke takes a data member as well as a member
// function.
template <class Row, class Key>
void indexList(Table<Row>& table, const Json& file, std::string_view list, Key key) {
    for (Row& row : readList<Row>(file, list)) {
        // Taken before the call, because the order in which arguments are evaluated is not fixed
        // and the row is moved in the same call.
        const int id = std::invoke(key, row);
        table.put(id, std::move(row));
    }
}

void indexEquipment(ConfigData& cfg, const Json& file) {
    for (EquipRow& row : readList<EquipRow>(file, "cfg_equip")) {
        // Copied before the move below empties the row.
        if (row.ismain != 0)
            cfg.cfg_equip_suit.push_back(row);
        const int id = row.eid;
        cfg.cfg_equip.put(id, std::move(row));
    }
}

// A missing list throws halfway and leaves cfg partly filled, so the caller passes an object that
// it can throw away.
void initConfigData(ConfigData& cfg, const Json& file) {
    indexEquipment(cfg, file);
    indexList(cfg.cfg_item, file, "cfg_item", &ItemRow::itemid);
    indexList(cfg.cfg_tz, file, "cfg_tz", &SuitCostRow::eid);
    indexList(cfg.cfg_tz2, file, "cfg_tz2", &SuitRow::tzid);
    indexList(cfg.cfg_skill, file, "cfg_skill", &SkillRow::sid);
    indexList(cfg.cfg_skill_exp, file, "cfg_skill_exp", &SkillExpRow::skilllv);
    indexList(cfg.cfg_map, file, "cfg_map", &MapRow::mid);
    indexList(cfg.cfg_boss, file, "cfg_boss", &BossRow::mid);
    indexList(cfg.cfg_userlv, file, "cfg_exp", &LevelRow::lv);
    indexList(cfg.cfg_vip, file, "cfg_vip", &VipRow::vip);
    indexList(cfg.cfg_horse, file, "cfg_horse", &MountRow::key);
    indexList(cfg.cfg_pet, file, "cfg_pet", &MedalRow::pid);
    indexList(cfg.cfg_pet_buff, file, "cfg_pet_buff", &AuraRow::auraid);
    indexList(cfg.cfg_gem, file, "cfg_gem", &GemRow::itemid);
    indexList(cfg.cfg_chenghao, file, "cfg_chenghao", &TitleRow::chid);
    indexList(cfg.cfg_npc, file, "cfg_npc", &ComputerPlayerRow::id);
    indexList(cfg.cfg_npc_sig, file, "cfg_npc_sig", &SignatureRow::id);
    indexList(cfg.cfg_tower, file, "cfg_tower", &TowerRow::tid);
    indexList(cfg.cfg_dark_tower, file, "cfg_dark_tower", &DarkTowerRow::order);
    indexList(cfg.cfg_daily, file, "cfg_daily", &TrialRow::mid);
    indexList(cfg.cfg_club_skill, file, "cfg_club_skill", &ClubSkillRow::sid);
    indexList(cfg.cfg_buff, file, "cfg_buff", &BuffRow::bid);
    // The list's name in the file differs from the table's.
    indexList(cfg.cfg_equip_prop, file, "cfg_name", &PropRow::nid);
    cfg.cfg_buy_coin = readList<BuyCoinRow>(file, "cfg_buy_coin");
    cfg.cfg_petwar_award = readList<WarRewardRow>(file, "cfg_petwar_award");
    indexList(cfg.cfg_activity, file, "cfg_activity", &ActivityRow::gid);
    cfg.cfg_activity_tier = readList<ActivityTierRow>(file, "cfg_activity_tier");
    // Runs after cfg_vip is indexed; without rows the maximum stays 0.
    for (const VipRow& row : cfg.cfg_vip)
        cfg.cfg_vip_max = std::max(cfg.cfg_vip_max, row.vip);
}

} // namespace

std::vector<int> splitIds(std::string_view text) {
    std::vector<int> ids;
    for (const std::string& piece : split(text, ','))
        ids.push_back(toInt(toWhole(piece)));
    return ids;
}

// Searches in a circle from the cell after the last hit. In a row a, b, c, asking for b and then c
// looks at a single cell for c; asking for a next wraps round to the start.
std::string_view RowCells::text(std::string_view column) const {
    if (!row_.isObject())
        return {};
    const Json::Object& cells = row_.object();
    // With no cells the loop body never runs, so the remainder is not taken by 0.
    for (std::size_t looked = 0; looked < cells.size(); ++looked) {
        const std::size_t at = (next_ + looked) % cells.size();
        if (cells[at].first == column) {
            next_ = at + 1;
            return cells[at].second.string();
        }
    }
    return {};
}

void ConfigData::loadCfgData(std::string_view fileText) {
    if (cfgInited)
        return;
    // Everything is read into a separate object, so a failure leaves this one unchanged and a
    // later call can try again.
    ConfigData filled;
    // The parsed file lives only until this call returns; the rows hold their own copies of its
    // texts.
    initConfigData(filled, Json::parse(fileText));
    // Set before the move, which overwrites the flag along with the tables.
    filled.cfgInited = true;
    *this = std::move(filled);
}

} // namespace kestrel
