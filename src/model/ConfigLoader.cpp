// Turns the text of the game data file into the typed tables.
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "model/ConfigData.h"

namespace kestrel {
namespace {

// One row of the file. Every cell is a text; a missing one reads as empty.
class Cells {
public:
    explicit Cells(const Json& row) : row_(row) {}

    void read(std::string_view column, std::string& target) const { target = text(column); }
    void read(std::string_view column, double& target) const { target = toNumber(text(column)); }
    void read(std::string_view column, Whole& target) const { target = toWhole(text(column)); }
    void read(std::string_view column, int& target) const { target = toInt(toWhole(text(column))); }
    void read(std::string_view column, std::vector<int>& target) const { target = splitIds(text(column)); }

private:
    std::string_view text(std::string_view column) const {
        const Json* cell = row_.find(column);
        return cell ? std::string_view(cell->string()) : std::string_view();
    }

    const Json& row_;
};

void readRow(const Cells& cells, ItemRow& row) {
    cells.read("itemid", row.itemid);
    cells.read("name", row.name);
    cells.read("desc", row.desc);
    cells.read("picindex", row.picindex);
    cells.read("lv", row.lv);
}

void readRow(const Cells& cells, EquipRow& row) {
    cells.read("eid", row.eid);
    cells.read("ename", row.ename);
    cells.read("lv", row.lv);
    cells.read("star", row.star);
    cells.read("etype", row.etype);
    cells.read("ejob", row.ejob);
    cells.read("ismain", row.ismain);
    cells.read("p1", row.p1);
    cells.read("p2", row.p2);
    cells.read("p1min", row.p1min);
    cells.read("p1max", row.p1max);
    cells.read("p2min", row.p2min);
    cells.read("picindex", row.picindex);
}

void readRow(const Cells& cells, SuitCostRow& row) {
    cells.read("eid", row.eid);
    cells.read("red", row.red);
    cells.read("yellow", row.yellow);
    cells.read("blue", row.blue);
}

void readRow(const Cells& cells, SuitRow& row) {
    cells.read("tzid", row.tzid);
    cells.read("tzname", row.tzname);
    cells.read("skill1", row.skill1);
}

void readRow(const Cells& cells, SkillRow& row) {
    cells.read("sid", row.sid);
    cells.read("sname", row.sname);
    cells.read("tips", row.tips);
    cells.read("mp", row.mp);
    cells.read("effect", row.effect);
    cells.read("starget", row.starget);
    cells.read("slv", row.slv);
    cells.read("picindex", row.picindex);
    cells.read("kind", row.kind);
    cells.read("power", row.power);
    cells.read("buff", row.buff);
    cells.read("chance", row.chance);
    cells.read("rounds", row.rounds);
    cells.read("onself", row.onself);
    cells.read("leech", row.leech);
}

void readRow(const Cells& cells, SkillExpRow& row) {
    cells.read("skilllv", row.skilllv);
    cells.read("minexp", row.minexp);
    cells.read("maxexp", row.maxexp);
}

void readRow(const Cells& cells, MapRow& row) {
    cells.read("mid", row.mid);
    cells.read("mname", row.mname);
    cells.read("rate", row.rate);
    cells.read("exp", row.exp);
    cells.read("coin", row.coin);
    cells.read("mon1", row.mon1);
    cells.read("mon2", row.mon2);
    cells.read("mon3", row.mon3);
    cells.read("pic1", row.pic1);
    cells.read("pic2", row.pic2);
    cells.read("pic3", row.pic3);
}

void readRow(const Cells& cells, BossRow& row) {
    cells.read("mid", row.mid);
    cells.read("zhanli", row.zhanli);
    cells.read("name", row.name);
    cells.read("pic", row.pic);
    cells.read("lv", row.lv);
    cells.read("skill", row.skill);
}

void readRow(const Cells& cells, LevelRow& row) {
    cells.read("lv", row.lv);
    cells.read("allexp", row.allexp);
    cells.read("maxexp", row.maxexp);
}

void readRow(const Cells& cells, VipRow& row) {
    cells.read("vip", row.vip);
    cells.read("pay", row.pay);
    cells.read("quickpve", row.quickpve);
    cells.read("tzfree", row.tzfree);
    cells.read("tzbuy", row.tzbuy);
    cells.read("buycoin", row.buycoin);
    cells.read("buypvb", row.buypvb);
    cells.read("pvt", row.pvt);
    cells.read("pray", row.pray);
    cells.read("buyrob", row.buyrob);
}

void readRow(const Cells& cells, BuyCoinRow& row) {
    cells.read("min", row.min);
    cells.read("max", row.max);
    cells.read("coin", row.coin);
    cells.read("price", row.price);
}

void readRow(const Cells& cells, MountRow& row) {
    cells.read("hlv", row.hlv);
    cells.read("star", row.star);
    cells.read("hname", row.hname);
    cells.read("needs", row.needs);
    cells.read("maxluck", row.maxluck);
    cells.read("luck", row.luck);
    cells.read("hid", row.hid);
    cells.read("p1", row.p1);
    cells.read("p1value", row.p1value);
    cells.read("p2", row.p2);
    cells.read("p2value", row.p2value);
    cells.read("hp", row.hp);
    cells.read("attack", row.attack);
    cells.read("defence", row.defence);
}

void readRow(const Cells& cells, MedalRow& row) {
    cells.read("pid", row.pid);
    cells.read("pname", row.pname);
    cells.read("plv", row.plv);
    cells.read("minexp", row.minexp);
    cells.read("maxexp", row.maxexp);
    cells.read("picindex", row.picindex);
    cells.read("job", row.job);
}

void readRow(const Cells& cells, AuraRow& row) {
    cells.read("auraid", row.auraid);
    cells.read("bname", row.bname);
    cells.read("tips", row.tips);
    cells.read("type", row.type);
    cells.read("bvalue", row.bvalue);
    cells.read("job", row.job);
    cells.read("attr", row.attr);
}

void readRow(const Cells& cells, GemRow& row) {
    cells.read("itemid", row.itemid);
    cells.read("name", row.name);
    cells.read("type", row.type);
    cells.read("value", row.value);
    cells.read("count", row.count);
    cells.read("coin", row.coin);
}

void readRow(const Cells& cells, TitleRow& row) {
    cells.read("chid", row.chid);
    cells.read("name", row.name);
    cells.read("tips", row.tips);
    cells.read("type", row.type);
    cells.read("show", row.show);
}

void readRow(const Cells& cells, TowerRow& row) {
    cells.read("tid", row.tid);
    cells.read("tlv", row.tlv);
    cells.read("name", row.name);
    cells.read("tips", row.tips);
    cells.read("skill", row.skill);
    cells.read("zhanli", row.zhanli);
    cells.read("item1", row.item1);
    cells.read("item2", row.item2);
    cells.read("item3", row.item3);
    cells.read("lv", row.lv);
    cells.read("pic", row.pic);
}

void readRow(const Cells& cells, DarkTowerRow& row) {
    cells.read("order", row.order);
    cells.read("lv", row.lv);
    cells.read("name", row.name);
    cells.read("pic", row.pic);
    cells.read("skill", row.skill);
}

void readRow(const Cells& cells, TrialRow& row) {
    cells.read("mid", row.mid);
    cells.read("mname", row.mname);
    cells.read("picindex", row.picindex);
    cells.read("lv", row.lv);
    cells.read("itemid", row.itemid);
    cells.read("gift", row.gift);
    cells.read("monster", row.monster);
    cells.read("pic", row.pic);
}

void readRow(const Cells& cells, ClubSkillRow& row) {
    cells.read("sid", row.sid);
    cells.read("sname", row.sname);
    cells.read("sinfo", row.sinfo);
    cells.read("score", row.score);
    cells.read("coin", row.coin);
    cells.read("needcslv", row.needcslv);
    cells.read("svalue", row.svalue);
}

void readRow(const Cells& cells, BuffRow& row) {
    cells.read("bid", row.bid);
    cells.read("bname", row.bname);
    cells.read("type1", row.type1);
    cells.read("type2", row.type2);
    cells.read("attrs", row.attrs);
    cells.read("percent", row.percent);
    cells.read("critdmg", row.critdmg);
    cells.read("immune", row.immune);
}

void readRow(const Cells& cells, PropRow& row) {
    int type = 0;
    cells.read("nid", row.nid);
    cells.read("name", row.name);
    cells.read("ntype", type);
    cells.read("nvalue", row.valuePerArtifactLevel);
    cells.read("nsecondprops", row.secondProps);
    cells.read("ndesc", row.desc);
    cells.read("ndescparam", row.descParams);
    cells.read("nenhanceby", row.enhancedBy);
    cells.read("nshare", row.nshare);

    row.type = static_cast<PropsType>(type);
    if (row.desc.empty())
        row.desc = row.name + (row.type == PropsType::RATE ? ": %0.1f%%" : ": %d");
    if (row.descParams.empty())
        row.descParams = {row.nid};
}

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
        readRow(Cells(row), result.emplace_back());
    return result;
}

template <class Row, class Key>
void indexList(Table<Row>& table, const Json& file, std::string_view list, Key key) {
    for (Row& row : readList<Row>(file, list)) {
        const int id = std::invoke(key, row);
        table.put(id, std::move(row));
    }
}

void indexEquipment(ConfigData& cfg, const Json& file) {
    for (EquipRow& row : readList<EquipRow>(file, "cfg_equip")) {
        if (row.ismain != 0)
            cfg.cfg_equip_suit.push_back(row);
        const int id = row.eid;
        cfg.cfg_equip.put(id, std::move(row));
    }
}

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
    indexList(cfg.cfg_tower, file, "cfg_tower", &TowerRow::tid);
    indexList(cfg.cfg_dark_tower, file, "cfg_dark_tower", &DarkTowerRow::order);
    indexList(cfg.cfg_daily, file, "cfg_daily", &TrialRow::mid);
    indexList(cfg.cfg_club_skill, file, "cfg_club_skill", &ClubSkillRow::sid);
    indexList(cfg.cfg_buff, file, "cfg_buff", &BuffRow::bid);
    indexList(cfg.cfg_equip_prop, file, "cfg_name", &PropRow::nid);
    cfg.cfg_buy_coin = readList<BuyCoinRow>(file, "cfg_buy_coin");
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

void ConfigData::loadCfgData(std::string_view fileText) {
    if (cfgInited)
        return;
    ConfigData filled;
    initConfigData(filled, Json::parse(fileText));
    filled.cfgInited = true;
    *this = std::move(filled);
}

} // namespace kestrel
