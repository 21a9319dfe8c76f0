// The event list: a picture row for every event and shortcut banner of the reward records, in order of gid.
#include "contracts/GameUI.h"
#include "contracts/battle.h"
#include "contracts/equipment.h"
#include "contracts/events.h"
#include "contracts/forge.h"
#include "contracts/mercenary.h"
#include "contracts/mount.h"
#include "contracts/shell.h"
#include "contracts/shop.h"
#include "core/TimeText.h"
#include "features/events/Commands.h"
#include "features/events/Events.h"
#include "features/events/MedalPrayer.h"
#include "model/Gifts.h"
#include "model/Model.h"
#include "ui/EmptyList.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The shortcut banners that lead somewhere, by their number in the banner range.
namespace Banner {
inline constexpr int mountAdvancement = 3;
inline constexpr int smelting = 4;
inline constexpr int mapList = 5;
inline constexpr int medalPrayer = 6;
inline constexpr int coinPurchase = 11;
} // namespace Banner

constexpr int mountKeyPerStage = 10;
constexpr float captionSize = 18;

std::string eventPicture(int pindex) {
    return fmt::format("res/ui/img_activity/images_{}.jpg", pindex);
}

bool isListed(const GiftRecord& record) {
    return record.kind() == GiftKind::event || record.kind() == GiftKind::banner;
}

class ActivityList final : public Screen<route::ActivityList> {
    using Screen::Screen;

    void create() override { loadLayout("res/ui/activey-list.json"); }

    void onShow(const Route&) override {
        game.contract<GameUI>().setMainHeaderVisible(true);
        ui.list("scv_list").showRows(0, {});
        ui.setVisible("pnl_empty", false);
        ask(command::GetGiftInfoNew{},
            [this](const command::GetGiftInfoNew::Reply& reply) { getActivity(reply); });
    }

    void getActivity(const command::GetGiftInfoNew::Reply& reply) {
        std::vector<GiftRecord> records = reply.records;
        std::erase_if(records, [](const GiftRecord& record) { return !isListed(record); });
        std::ranges::sort(records, {}, &GiftRecord::gid);
        ListView& list = ui.list("scv_list");
        list.showRows(records, [this](Node& row, const GiftRecord& record) { setItemInfo(row, record); });
        list.scrollToStart();
        showWhetherEmpty(ui, records.empty());
        game.user.paygift = reply.paygift;
        game.user.paygift1 = reply.paygift1;
    }

    void setItemInfo(const WidgetDelegate& row, const GiftRecord& record) {
        // A picture number that the package lacks shows nothing.
        UICommon::loadExternalTexture(row.image("img_picture"), eventPicture(record.pindex));
        const bool isEvent = record.kind() == GiftKind::event;
        const std::string caption = !record.isOpen()
                                        ? _TEXT("活动将在{1}后开启", UICommon::timeFormatMin(record.tsleft))
                                    : isEvent ? record.name
                                              : "";
        row.richText("lbl_name")
            .setRuns({RTE(caption, captionSize, UICommon::Yellow)})
            .setAlign(Align::center, Align::center);
        row.setVisible("img_plate", !caption.empty());
        if (!record.isOpen())
            return;
        const int number = record.number();
        onClick(row["pnl_gift"], [this, isEvent, number] {
            if (isEvent)
                game.contract<EventContract>().openEvent(number);
            else
                openBanner(number);
        });
    }

    void openBanner(int number) {
        switch (number) {
        case Banner::mountAdvancement:
            return openMountAdvancement();
        case Banner::smelting:
            return game.screens.switchTo(route::EquipRonglian{});
        case Banner::mapList:
            return openMapList();
        case Banner::medalPrayer:
            return openMedalPrayer(game, "正在加载，请稍候...");
        case Banner::coinPurchase:
            return game.dialogs.showDialog(route::ShopBuyCoin{});
        default:
            return;
        }
    }

    void openMountAdvancement() {
        const MountRecord& mount = game.user.userHorse;
        if (game.cfg.cfg_horse.find(mountKeyPerStage * mount.hlv + mount.star))
            game.dialogs.showDialog(route::PetUpgrade{});
        else
            toast(_TEXT("人物等级5级开启坐骑"));
    }

    void openMapList() {
        game.screens.switchTo(route::BattleUI{.openMapList = true});
        MainBtn* bar = game.contract<GameUI>().mainBtn();
        if (bar && bar->checkGuideIcon("battle"))
            bar->removeGuideIcon("battle");
    }
};

} // namespace

void addActivityList(Game& game) {
    game.screens.add<ActivityList>();
}

} // namespace kestrel
