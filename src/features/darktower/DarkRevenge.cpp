// Who took the player's dark-tower keys, what they carry now and the hatred held against them, with a fight
// to take keys back from each.
#include "contracts/darktower.h"
#include "core/TimeText.h"
#include "features/darktower/Commands.h"
#include "features/darktower/DarkTower.h"
#include "features/darktower/DarkTowerScreen.h"
#include "model/PlayerRecords.h"
#include "model/User.h"
#include "ui/EmptyList.h"
#include "ui/Fight.h"
#include "ui/PlayerCard.h"
#include "ui/PlayerRows.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

using darktower::RevengeEntry;

// The list is painted first from the reply that the route brought and after a fight from a fresh
// one. Both are the whole payload, so both go through entriesOf. The dialog keeps no counters
// itself: the keys and stamina that a fight changes are passed on to the dark tower's screen
// through DarkTowerScreen.
class DarkRevenge final : public Fights<Dialog<route::DarkRevenge>> {
    using Fights::Fights;

    void create() override {
        loadLayout("res/ui/pvp-rank.json");
        ui.setText("lbl_title", _TEXT("复仇列表"));
        ui.setText("Label_30", _TEXT("宝贝都被他们抢走了,勇敢地抢回来吧!"));
        ui.list("pvp_rank_list").setRowTemplate(loadPart("res/ui/dark-tower-item.json"));
    }

    void onShow(const Route& opening) override { showList(command::GetAvengeInfo::entriesOf(opening.reply)); }

    void showList(const std::vector<RevengeEntry>& entries) {
        ListView& rows = ui.list("pvp_rank_list");
        rows.showRows(entries, [this](Node& row, const RevengeEntry& entry) { setItemInfo(row, entry); });
        rows.scrollToStart();
        showWhetherEmpty(ui, entries.empty());
    }

    void setItemInfo(const WidgetDelegate& row, const RevengeEntry& entry) {
        paintPlayerHead(row, entry.ujob, entry.sex, std::nullopt);
        row.setText("lbl_name", levelAndName(entry.ulv, entry.uname));
        row.setText("lbl_zhanli", _TEXT("战力：{1}", entry.zhanli));
        row.setText("lbl_keys", _TEXT("此人身上共有{1}把钥匙", entry.keys));
        row.setText("lbl_getkey", _TEXT("曾抢走我身上{1}把钥匙", entry.count));
        row.setText("lbl_revenge", entry.buff);
        row.setText("lbl_add", _TEXT("(增加{1}%攻击)", entry.buff));
        row.setText("lbl_time", UICommon::timeAgoStr(entry.ts));
        // The handlers copy the id, because the entries come from temporaries that are gone by the
        // time of a tap.
        onClick(row["btn_revenge"], [this, uid = entry.puid] { revenge(uid); });
        onClick(row["img_icon"], [this, uid = entry.puid] {
            openPlayerCard(game, uid, route::PvpDetail::Mode::plain, Route::name);
        });
    }

    // The list is renewed even when the fight ends without an outcome; the counters change only
    // when there is one.
    void revenge(Whole uid) {
        fight({.type = BattleType::AVENREKILL, .mapId = user().mapid, .enemyUid = uid},
              [this](const std::optional<ResultData>& outcome) {
                  refresh();
                  if (outcome)
                      settle(*outcome);
              });
    }

    // The screen's counters follow the fight at once, whatever the refreshed list says.
    void settle(const ResultData& outcome) {
        // Null when there is no dark tower screen to update. The toast comes before that check, so
        // the player still learns of the keys he won.
        DarkTowerScreen* tower = screens().find<DarkTowerScreen>();
        const Whole keys = outcome.prize.darkKey;
        if (keys > 0)
            toast(_TEXT("复仇成功，获得{1}把钥匙", keys));
        if (!tower)
            return;
        // Just a lost fight costs a stamina point: winning with 2 keys adds 2 to the key count and
        // leaves the stamina alone, while losing without keys adds 0 and takes one point.
        tower->addKeys(keys);
        if (outcome.result == BattleResult::lost)
            tower->spendPower();
    }

    // Replaces the rows with the server's present list, which also scrolls back to the start and
    // shows or hides the empty notice.
    void refresh() {
        ask(command::GetAvengeInfo{}, [this](const command::GetAvengeInfo::Reply& reply) {
            showList(command::GetAvengeInfo::entriesOf(reply.payload));
        });
    }
};

} // namespace

// The class is local to this file, so registering it goes through this function, which
// installDarkTower calls.
void addDarkRevenge(DialogManager& dialogs) {
    dialogs.add<DarkRevenge>();
}

} // namespace kestrel
