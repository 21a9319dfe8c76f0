// The toolkit's words for event and reward dialogs, on their sample layout.
#include "core/TimeText.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "tools/gallery/Entries.h"
#include "ui/Countdown.h"
#include "ui/Game.h"
#include "ui/Pager.h"
#include "ui/Rewards.h"
#include "ui/Tabs.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

constexpr int unknownItem = 98765;
constexpr int rowsPerPage = 8;
// At 8 rows a page, 23 players make two full pages and a last one of 7, so the sample has a short
// page as well as full ones.
constexpr int listedPlayers = 23;
// In seconds this is 172800 + 18000 + 1020 = 191820.
constexpr double twoDaysAndABit = 2 * 86400 + 5 * 3600 + 17 * 60;

std::vector<RewardEntry> sampleRewards() {
    const EquipRecord preview{.ceid = 11010, .star = Quality::orange, .sock = 2};
    const EquipRecord artifact{.ceid = 11090, .star = Quality::purple, .advp = 1014};
    return {{ItemId::diamonds, 120},
            {ItemId::equipment, 1, preview},
            {ItemId::equipment, 1, artifact},
            {unknownItem, 3}};
}

// The local pointer ends with this function, so the returned reference relies on the scene holding
// on to the child it was just given.
Node& showSample(Driver& player) {
    Game& game = player.game();
    const NodePtr sample = game.layouts.load("res/ui/toolkit-sample.json");
    game.stage.scene().addChild(sample, ZORDER::DIALOG);
    return *sample;
}

void showRewardsTab(Driver& player) {
    Game& game = player.game();
    Node& sample = showSample(player);
    Tabs tabs;
    tabs.wire(game, sample.get("tabs_sample"), {&sample.get("pnl_rewards"), &sample.get("pnl_rows")}, {});
    Countdown countdown(game);
    countdown.start(sample.get<Label>("lbl_countdown"), twoDaysAndABit, UICommon::timeFormatMin);
    UICommon::showRewards(game.cfg, sample.get<ListView>("lst_rewards"), sampleRewards());
    const std::array states{UICommon::ClaimState::notReached, UICommon::ClaimState::claimable,
                            UICommon::ClaimState::claimed};
    // Buttons are numbered from 1 and states from 0, so btn_claim_1 gets notReached and
    // btn_claim_3 gets claimed. A further state here needs a further button in the sample layout.
    for (std::size_t index = 0; index < states.size(); ++index)
        UICommon::setClaimState(sample.get<Button>(fmt::format("btn_claim_{}", index + 1)), states[index]);
}

void showPagerTab(Driver& player) {
    Game& game = player.game();
    Node& sample = showSample(player);
    Tabs tabs;
    tabs.wire(game, sample.get("tabs_sample"), {&sample.get("pnl_rewards"), &sample.get("pnl_rows")}, {});
    tabs.show(1);
    Pager pager;
    auto& rows = sample.get<Label>("lbl_rows");
    // The range is half open and counts from 0, while ranks count from 1: first 8 and end 16 list
    // ranks 9 to 16. The label is captured by reference and belongs to the sample, not to the
    // callback.
    pager.wire(game, sample.get("pgr_rows"), rowsPerPage, [&rows](int first, int end) {
        std::string text;
        for (int rank = first + 1; rank <= end; ++rank)
            text += fmt::format("{}. {}\n", rank, _TEXT("勇士"));
        rows.setText(text);
    });
    pager.setCount(listedPlayers);
    pager.go(1);
}

} // namespace

void addToolkitWordEntries(Gallery& gallery) {
    gallery.add("Toolkit-rewards", showRewardsTab);
    gallery.add("Toolkit-pager", showPagerTab);
}

} // namespace kestrel
