// The stages of one trial, each with the level it needs and its reward.
#include "contracts/trials.h"
#include "features/trials/TrialLooks.h"
#include "features/trials/Trials.h"
#include "model/User.h"
#include "ui/Rewards.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr Rgb rewardColor{255, 150, 0};
// The game's red, lightened to be read on a row.
constexpr Rgb lockedColor = Tone::bad;
constexpr Rgb lockedTint{112, 128, 144};

// Lists the config stages that belong to the route's trial, locked or open by the player's level.
// Choosing an open one fetches the friends and hands trial, stage and friends on to the
// TrainFriend dialog.
class TrainMap final : public Dialog<route::TrainMap> {
    using Dialog::Dialog;

    void create() override { loadLayout("res/ui/training-map.json"); }

    void onShow(const Route& shown) override {
        trial_ = shown.trial;
        std::vector<const TrialRow*> stages;
        for (const TrialRow& stage : cfg().cfg_daily)
            if (mercenary::trialOfStage(stage.mid) == trial_)
                stages.push_back(&stage);
        // Sorted by the remainder, a stage whose number is an exact multiple of stagesPerTrial
        // comes first. Only pointers are moved, the config rows stay where they are.
        std::ranges::sort(stages, {},
                          [](const TrialRow* stage) { return stage->mid % mercenary::stagesPerTrial; });
        ListView& list = ui.list("list_map");
        list.showRows(stages, [this](Node& row, const TrialRow* stage) { setItemInfo(row, *stage); });
        list.scrollToStart();
    }

    void setItemInfo(const WidgetDelegate& row, const TrialRow& stage) {
        row.setText("lbl_mapname", stage.mname);
        Image& map = row.image("img_map");
        // The picture number is padded to three digits: picindex 7 loads map_007.jpg.
        UICommon::loadExternalTexture(map, fmt::format("res/map/map_{:03d}.jpg", stage.picindex));
        // Reaching the level exactly is enough: a stage of level 30 opens at 30 and is locked at
        // 29.
        const bool open = user().ulv >= stage.lv;
        Node& reward = open ? row.setText("lbl_reward", _TEXT("通关奖励:{1}个{2}", stage.gift,
                                                              UICommon::itemName(cfg(), stage.itemid)))
                            : row.setText("lbl_reward", _TEXT("人物等级{1}开放", stage.lv));
        reward.setColor(open ? rewardColor : lockedColor);
        map.setColor(open ? UICommon::White : lockedTint);
        row["img_heard"].setColor(open ? UICommon::White : lockedTint);
        row.setVisible("btn_challenge", open);
        // The handler is set on locked rows as well; hiding the button above is what keeps them
        // from being challenged.
        onClick(row["btn_challenge"], [this, mid = stage.mid] { challenge(mid); });
    }

    // The trial screen has counted the attempts before opening the list.
    void challenge(int stage) {
        // The next dialog takes its friends from the route, so it is opened from the reply, and
        // this one closes only after that.
        ask(command::DailyFriendList{trial_}, [this, stage](const command::DailyFriendList::Reply& friends) {
            dialogs().showDialog(route::TrainFriend{friends, trial_, stage});
            close();
        });
    }

    int trial_ = 1;
};

} // namespace

void addTrainMap(DialogManager& dialogs) {
    dialogs.add<TrainMap>();
}

} // namespace kestrel
