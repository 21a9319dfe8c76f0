// Tells a player who has no character yet that the game fights by itself.
#include "contracts/TextDialogs.h"
#include "contracts/guide.h"
#include "features/guide/Guide.h"
#include "features/guide/Prose.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr float headingSize = 40;
constexpr float questionSize = 28;
constexpr float bodySize = 25;

// On parchment.
constexpr Rgb black{0, 0, 0};
constexpr Rgb darkGrey{30, 30, 30};
constexpr Rgb darkGreen{5, 193, 0};
constexpr Rgb darkRed{199, 0, 0};
// On the dark ground of the report box.
constexpr Rgb brightGreen{0, 255, 38};
constexpr Rgb brightRed{255, 38, 38};
constexpr Rgb pink{255, 0, 216};

// Both introductions begin with the same warning and an empty line. plainColor is for the parts of
// the body that name no colour of their own, as the two boxes have different grounds.
Runs introduction(const Prose& body, Rgb plainColor) {
    Runs runs{RTE(_TEXT("请！注！意！\n"), headingSize, brightRed), RTE("\n")};
    appendProse(runs, body, bodySize, plainColor);
    return runs;
}

Runs question() {
    Runs runs;
    appendProse(runs,
                {"你玩过", {"放置类RPG", darkGreen}, "吗?\n", "比如", {"《Glimmerdeep》", darkRed}, "?"},
                questionSize, black);
    return runs;
}

Runs newcomersIntroduction() {
    return introduction({"在放置类RPG里，所有战斗都是",
                         {"自！动！的！", darkGreen},
                         "\n手动打怪的日子一去不复返啦。\n\n",
                         "从创建角色的那一刻起，你的英雄就会不停战斗，获得经验、金币和稀有装备。\n",
                         {"就算你退出游戏，战斗也不会停止！\n\n", darkRed},
                         "随时回来，都有一大堆经验、金币和装备等你收取。\n\n",
                         "加油吧，冒险者！"},
                        darkGrey);
}

// Opens on pnl_3, from where btn_yes turns to pnl_2 and btn_no to pnl_1. btn_go and btn_know both
// end the dialog through finish(), which closes it and calls back whoever opened it.
class NewGuideDialog final : public Dialog<route::NewGuide> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/new_guide.json");
        onClick("btn_yes", [this] { turnTo("pnl_2"); });
        onClick("btn_no", [this] { turnTo("pnl_1"); });
        onClick("btn_go", [this] { finish(); });
        onClick("btn_know", [this] { finish(); });
    }

    void onShow(const Route& opening) override {
        // Kept because the buttons end the dialog after onShow() has returned; each opening
        // replaces the callback of the one before.
        onClose_ = opening.onClose;
        // A dialog shown again may still stand on the page where it was left, so each opening
        // turns back to the first.
        turnTo("pnl_3");
        ui.richText("txt_question").setRuns(question());
        ui.richText("txt_content").setRuns(newcomersIntroduction());
        ui.scroll("sv_report").scrollToStart();
    }

    // Shows one page and hides the other two: turnTo("pnl_2") leaves pnl_1 and pnl_3 hidden. A
    // name outside the list would hide all three.
    void turnTo(std::string_view shown) {
        for (const std::string_view page : {"pnl_1", "pnl_2", "pnl_3"})
            ui.setVisible(page, page == shown);
    }

    void finish() { closeAndCall(onClose_); }

    Callback onClose_;
};

} // namespace

void NewGuide::show(Game& game, Callback onClose) {
    const Prose body{"这款游戏和你玩过的RPG都不一样，它是一款\n",
                     {"放 置 类 RPG 游戏", brightGreen},
                     "\n\n这里的战斗全是",
                     {"自！动！的！", brightGreen},
                     "\n从创建角色起，英雄就在为你赢取经验、金币和装备。就算退出游戏，战斗也",
                     {"不！会！停！", brightRed},
                     "\n随时回来，都能收取全部收益。\n\n",
                     "你要做的，只是给英雄和佣兵穿上最好的装备，不断挑战BOSS和其他玩家，",
                     {"登上实力的巅峰！", pink},
                     "\n\n快来试试吧！"};
    // The callback is moved into the route, so onClose is not to be used after this call.
    game.dialogs.showDialog(
        route::InfoDialog{_TEXT("游戏提示"), introduction(body, UICommon::White), std::move(onClose)});
}

void addNewGuide(DialogManager& dialogs) {
    dialogs.add<NewGuideDialog>();
}

} // namespace kestrel
