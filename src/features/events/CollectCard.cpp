// The reward card of one collectable of a collect-items event: what it is, what it brings, and its exchange.
#include "contracts/events.h"
#include "engine/base/Error.h"
#include "engine/widgets/Image.h"
#include "features/events/Events.h"
#include "features/events/FestivalCommands.h"
#include "ui/ReportText.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr float infoSize = 25;

// The values are the event numbers that the route brings, and lookOf compares them, so they cannot
// be renumbered freely.
enum class CardEvent { snacks = 6, letters = 8, pumpkins = 15 };

// How each event's card differs.
struct CardLook {
    CardEvent event;
    // By the kind less one. An event with fewer kinds leaves the rest empty, as the pumpkins do
    // after two.
    std::array<std::string_view, 5> names;
    std::string_view picture; // by the kind plus one
    std::string_view title;
    std::string_view text; // the name, then the reward
    std::string_view closeButton;
    std::string_view exchangeButton;
};

constexpr std::array<CardLook, 3> looks{{
    {CardEvent::snacks,
     {"金刚酥", "环饼", "翡翠珑", "青团", "罗汉斋"},
     "res/ui/img_activity/images_08_0{}.png",
     "吃货详情",
     "吃了{1}，你将获得{2}的奖励",
     "btn_close1",
     "btn_one"},
    {CardEvent::letters,
     {"国", "庆", "节", "快", "乐"},
     "res/ui/img_activity/images_09_0{}.png",
     "国庆集字详情",
     "收集到{1}，你将获得{2}的奖励",
     "btn_close1_1",
     "btn_one_1"},
    {CardEvent::pumpkins,
     {"南瓜喽喽", "南瓜头领"},
     "res/ui/img_activity/images_17_0{}.png",
     "万圣侠悬赏南瓜怪",
     "您成功缉拿到{1}，将从万圣侠处获得{2}的奖赏",
     "btn_close1_1",
     "btn_one_1"},
}};

constexpr int kindsOfSnack = 5;

// Throws for an event without a look, so onShow stops before it has changed anything on the card.
const CardLook& lookOf(int eventNumber) {
    for (const CardLook& look : looks)
        if (static_cast<int>(look.event) == eventNumber)
            return look;
    throw Error("No collectables in event {}", eventNumber);
}

// Folds the number of a collectable to a kind counted from 1. Pumpkins alternate: 1, 3 and 5 give
// 1, while 2 and 4 give 2. The others repeat after five, so 7 gives 2; only one round is taken
// off, so the number must lie from 1 to 10 to fit the five names.
int kindOf(CardEvent event, int collectable) {
    if (event == CardEvent::pumpkins)
        return collectable % 2 == 1 ? 1 : 2;
    return collectable > kindsOfSnack ? collectable - kindsOfSnack : collectable;
}

std::string rewardText(CardEvent event, int kind) {
    if (event == CardEvent::pumpkins)
        return kind == 1 ? _TEXT("2万金币") : _TEXT("100声望");
    // Snacks and letters share the coins for these kinds and differ only for 3 and 5.
    if (kind == 1 || kind == 2 || kind == 4)
        return _TEXT("金币*50000");
    return event == CardEvent::snacks ? _TEXT("声望*200") : _TEXT("宝石袋*5");
}

class CollectCard final : public Dialog<route::Chihuoitem> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/chihuodetail.json");
        // The buttons of all the looks are wired once here; onShow then leaves only the pair of
        // the current look visible.
        for (const std::string_view button : {"btn_close", "btn_close1", "btn_close1_1"})
            onClick(button, [this] { leave(); });
        onClick("btn_one", [this] { exchange(); });
        onClick("btn_one_1", [this] { exchange(); });
    }

    void onShow(const Route& route) override {
        // Kept because exchange and leave look up the event again and call back through the route.
        route_ = route;
        const CardLook& look = lookOf(route.eventNumber);
        kind_ = kindOf(look.event, route.collectable);
        const std::string name = _TEXT(look.names.at(kind_ - 1));
        ui.setText("lbl_title", _TEXT(look.title));
        // Kind 1 of the snacks loads images_08_02.png. The pattern is chosen at run time, hence
        // fmt::runtime.
        UICommon::loadExternalTexture(ui.image("img_item"),
                                      fmt::format(fmt::runtime(look.picture), kind_ + 1));
        ReportText info{.size = infoSize};
        info.add(_TEXT(look.text, name, rewardText(look.event, kind_)));
        ui.richText("txt_info").setRuns(std::move(info.runs));
        for (const std::string_view button : {"btn_close1", "btn_one", "btn_close1_1", "btn_one_1"})
            ui.setVisible(button, button == look.closeButton || button == look.exchangeButton);
    }

    void exchange() {
        switch (lookOf(route_.eventNumber).event) {
        case CardEvent::snacks:
            // The card does not wait for the reply.
            kestrel::ask(game, command::GetChihuoReward{{.kind = kind_}});
            close();
            return redrawEvent();
        case CardEvent::letters:
            // The event is redrawn once the reply is in; a refusal closes the card instead.
            return ask(command::GetGuoqingReward{{.kind = kind_}}, [this](const auto&) { redrawEvent(); },
                       {.onRefused = [this](const Value&) { close(); }});
        case CardEvent::pumpkins:
            // The server's numbers run the other way: kind 1 is sent as 5 and kind 2 as 4. The
            // redraw waits until the card is left.
            return ask(command::Act15ChangeNanGua{{.kind = 6 - kind_}});
        }
    }

    void leave() {
        if (lookOf(route_.eventNumber).event == CardEvent::pumpkins)
            redrawEvent();
        close();
    }

    void redrawEvent() const {
        // The route may come without a callback.
        if (route_.redrawEvent)
            route_.redrawEvent();
    }

    route::Chihuoitem route_;
    int kind_ = 1;
};

} // namespace

void addCollectCard(DialogManager& dialogs) {
    dialogs.add<CollectCard>();
}

} // namespace kestrel
