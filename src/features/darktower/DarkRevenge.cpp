// Who took the player's dark-tower keys, what they carry now and the hatred held against them, with a fight
// to take keys back from each.
#include "contracts/darktower.h"
#include "core/TimeText.h"
#include "features/darktower/DarkTower.h"
#include "features/darktower/DarkTowerScreen.h"
#include "model/PlayerRecords.h"
#include "model/User.h"
#include "ui/Fight.h"
#include "ui/PlayerCard.h"
#include "ui/PlayerRows.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// One of "getAvengeInfo"'s list.
struct RevengeEntry {
    Whole puid = 0;
    int ujob = 0;
    int sex = 0;
    int ulv = 0;
    std::string uname;
    Whole zhanli = 0;
    Whole keys = 0;
    Whole count = 0;
    Whole buff = 0;
    double ts = 0;

    static RevengeEntry from(const Value& entry) {
        return {entry["puid"].whole(),  entry["ujob"].integer(), entry["sex"].integer(),
                entry["ulv"].integer(), entry["uname"].text(),   entry["zhanli"].whole(),
                entry["keys"].whole(),  entry["count"].whole(),  entry["buff"].whole(),
                entry["ts"].number()};
    }
};

class DarkRevenge final : public Fights<Dialog<route::DarkRevenge>> {
    using Fights::Fights;

    void create() override {
        loadLayout("res/ui/pvp-rank.json");
        ui.setText("lbl_title", _TEXT("复仇列表"));
        ui.setText("Label_30", _TEXT("宝贝都被他们抢走了,勇敢地抢回来吧!"));
        ui.list("pvp_rank_list").setRowTemplate(loadPart("res/ui/dark-tower-item.json"));
    }

    void onShow(const Route& opening) override { reavealList(opening.reply[2]); }

    void reavealList(const Value& list) {
        ListView& rows = ui.list("pvp_rank_list");
        rows.showRows(list.listOf(RevengeEntry::from),
                      [this](Node& row, const RevengeEntry& entry) { setItemInfo(row, entry); });
        rows.scrollToStart();
    }

    void setItemInfo(const WidgetDelegate& row, const RevengeEntry& entry) {
        paintPlayerHead(row, entry.ujob, entry.sex, std::nullopt);
        row.setText("lbl_name", fmt::format("Lv.{} {}", entry.ulv, entry.uname));
        row.setText("lbl_zhanli", _TEXT("战力：{1}", entry.zhanli));
        row.setText("lbl_keys", _TEXT("此人身上共有{1}把钥匙", entry.keys));
        row.setText("lbl_getkey", _TEXT("曾抢走我身上{1}把钥匙", entry.count));
        row.setText("lbl_revenge", entry.buff);
        row.setText("lbl_add", _TEXT("(增加{1}%攻击)", entry.buff));
        row.setText("lbl_time", UICommon::timeAgoStr(entry.ts));
        onClick(row["btn_revenge"], [this, uid = entry.puid] { revenge(uid); });
        onClick(row["img_icon"], [this, uid = entry.puid] { tapHead(uid); });
    }

    void tapHead(Whole uid) {
        if (isComputerPlayer(uid))
            return toast(_TEXT("我是NPC,请不要点我"));
        openPlayerCard(game, uid, route::PvpDetail::Mode::plain, Route::name);
    }

    void revenge(Whole uid) {
        fight({.type = BattleType::AVENREKILL, .mapId = game.user.mapid, .enemyUid = uid},
              [this](const std::optional<ResultData>& outcome) {
                  refresh();
                  if (outcome)
                      settle(*outcome);
              });
    }

    // The screen's counters follow the fight at once, whatever the refreshed list says.
    void settle(const ResultData& outcome) {
        DarkTowerScreen* tower = game.screens.find<DarkTowerScreen>();
        const Whole keys = outcome.prize.darkKey;
        if (keys > 0)
            toast(_TEXT("复仇成功，获得{1}把钥匙", keys));
        if (!tower)
            return;
        tower->addKeys(keys);
        if (outcome.result == BattleResult::lost)
            tower->spendPower();
    }

    void refresh() {
        sendCommandAlert("getAvengeInfo", {}, [this](const Value& reply) {
            if (!reply.succeeded())
                return toast(reply.message());
            reavealList(reply[2]);
        });
    }
};

} // namespace

void addDarkRevenge(Game& game) {
    game.dialogs.add<DarkRevenge>();
}

} // namespace kestrel
