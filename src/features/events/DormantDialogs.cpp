// The older event list in a dialog, with its news and the world boss; the day's login gift; and an empty
// page.
#include "contracts/events.h"
#include "contracts/gifts.h"
#include "contracts/growth.h"
#include "contracts/login.h"
#include "contracts/pve.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/ScrollView.h"
#include "features/events/EventRows.h"
#include "features/events/Events.h"
#include "features/events/RechargeCommands.h"
#include "model/Appearance.h"
#include "model/Descriptions.h"
#include "model/Gifts.h"
#include "model/Model.h"
#include "ui/EmptyList.h"
#include "ui/NoticeRuns.h"
#include "ui/Tabs.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The level that the hero needs before the world boss is asked for.
constexpr int worldBossLevel = 35;
// The event whose openings are counted for report.
constexpr int mountRankingEvent = 5;

class EventListDialog final : public Dialog<route::EventListDialog> {
    using Dialog::Dialog;
    using Tab = route::EventListDialog::Tab;
    // In the order of the pages given to tabs_.wire, because its index is compared with these.
    enum TabIndex { events, news };

    void create() override {
        loadLayout("res/ui/event-list-dialog.json");
        // Each change of tab asks the server anew, so neither page relies on what it showed
        // before.
        tabs_.wire(game, ui["tabs_list"], {&ui["pnl_events"], &ui["pnl_news"]},
                   [this](int tab) { tab == events ? fetchList() : fetchNews(); });
        onClick("btn_pvm", [this] { openWorldBoss(); });
        onClick("btn_cdkey",
                [this] { dialogs().showSubDialog(this, route::CDkey{route::CDkey::Kind::giftCode}); });
        onClick("btn_close", [this] {
            // The counts are sent after closing, so the dialog does not wait for the server.
            close();
            report();
        });
    }

    void onShow(const Route& route) override {
        ui.setVisible("btn_cdkey", !contract<LoginContract>().noOpenCDK());
        if (route.tab == Tab::events) {
            // Counts showings that open on the events; a later change of tab inside the dialog
            // adds nothing.
            ++listShown_;
            // A caller that already holds the list passes it in the route, and it is read as a
            // reply to the usual command would be. Only without one is the server asked.
            tabs_.show(events);
            route.reply.present()
                ? showList(command::GetGiftInfoNew::read(ReplyReader("getGiftInfoNew", route.reply)))
                : fetchList();
        } else if (route.tab == Tab::news) {
            tabs_.show(news);
            fetchNews();
        }
    }

    void fetchList() {
        ask(command::GetGiftInfoNew{},
            [this](const command::GetGiftInfoNew::Reply& reply) { showList(reply); });
    }

    void showList(const command::GetGiftInfoNew::Reply& reply) {
        const bool empty =
            showEventList(game, ui.list("scv_list"), reply,
                          [this](Node& row, const GiftRecord& record) { setItemInfo(row, record); });
        showWhetherEmpty(ui, empty);
    }

    // A news that is empty or unreadable leaves what was shown.
    void fetchNews() {
        contract<LoginContract>().fetchNews(guard([this](const std::vector<NoticeRun>& runs) {
            ui.richText("txt_report").setRuns(noticeRuns(runs));
            // Back to the top, since the new text may be shorter than the place scrolled to.
            ui.scroll("sv_report").scrollTo(0);
        }));
    }

    void openWorldBoss() {
        // Below the level nothing is asked and the dialog stays open.
        if (!isUnlocked(worldBossLevel, "人物等级{1}级开启世界BOSS"))
            return;
        // The dialog closes only when the reply is here, and the whole payload goes on to the boss
        // screen, so a request that brings no reply leaves the player on the list.
        ask(command::GetMyBossInfo{}, [this](const command::GetMyBossInfo::Reply& reply) {
            close();
            screens().switchTo(route::WorldBoss{reply.payload});
        });
    }

    // The mount, smelting and map banners close the dialog before they lead away, the coin purchase after;
    // the medal prayer and the events open over it.
    void setItemInfo(const WidgetDelegate& row, const GiftRecord& record) {
        drawEventRow(row, record);
        // One function serves both moments, before leaving and after; eventRowAction decides which
        // of the hooks a row uses.
        const auto closeDialog = [this](int) { close(); };
        const EventRowHooks hooks{.leaving = closeDialog, .left = closeDialog, .opening = [this](int number) {
                                      // Other events open without being counted. The number goes
                                      // out as the second value of LogTimes, after the count of
                                      // showings.
                                      if (number == mountRankingEvent)
                                          ++rankingOpened_;
                                  }};
        // Not every record has an action; such a row is drawn without a click.
        if (auto action = eventRowAction(game, record, hooks))
            onClick(row["pnl_gift"], std::move(action));
    }

    // Whatever the server answers, the counts start again; a reply that never came keeps them.
    void report() {
        // Shared by the two outcomes below, an answer and a refusal, so that both clear the two
        // counts alike.
        const auto reset = [this] { listShown_ = rankingOpened_ = 0; };
        ask(command::LogTimes{listShown_, rankingOpened_}, [reset](const Done&) { reset(); },
            {.onRefused = [reset](const Value&) { reset(); }});
    }

    Tabs tabs_;
    int listShown_ = 0;
    int rankingOpened_ = 0;
};

// Gold and diamonds once a day, and now and then a piece.
class LoginGift final : public Dialog<route::LoginGift> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/dialog-gift.json");
        // onClose_ is read at the click and not when the button is wired, so the callback of the
        // latest showing is the one that runs.
        onClick("btn_close", [this] { closeAndCall(onClose_); });
        onClick("btn_getgift", [this] { claim(); });
    }

    // Replaced on each showing, even by an empty callback, so one from an earlier route does not
    // linger.
    void onShow(const Route& route) override { onClose_ = route.onClose; }

    void claim() {
        ask(command::GetGift{}, [this](const command::GetGift::Reply& gift) {
            toast(_TEXT("获得金币 *{1} 钻石 *{2}", gift.gold, gift.diamonds));
            // The piece comes only with some gifts, so its toast follows the one for gold and
            // diamonds and takes the color of its stars.
            if (gift.piece)
                toast(_TEXT("意外获得新装备：") + getEquipName(cfg(), *gift.piece),
                      starToColor(gift.piece->star));
        });
    }

    Callback onClose_;
};

// Has no handlers of its own; it only loads its layout.
class Bookup final : public Dialog<route::Bookup> {
    using Dialog::Dialog;

    void create() override { loadLayout("res/ui/bookup.json"); }
};

} // namespace

void addDormantDialogs(DialogManager& dialogs) {
    dialogs.add<EventListDialog>();
    dialogs.add<LoginGift>();
    dialogs.add<Bookup>();
}

} // namespace kestrel
