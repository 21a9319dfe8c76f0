// The event list: a picture row for every event and shortcut banner of the reward records, in order of gid.
#include "contracts/GameUI.h"
#include "contracts/events.h"
#include "contracts/gifts.h"
#include "engine/widgets/ListView.h"
#include "features/events/Commands.h"
#include "features/events/EventRows.h"
#include "features/events/Events.h"
#include "model/Gifts.h"
#include "model/Model.h"
#include "ui/EmptyList.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

class ActivityList final : public Screen<route::ActivityList> {
    using Screen::Screen;

    void create() override { loadLayout("res/ui/activey-list.json"); }

    void onShow(const Route&) override {
        contract<GameUI>().setMainHeaderVisible(true);
        // The old rows and the words for an empty list go before the request is sent, so that
        // nothing from an earlier visit stands while the reply is awaited.
        ui.list("scv_list").showRows(0, {});
        ui.setVisible("pnl_empty", false);
        ask(command::GetGiftInfoNew{},
            [this](const command::GetGiftInfoNew::Reply& reply) { getActivity(reply); });
    }

    void getActivity(const command::GetGiftInfoNew::Reply& reply) {
        // The rows are built first, each through setItemInfo, and the result decides whether the
        // words for an empty list appear.
        const bool empty =
            showEventList(game, ui.list("scv_list"), reply,
                          [this](Node& row, const GiftRecord& record) { setItemInfo(row, record); });
        showWhetherEmpty(ui, empty);
    }

    void setItemInfo(const WidgetDelegate& row, const GiftRecord& record) {
        drawEventRow(row, record);
        // A row without an action is still drawn but gets no click. The hooks stay empty because
        // this list has nothing to do around an opening, unlike the dialog that shares these rows.
        if (auto action = eventRowAction(game, record, {}))
            onClick(row["pnl_gift"], std::move(action));
    }
};

} // namespace

void addActivityList(ScreenManager& screens) {
    screens.add<ActivityList>();
}

} // namespace kestrel
