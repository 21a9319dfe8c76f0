// What an event brought: the Hun raid's reward, claimed when the button is pressed, or the palace theft's
// loot, which was credited before it showed.
#include "contracts/country.h"
#include "features/country/Country.h"
#include "features/country/HunCommands.h"
#include "model/Model.h"
#include "ui/Rewards.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr std::size_t slotsShown = 4;

std::vector<RewardEntry> firstSlots(const std::vector<RewardEntry>& rewards) {
    return {rewards.begin(),
            rewards.begin() + static_cast<std::ptrdiff_t>(std::min(rewards.size(), slotsShown))};
}

class GetRewards final : public Dialog<route::GetRewards> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/get_rewards.json");
        onClick("btn_get", [this] { take(); });
    }

    void onShow(const Route& summary) override {
        kind_ = summary.kind;
        ui.richText("pnl_giftinfo").setRuns(summary.runs);
        UICommon::showRewards(cfg(), ui.list("pnl_img_gift"), firstSlots(summary.gifts));
        ui.setVisible("pnl_img_other", !summary.extras.empty());
        UICommon::showRewards(cfg(), ui.list("item_other"), firstSlots(summary.extras));
        const bool hun = kind_ == RewardsType::cvcHun;
        ui.setText("btn_get", hun ? _TEXT("领取奖励") : _TEXT("确定"));
        ui.setText("lbl_skill",
                   hun && !summary.extraText.empty() ? _TEXT("击杀{1}获得", summary.extraText) : "");
    }

    // The raid's reward stays with the server until this claim succeeds; a failure is toasted.
    void take() {
        close();
        if (kind_ == RewardsType::cvcHun)
            kestrel::ask(game, command::GetHunAward{});
    }

    RewardsType kind_ = RewardsType::cvcHun;
};

} // namespace

void addGetRewards(DialogManager& dialogs) {
    dialogs.add<GetRewards>();
}

} // namespace kestrel
