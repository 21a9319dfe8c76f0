// Other players' offers of a forging material for the player's own one, accepted one at a time.
#include "contracts/forge.h"
#include "contracts/guide.h"
#include "features/forge/Forge.h"
#include "features/forge/ForgingCommands.h"
#include "model/Appearance.h"
#include "model/Model.h"
#include "ui/PlayerRows.h"
#include "ui/Tabs.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

using command::ExchangeRequest;

// The route is kept as a whole, because tabs and buttons need it long after onShow() has returned.
// Choosing a tab asks for that material's offers, and accepting one asks for them again. A flag
// remembers whether anything was exchanged, so that the forging dialog is repainted only when
// needed.
class EquipRonglianRequestList final : public Dialog<route::EquipRonglianRequestList> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/equip-ronglian-requestlist.json");
        ui.list("meterial_list").setRowTemplate(loadPart("res/ui/equip-ronglian-requestlist-item.json"));
        // No panels are given, as the tabs share one list. The tab's index picks the material, so
        // requestlist must hold an entry for each tab.
        tabs_.wire(game, ui["tabs_materials"], {},
                   [this](int index) { getList(args_.requestlist.at(index)); });
        helpOnClick(HelpTopic::helpDaZao);
        onClick("btn_close", [this] { leave(); });
    }

    void onShow(const Route& route) override {
        // Stored before any tab is shown, because the tabs' callback reads the materials from
        // args_.
        args_ = route;
        isChange_ = false;
        // Finds the tab of the wanted material: if it is the second in requestlist, tab 1 is
        // shown, counting from 0.
        for (int tab = 0; tab < tabs_.count(); ++tab)
            if (route.requestlist.at(tab) == route.shownItem)
                tabs_.show(tab);
        for (int tab = 0; tab < tabs_.count(); ++tab)
            ui.setText(fmt::format("btn_m{}", tab + 1), cfg().getItemName(route.requestlist.at(tab)));
        getList(route.shownItem);
    }

    void leave() {
        // The forging dialog may be gone, since it closes itself when an exchange is started from
        // one of its rows.
        if (isChange_)
            if (EquipRonglianDazao* forging = dialogs().find<EquipRonglianDazao>())
                forging->refreshUI();
        close();
    }

    void getList(int material) {
        ask(command::RequireList{material}, [this](const auto& reply) { refreshUI(reply.requests); });
    }

    void refreshUI(const std::vector<ExchangeRequest>& requests) {
        const int own = args_.mymeterial;
        ui.setText("lbl_name", _TEXT("我的{1}数量:", cfg().getItemName(own)));
        // Read anew with each reply, so that the count is painted together with the offers it has
        // to pay for.
        ui.setText("lbl_num", model().inventory.getItemCount(own));
        ListView& list = ui.list("meterial_list");
        // Each reply replaces the whole list, whether it follows a change of tab or an accepted
        // offer.
        list.removeAllChildren();
        list.showRows(requests,
                      [this](Node& row, const ExchangeRequest& request) { setItemInfo(row, request); });
        ui.setVisible("pnl_empty", requests.empty());
    }

    // The row reads as one sentence: the player wants to trade so many of the offered material,
    // myitemid, for the material this player owns. With a count of 2 it says "wants to use 2 of
    // the one to exchange for the other".
    void setItemInfo(Node& rowNode, const ExchangeRequest& request) {
        constexpr float size = 25;
        constexpr Rgb nameColor{255, 204, 0};
        constexpr Rgb materialColor{95, 209, 230};
        const WidgetDelegate row = rowNode;
        paintPlayerHead(row, request.ujob, request.sex, std::nullopt);
        row.richText("pnl_detail")
            .setRuns({RTE(request.uname, size, nameColor), RTE(_TEXT("想要用"), size, UICommon::White),
                      RTE(std::to_string(request.count), size, UICommon::White),
                      RTE(_TEXT("个"), size, UICommon::White),
                      RTE(cfg().getItemName(request.myitemid), size, materialColor),
                      RTE(_TEXT("交换"), size, UICommon::White),
                      RTE(cfg().getItemName(args_.mymeterial), size, UICommon::White)});
        // The request is captured by copy, because the reply that holds it is gone by the time the
        // button is tapped.
        onClick(row["btn_change"], [this, request] { accept(request); });
    }

    void accept(const ExchangeRequest& request) {
        ask(command::ChangeThings{request.itid, args_.mymeterial}, [this, request](const auto&) {
            // Set only once the server has answered, so leaving without a completed exchange does
            // not repaint the forging dialog.
            isChange_ = true;
            // Asks for the offers of the same material again, so the list shows what is left after
            // this exchange.
            getList(request.myitemid);
        });
    }

    Route args_;
    Tabs tabs_;
    // True once an exchange has gone through since the last onShow().
    bool isChange_ = false;
};

} // namespace

void addEquipRonglianRequestList(DialogManager& dialogs) {
    dialogs.add<EquipRonglianRequestList>();
}

} // namespace kestrel
