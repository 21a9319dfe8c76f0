// Lists the forging materials that other players have traded to this one.
#include "contracts/forge.h"
#include "contracts/guide.h"
#include "features/forge/Forge.h"
#include "features/forge/ForgingCommands.h"
#include "model/User.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

using command::ExchangeLogEntry;

// The layout and its list are named for club skills. The title and the row template set in
// create() turn them into the exchange log.
class EquipRonglianChangeRecord final : public Dialog<route::EquipRonglianChangeRecord> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/Club_skill.json");
        ui.setText("lbl_title", _TEXT("交换记录"));
        ui.list("list_skill").setRowTemplate(loadPart("res/ui/equip-ronglian-record-item.json"));
        helpOnClick(HelpTopic::helpDaZao);
        closeOnClick("btn_close1");
    }

    void onShow(const Route&) override {
        // The log is asked for again on each showing, and the list is painted only when the reply
        // is there.
        ask(command::GetChangeLog{},
            [this](const command::GetChangeLog::Reply& reply) { refreshUI(reply.entries); });
    }

    void refreshUI(const std::vector<ExchangeLogEntry>& entries) const {
        ListView& list = ui.list("list_skill");
        // The rows of the previous reply go first, so that the list holds just the log that came
        // last.
        list.removeAllChildren();
        list.showRows(entries, [this](Node& row, const ExchangeLogEntry& entry) { setItemInfo(row, entry); });
        // Set both ways, so the notice for an empty log goes away again once there are entries.
        ui.setVisible("pnl_empty", entries.empty());
    }

    // One entry reads as a sentence in three runs: who traded, the fixed words for "traded you 1",
    // and the item's name. The count is part of the fixed text and is not taken from the entry.
    void setItemInfo(const WidgetDelegate& row, const ExchangeLogEntry& entry) const {
        constexpr float size = 25;
        UICommon::loadExternalTexture(row.image("img_header"), getUserHeadImg(entry.ujob, entry.sex));
        row.richText("pnl_record")
            .setRuns({RTE(entry.uname, size, UICommon::OrangeE),
                      RTE(_TEXT("交换给你了1个"), size, UICommon::White),
                      RTE(cfg().getItemName(entry.changeid), size, Color::BLUE)});
    }
};

} // namespace

void addEquipRonglianChangeRecord(DialogManager& dialogs) {
    dialogs.add<EquipRonglianChangeRecord>();
}

} // namespace kestrel
