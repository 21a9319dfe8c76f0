// A boss fight's result in words, on a strip that grows with its lines. The overlay shows its own instead.
#include "contracts/battle.h"
#include "features/battle/Battle.h"
#include "model/Descriptions.h"
#include "model/Model.h"
#include "ui/ReportText.h"
#include "ui/Rewards.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr float headingHeight = 60;
constexpr float bottomMargin = 16;

// Experience and money are written even when zero, stones and diamonds only when there are some.
void writeAmounts(ReportText& text, const BattlePrize& prize) {
    text.add(_TEXT("经验+{1}    ", prize.exp), UICommon::Purple);
    text.add(_TEXT("金钱+{1}    ", prize.coin), UICommon::Purple2);
    if (prize.jinghua != 0)
        text.add(_TEXT("强化石+{1}", prize.jinghua) + " ", UICommon::Blue3);
    if (prize.diamond != 0)
        text.add(_TEXT("钻石+{1}", prize.diamond), UICommon::Blue3);
    text.lineBreak();
}

// A drop that is neither kept nor sold writes nothing. A sold one names only its quality, followed
// by the gold and, if there were some, the stones.
void writeDrop(ReportText& text, const ConfigData& config, const EquipDrop& drop) {
    if (drop.kind == EquipDrop::Kind::kept) {
        text.say("获得装备 ").add("[" + getEquipName(config, drop.piece) + "]", starToColor(drop.piece.star));
        text.lineBreak();
    } else if (drop.kind == EquipDrop::Kind::sold) {
        text.say("卖出")
            .add(_TEXT("{1}装备", starToText(drop.quality)), starToColor(drop.quality))
            .lineBreak();
        text.add(_TEXT("获得金钱{1}", drop.gold), UICommon::Purple2).lineBreak();
        if (drop.stones != 0)
            text.add(_TEXT("获得强化石{1}", drop.stones), UICommon::Blue3).lineBreak();
    }
}

void writeChest(ReportText& text, const ConfigData& config, const FoundChest& chest) {
    text.say("发现").add(config.getItemName(chest.box), starToColor(chest.quality()));
    if (!chest.opened()) {
        text.chestLeftShut(config, chest);
        return;
    }
    const std::string content = UICommon::countedName(config.getItemName(chest.boxitem), chest.boxcount);
    // Black needs its outline on the dark strip.
    text.chestOpened(config, chest).runs.push_back(RTE2(content, text.size, {0, 0, 0}, {2, UICommon::White}));
    text.lineBreak();
}

class BossFall final : public Dialog<route::BossFall> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/Boss_fall.json");
        closeOnClick("Image_2");
    }

    void onShow(const Route& route) override {
        const bool won = route.result == BattleResult::win;
        // Any result other than a win or a loss is told as the boss having fled.
        const char* failure = route.result == BattleResult::lost ? "挑战Boss失败" : "Boss逃离,挑战失败";
        ui.setText("lbl_txt", _TEXT(won ? "挑战Boss胜利" : failure));
        // After a failure the text is emptied and bossWin is not called, so nothing reaches the
        // bag.
        const RichText& text = ui.richText("pnl_txt").setRuns(won ? bossWin(route.prize) : Runs{});
        // Set after the runs, because the strip follows the height of the text. A text 100 high
        // gives 60 + 100 + 16 = 176, and a failure leaves the 60 of the heading.
        ui["Panel_42"].setHeight(headingHeight + (won ? text.height() + bottomMargin : 0));
    }

    // Besides building the text, this puts the kept pieces into the bag, so it must run just once
    // for a win. The amounts of experience, money, stones and diamonds are only written out, not
    // credited here.
    Runs bossWin(const BattlePrize& prize) {
        ReportText text;
        writeAmounts(text, prize);
        for (const EquipDrop& drop : prize.equip) {
            writeDrop(text, cfg(), drop);
            if (drop.kind == EquipDrop::Kind::kept)
                model().inventory.addEquipToBag(drop.piece);
        }
        // The chest is not part of the prize but is read from the battle page's current record,
        // which therefore still has to be that of this fight. Without the page, or with a box of
        // 0, no chest is mentioned.
        if (const auto* page = screens().find<BattleUI>())
            if (const FoundChest chest = FoundChest::from(page->battleData().record()); chest.box != 0)
                writeChest(text, cfg(), chest);
        return text.runs;
    }
};

} // namespace

void addBossFall(DialogManager& dialogs) {
    dialogs.add<BossFall>();
}

} // namespace kestrel
