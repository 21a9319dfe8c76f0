// The summary of the hours away, or of a quick battle.
#include "contracts/battle.h"
#include "core/TimeText.h"
#include "features/battle/Battle.h"
#include "features/battle/idle/SellFlags.h"
#include "model/Amounts.h"
#include "model/Model.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

class BattleReport final : public Dialog<route::BattleReport> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/battle_offline_report.json");
        // The report is read at the click, so the details show whichever report was shown last.
        onClick("btn_check", [this] { dialogs().showDialog(route::BattleOfflineDetail{info_}); });
        closeOnClick("btn_yes");
    }

    void onShow(const Route& route) override {
        // Kept as a member because the details button needs the report after onShow has returned.
        info_ = route.report;
        // Of the loot only the equipment is credited here, once for each showing. Experience and
        // coins are merely displayed.
        for (const EquipRecord& piece : info_.equips)
            model().inventory.addEquipToBag(piece);

        ui.setText("lbl_title", _TEXT(route.quick ? "快速战斗报告" : "离线战斗报告"));
        ui.setText("lbl_time", _TEXT("{1}内", UICommon::timeFormat(info_.offlinetime)));
        ui.setVisible("img_lv", info_.levelRose());
        ui.setText("lbl_lv1", info_.oldlv);
        ui.setText("lbl_lv2", info_.newlv);
        ui.setText("lbl_exp", info_.addexp);
        ui.setText("lbl_coin", info_.addcoin);
        ui.setText("lbl_equip", info_.dropped());
        showSales();
    }

    // The report gives no reasons: what the settings do not sell went because the bag was full.
    void showSales() {
        const SellFlags flags(user().sellstar2);
        Whole bySettings = 0;
        Whole forRoom = 0;
        for (int quality = Quality::white; quality <= Quality::orange; ++quality) {
            // The reference picks which sum grows. With 3 white pieces sold under a set flag and 2
            // green ones without, bySettings ends at 3 and forRoom at 2.
            Whole& sum = flags.sells(quality) ? bySettings : forRoom;
            sum = saturatingAdd(sum, info_.sellequip.at(quality));
        }
        ui.setVisible("pnl_equip", bySettings > 0 || forRoom > 0);
        // The first row takes the sales by settings if there are some, else those for lack of
        // room. The second row appears only when both happened, so a lone forRoom is not shown
        // twice.
        ui.setText("lbl_sellinfo1", _TEXT(bySettings > 0 ? "根据战斗设置自动" : "由于背包满自动"));
        ui.setText("lbl_sellnum", _TEXT("卖出装备{1}件", bySettings > 0 ? bySettings : forRoom));
        ui.setVisible("row_sell2", bySettings > 0 && forRoom > 0);
        ui.setText("lbl_sellnum1", _TEXT("卖出装备{1}件", forRoom));
    }

    OfflineReport info_;
};

} // namespace

void addBattleReport(DialogManager& dialogs) {
    dialogs.add<BattleReport>();
}

} // namespace kestrel
