/*
 * Copies the cells of one game data row into its typed struct, with one readRow overload for each
 * row type, so that the loader's templates find the right one by the type alone. The type of the
 * member picks the conversion in RowCells::read. A column that the row lacks raises no error but
 * reads as empty text, so a misspelled name here goes unnoticed. The order of the calls changes
 * how many cells are searched, not which one is found, as long as no column name repeats in a row.
 */
#include "model/ConfigColumns.h"

namespace kestrel {

void readRow(const RowCells& cells, ItemRow& row) {
    cells.read("itemid", row.itemid);
    cells.read("name", row.name);
    cells.read("desc", row.desc);
    cells.read("picindex", row.picindex);
    cells.read("lv", row.lv);
}

// A row whose ismain is not 0 is stored twice by the loader: in cfg_equip under eid and in the
// list cfg_equip_suit.
void readRow(const RowCells& cells, EquipRow& row) {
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

// Indexed by eid, as cfg_equip is, but in a table of its own.
void readRow(const RowCells& cells, SuitCostRow& row) {
    cells.read("eid", row.eid);
    cells.read("red", row.red);
    cells.read("yellow", row.yellow);
    cells.read("blue", row.blue);
}

void readRow(const RowCells& cells, SuitRow& row) {
    cells.read("tzid", row.tzid);
    cells.read("tzname", row.tzname);
    cells.read("skill1", row.skill1);
}

// The accessors getSkillName, getSkillMpCost, getSkillEffectId and getSkillTarget hand out sname,
// mp, effect and starget from here.
void readRow(const RowCells& cells, SkillRow& row) {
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

void readRow(const RowCells& cells, SkillExpRow& row) {
    cells.read("skilllv", row.skilllv);
    cells.read("minexp", row.minexp);
    cells.read("maxexp", row.maxexp);
}

// The mid values have to run from 1 without a gap, because getMaxPveMapId stops counting at the
// first one that is missing.
void readRow(const RowCells& cells, MapRow& row) {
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

// Its mid is the key of cfg_boss, a separate table, so the same number may also stand in cfg_map.
void readRow(const RowCells& cells, BossRow& row) {
    cells.read("mid", row.mid);
    cells.read("zhanli", row.zhanli);
    cells.read("name", row.name);
    cells.read("pic", row.pic);
    cells.read("lv", row.lv);
    cells.read("skill", row.skill);
}

// These rows come from the list "cfg_exp", although the table they fill is cfg_userlv.
void readRow(const RowCells& cells, LevelRow& row) {
    cells.read("lv", row.lv);
    cells.read("allexp", row.allexp);
    cells.read("maxexp", row.maxexp);
}

// The highest vip among these rows becomes cfg_vip_max once the whole list is loaded.
void readRow(const RowCells& cells, VipRow& row) {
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

void readRow(const RowCells& cells, ActivityRow& row) {
    cells.read("gid", row.gid);
    cells.read("pindex", row.pindex);
    cells.read("from", row.from);
    cells.read("to", row.to);
    cells.read("name", row.name);
}

// Tiers stay a plain list in file order, not indexed by gid, so several rows can carry the gid of
// one activity.
void readRow(const RowCells& cells, ActivityTierRow& row) {
    cells.read("gid", row.gid);
    cells.read("tier", row.tier);
    cells.read("need", row.need);
    cells.read("itemid", row.itemid);
    cells.read("count", row.count);
}

// No column serves as a key here; the rows are kept in file order.
void readRow(const RowCells& cells, BuyCoinRow& row) {
    cells.read("min", row.min);
    cells.read("max", row.max);
    cells.read("coin", row.coin);
    cells.read("price", row.price);
}

// The rows keep the file's order, and lastRank is not used as an index.
void readRow(const RowCells& cells, WarRewardRow& row) {
    cells.read("lastRank", row.lastRank);
    cells.read("medals", row.medals);
    cells.read("gold", row.gold);
}

// The table's key is not a column but is made of hlv and star, so both must be read before the row
// is indexed: hlv 3 with star 4 is found under 34.
void readRow(const RowCells& cells, MountRow& row) {
    cells.read("hlv", row.hlv);
    cells.read("star", row.star);
    cells.read("hname", row.hname);
    cells.read("needs", row.needs);
    cells.read("maxluck", row.maxluck);
    cells.read("luck", row.luck);
    cells.read("gain", row.gain);
    cells.read("hid", row.hid);
    cells.read("p1", row.p1);
    cells.read("p1value", row.p1value);
    cells.read("p2", row.p2);
    cells.read("p2value", row.p2value);
    cells.read("hp", row.hp);
    cells.read("attack", row.attack);
    cells.read("defence", row.defence);
}

void readRow(const RowCells& cells, MedalRow& row) {
    cells.read("pid", row.pid);
    cells.read("pname", row.pname);
    cells.read("plv", row.plv);
    cells.read("minexp", row.minexp);
    cells.read("maxexp", row.maxexp);
    cells.read("picindex", row.picindex);
    cells.read("job", row.job);
    cells.read("feed", row.feed);
    cells.read("fragments", row.fragments);
    cells.read("normalOdds", row.normalOdds);
    cells.read("advancedOdds", row.advancedOdds);
    cells.read("auraChance", row.auraChance);
}

// The key in cfg_pet_buff is auraid; the buffs of cfg_buff are numbered separately by bid.
void readRow(const RowCells& cells, AuraRow& row) {
    cells.read("auraid", row.auraid);
    cells.read("bname", row.bname);
    cells.read("tips", row.tips);
    cells.read("type", row.type);
    cells.read("bvalue", row.bvalue);
    cells.read("job", row.job);
    cells.read("attr", row.attr);
}

// Gems are indexed by itemid like the items, but getItemName looks only in cfg_item, so a gem
// needs a row there too to be named by it.
void readRow(const RowCells& cells, GemRow& row) {
    cells.read("itemid", row.itemid);
    cells.read("name", row.name);
    cells.read("type", row.type);
    cells.read("value", row.value);
    cells.read("count", row.count);
    cells.read("coin", row.coin);
}

void readRow(const RowCells& cells, ComputerPlayerRow& row) {
    cells.read("id", row.id);
    cells.read("name", row.name);
    cells.read("sex", row.sex);
}

void readRow(const RowCells& cells, SignatureRow& row) {
    cells.read("id", row.id);
    cells.read("sig", row.sig);
}

void readRow(const RowCells& cells, TitleRow& row) {
    cells.read("chid", row.chid);
    cells.read("name", row.name);
    cells.read("tips", row.tips);
    cells.read("type", row.type);
    cells.read("show", row.show);
}

void readRow(const RowCells& cells, TowerRow& row) {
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

// The key is order, not lv, so rows of equal level do not collide.
void readRow(const RowCells& cells, DarkTowerRow& row) {
    cells.read("order", row.order);
    cells.read("lv", row.lv);
    cells.read("name", row.name);
    cells.read("pic", row.pic);
    cells.read("skill", row.skill);
}

// Here mid is the stage that getPetFightingMap takes, and picindex is what it returns.
void readRow(const RowCells& cells, TrialRow& row) {
    cells.read("mid", row.mid);
    cells.read("mname", row.mname);
    cells.read("picindex", row.picindex);
    cells.read("lv", row.lv);
    cells.read("itemid", row.itemid);
    cells.read("gift", row.gift);
    cells.read("monster", row.monster);
    cells.read("pic", row.pic);
}

// The sid follows slot * 100 + level, so every level of a skill has a row of its own: 203 is slot
// 2 at level 3. clubSkillBonus takes its result from svalue.
void readRow(const RowCells& cells, ClubSkillRow& row) {
    cells.read("sid", row.sid);
    cells.read("sname", row.sname);
    cells.read("sinfo", row.sinfo);
    cells.read("score", row.score);
    cells.read("coin", row.coin);
    cells.read("needcslv", row.needcslv);
    cells.read("svalue", row.svalue);
}

void readRow(const RowCells& cells, BuffRow& row) {
    cells.read("bid", row.bid);
    cells.read("bname", row.bname);
    cells.read("type1", row.type1);
    cells.read("type2", row.type2);
    cells.read("attrs", row.attrs);
    cells.read("percent", row.percent);
    cells.read("critdmg", row.critdmg);
    cells.read("immune", row.immune);
}

// The one overload that does more than copy: it also fills in defaults for the description. Most
// column names differ from the members here, so renaming a member must leave the text in quotes as
// it is.
void readRow(const RowCells& cells, PropRow& row) {
    int type = 0;
    cells.read("nid", row.nid);
    cells.read("name", row.name);
    // Read into an int first, since RowCells::read has no overload for the enum.
    cells.read("ntype", type);
    cells.read("nvalue", row.valuePerArtifactLevel);
    cells.read("nsecondprops", row.secondProps);
    cells.read("ndesc", row.desc);
    cells.read("ndescparam", row.descParams);
    cells.read("nenhanceby", row.enhancedBy);
    cells.read("nshare", row.nshare);

    // Must come before the default description, which depends on the type. The cast checks no
    // range, so a number without an enumerator is kept as it is.
    row.type = static_cast<PropsType>(type);
    // A rate is shown with one decimal and a percent sign, which the format writes as %%; other
    // types take a whole number. A rate named X with 12.5 reads "X: 12.5%".
    if (row.desc.empty())
        row.desc = row.name + (row.type == PropsType::RATE ? ": %0.1f%%" : ": %d");
    // The default format has one placeholder, and the property itself supplies its value: nid 7
    // without parameters gets {7}. A description from the file gets the same default when its
    // parameters are empty.
    if (row.descParams.empty())
        row.descParams = {row.nid};
}

} // namespace kestrel
