// The older list of growth tasks and gifts, each claimed by itself.
#include "contracts/events.h"
#include "contracts/gifts.h"
#include "contracts/growth.h"
#include "contracts/login.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/RichText.h"
#include "features/events/Events.h"
#include "features/events/RechargeCommands.h"
#include "model/Amounts.h"
#include "model/Appearance.h"
#include "model/ConfigData.h"
#include "model/Gifts.h"
#include "ui/Colors.h"
#include "ui/Rewards.h"
#include "ui/Toolkit.h"

#include <tuple>

namespace kestrel {
namespace {

// Gids from here up are left out when the dialog opens.
constexpr int firstEventGid = 80000;
// After a claim only the gids from 80000 to 89999 are left out, and those from here up are listed.
constexpr int firstUnlistedGid = 90000;
// The one value of `stat` for which a row offers its button.
constexpr int claimableHere = 1;
constexpr float titleSize = 25;
constexpr float rewardSize = 20;
constexpr Rgb titleColor{255, 204, 0};
constexpr Rgb diamondsColor{255, 0, 255};
constexpr Rgb itemColor{95, 209, 230};
constexpr Rgb countColor{0, 232, 58};

// Before the others while nothing is done: first these, then those, then the rest by gid from the highest.
struct GidRange {
    // Included, while `to` is not: 10000 is in the first range and 20000 is not.
    int from = 0;
    int to = 0;
};
constexpr std::array<GidRange, 2> firstWhileUndone{{{10000, 20000}, {200000, 210000}}};

// The position of the range that holds the gid, or one past the last for the rest: 15000 gives 0,
// 200500 gives 1 and 30000 gives 2.
int groupWhileUndone(int gid) {
    for (std::size_t group = 0; group < firstWhileUndone.size(); ++group)
        if (gid >= firstWhileUndone[group].from && gid < firstWhileUndone[group].to)
            return static_cast<int>(group);
    return static_cast<int>(firstWhileUndone.size());
}

// The higher `stat` first; among the undone, by group; then by gid, highest first. A strict weak ordering.
auto orderOf(const GiftRecord& record) {
    // Records with any other `stat` share group 0, so the ranges do not part them and the gid
    // alone decides.
    const int group = record.stat == 0 ? groupWhileUndone(record.gid) : 0;
    // The sort is ascending, so negating puts the higher value first. A record with stat 1 and gid
    // 500 comes before an undone 15000, which comes before an undone 30000, since its group is
    // lower.
    return std::tuple(negated(record.stat), group, negated(record.gid));
}

// The rules' red and purple, lightened to read on a row.
Rgb readableOnRow(Rgb color) {
    if (color == UICommon::Red)
        return Tone::paleRed;
    return color == starToColor(Quality::purple) ? Tone::palePurple : color;
}

enum class Listing { opening, afterClaim };

// Works on its own copy, filtering before it sorts. Gid 85000 is dropped in both listings; 95000
// is dropped at opening and kept after a claim.
std::vector<GiftRecord> listed(std::vector<GiftRecord> records, Listing listing) {
    std::erase_if(records, [listing](const GiftRecord& record) {
        return record.gid >= firstEventGid && (listing == Listing::opening || record.gid < firstUnlistedGid);
    });
    std::ranges::sort(records, {}, orderOf);
    return records;
}

class Gift final : public Dialog<route::Gift> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/dialog-gift-new.json");
        onClick("btn_cdk", [this] { dialogs().showSubDialog(this, route::CDkey{}); });
    }

    void onShow(const Route& route) override {
        ui.setVisible("btn_cdk", !contract<LoginContract>().noOpenCDK());
        // A failed reply gives only its message, and the rows are left untouched.
        if (!route.reply.succeeded())
            return toast(route.reply.message());
        show(route.reply, Listing::opening);
    }

    // Serves both the opening and the reply to a claim; only the filter differs between them.
    void show(const Value& reply, Listing listing) {
        const std::vector<GiftRecord> records = listed(GiftRecord::listOf(reply), listing);
        ui.list("scv_list").showRows(records, [this](Node& row, const GiftRecord& record) {
            setItemInfo(WidgetDelegate(row), record);
        });
    }

    void setItemInfo(const WidgetDelegate& row, const GiftRecord& record) {
        UICommon::loadExternalTexture(row.image("img_icon"),
                                      fmt::format("res/item/gift{}.png", record.pindex));
        row.richText("pnl_info1").setRuns({RTE(record.name, titleSize, titleColor)});
        Runs rewards;
        for (const RewardEntry& reward : record.gift)
            addReward(rewards, reward);
        row.richText("pnl_info2").setRuns(std::move(rewards));
        const bool claimable = record.stat == claimableHere;
        // Exactly one of the two is visible, and both are set each time in case the row was used
        // before.
        row.setVisible("btn_get", claimable);
        row.setVisible("lbl_notok", !claimable);
        if (claimable)
            onClick(row["btn_get"], [this, gid = record.gid] { claim(gid); });
    }

    void addReward(Runs& runs, const RewardEntry& reward) const {
        // A piece takes its name and color from its quality and has no count, so it ends here.
        if (reward.equip) {
            const QualityLook look = qualityLook(reward.equip->star, reward.equip->advp);
            runs.push_back(
                RTE(UICommon::rewardName(cfg(), reward) + " ", rewardSize, readableOnRow(look.color)));
            return;
        }
        // An entry with neither a piece nor an item adds nothing to the row.
        if (reward.itemid <= 0)
            return;
        const Rgb nameColor = reward.itemid == ItemId::diamonds ? diamondsColor : itemColor;
        // Name and count are separate runs because they differ in color.
        runs.push_back(RTE(_TEXT("{1}*", UICommon::itemName(cfg(), reward.itemid)), rewardSize, nameColor));
        runs.push_back(RTE(fmt::format("{} ", reward.count), rewardSize, countColor));
    }

    void claim(int gid) {
        // The reply carries the new list, so the whole list is drawn again and the claimed row
        // follows the server's record.
        ask(command::GetGiftNewAnnounced{{gid}}, [this](const command::GetGiftNew::Reply& reply) {
            show(reply.listPayload, Listing::afterClaim);
        });
    }
};

} // namespace

void addDormantGift(DialogManager& dialogs) {
    dialogs.add<Gift>();
}

} // namespace kestrel
