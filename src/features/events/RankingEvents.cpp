// The three ranking events: mounts and equipment with a worship of the leaders once a day, mercenary power
// with the way to the medal prayer.
#include "contracts/events.h"
#include "contracts/mount.h"
#include "features/events/Events.h"
#include "features/events/RankingEvent.h"
#include "model/ConfigData.h"
#include "model/Model.h"
#include "model/User.h"
#include "ui/Rewards.h"
#include "ui/Shortcuts.h"
#include "ui/SlotPainters.h"

namespace kestrel {
namespace {

// Makes one table key of stage and star: stage 3 with star 4 is 34. Keys stay distinct only while
// star is below 10, as stage 3 with star 10 would equal stage 4 with star 0.
constexpr Whole mountKeyPerStage = 10;
constexpr int prizesPerPlace = 2;

struct MountRanking {
    using Route = route::Activity5;
    using Entry = MountRankingEntry;
    static constexpr auto layout = "res/ui/activity5.json";
    static constexpr auto runningText = "限时活动时间: {1}";
    static constexpr int places = 3;
};

struct EquipRanking {
    using Route = route::Activity11;
    using Entry = EquipRankingEntry;
    static constexpr auto layout = "res/ui/activity11.json";
    static constexpr auto runningText = "活动结束倒计时:{1}";
    static constexpr int places = 3;
};

struct PowerRanking {
    using Route = route::Activity7;
    using Entry = PowerRankingEntry;
    static constexpr auto layout = "res/ui/activity7.json";
    static constexpr auto runningText = "活动剩余时间：{1}";
    // An upper limit, not a fixed number of rows: a list of 12 shows 10, a list of 4 shows 4.
    static constexpr int places = 10;
};

class MountRankingEvent final : public RankingEvent<MountRanking> {
    using RankingEvent::RankingEvent;

    void build() override {
        onClick("btn_go", [this] { openAdvancement(); });
    }

    // Runs again for every shown place after a successful worship, so it has to set the row's
    // whole state each time.
    void paintPlace(const WidgetDelegate& row, const Entry& entry, int /*index*/) override {
        // The 0 is a literal part of the file name, not padding: stage 3 loads 03.png.
        UICommon::loadExternalTexture(row.image("img_horse"),
                                      fmt::format("res/riding/0{}.png", Whole{entry.hlv}));
        row.setText("lbl_name", levelAndName(entry.ulv, entry.uname));
        row.setText("lbl_mount", mountName(entry));
        paintWorship(row);
        // The entry is copied into the handler, so a later tap still names the right player even
        // if the record has been replaced since.
        onClick(row["btn_worship"], [this, entry] {
            worship(command::PrayHorse{entry.uid,
                                       _TEXT("您膜拜{1}的{2}获得奖励:", entry.uname, mountName(entry))},
                    "每天只可以膜拜一次");
        });
    }

    // A mount that no table knows has no name.
    std::string mountName(const Entry& entry) const {
        const MountRow* row = cfg().cfg_horse.find(mountKeyPerStage * entry.hlv + entry.star);
        return row ? row->hname : std::string();
    }

    void openAdvancement() {
        const MountRecord& mount = user().userHorse;
        // Looks up the player's own mount by the same key as the ranking's; when the table has no
        // such row, the advancement stays shut and the toast tells why.
        if (!cfg().cfg_horse.find(mountKeyPerStage * mount.hlv + mount.star))
            return toast(_TEXT("人物等级5级开启坐骑"));
        close();
        dialogs().showDialog(route::PetUpgrade{});
    }
};

class EquipRankingEvent final : public RankingEvent<EquipRanking> {
    using RankingEvent::RankingEvent;

    void paintPlace(const WidgetDelegate& row, const Entry& entry, int index) override {
        // Points into the record's own list, not at a copy, so the address holds only until the
        // next reply replaces the record.
        UICommon::setEquipImg(cfg(), row.image("img_item"), &entry.equip,
                              {.hideHint = true, .showLevel = false});
        row.setText("lbl_score", _TEXT("装备评分:{1}", entry.score));
        row.setText("lbl_name", levelAndName(entry.ulv, entry.uname));
        paintPrizes(row, index);
        paintWorship(row);
        // The command names no player, so each row's button sends the same request, and one
        // success marks them all as done.
        onClick(row["btn_worship"], [this] { worship(command::Act11Pray{}, "今日您已经膜拜"); });
    }

    // Each of the place's two prize lines, hidden where the place has fewer.
    void paintPrizes(const WidgetDelegate& row, int index) {
        const std::vector<RewardEntry> none;
        // The prizes arrive apart from the top list and may cover fewer places; such a place gets
        // the empty list. That list is a named local because the reference must outlive this line.
        const auto& prizes = index < static_cast<int>(record_.prizes.size()) ? record_.prizes[index] : none;
        for (int prize = 0; prize < prizesPerPlace; ++prize) {
            const std::string name = fmt::format("lbl_gift_{}", prize + 1);
            const bool exists = prize < static_cast<int>(prizes.size());
            // Set both ways, so a line hidden by an earlier painting comes back when a prize
            // exists. With one prize, lbl_gift_1 is shown and lbl_gift_2 hidden.
            row.setVisible(name, exists);
            if (exists)
                row.setText(name, UICommon::countedName(UICommon::itemName(cfg(), prizes[prize].itemid),
                                                        prizes[prize].count));
        }
    }
};

class PowerRankingEvent final : public RankingEvent<PowerRanking> {
    using RankingEvent::RankingEvent;

    // This dialog stays open beneath the prayer.
    void build() override {
        onClick("btn_get", [this] {
            openShortcut(game, Shortcut::medalPrayer, {.whileLoading = _TEXT("请退出该界面,重新进入")});
        });
    }

    void paintPlace(const WidgetDelegate& row, const Entry& entry, int index) override {
        row.setText("lbl_name", entry.name);
        // Once the event is over, the figure kept from its end is shown, so later changes in power
        // do not contradict the final order.
        row.setText("lbl_par", record_.isOver() ? entry.pzhanli : entry.zhanli);
        // Jobs count from 0 and pictures from 1: job 0 loads images_13_01.png.
        UICommon::loadExternalTexture(
            row.image("img_partner"),
            fmt::format("res/ui/img_activity/images_13_0{}.png", Whole{entry.ujob} + 1));
        row.setVisible("img_best", isBestOfJob(index));
    }

    // The first of each job in rank order.
    bool isBestOfJob(int index) const {
        // With jobs 2, 0, 2 in rank order, the first two places get the mark and the third does
        // not. The top place has nobody before it, so it gets the mark without a comparison.
        const int job = record_.top.at(index).ujob;
        for (int earlier = 0; earlier < index; ++earlier)
            if (record_.top.at(earlier).ujob == job)
                return false;
        return true;
    }
};

} // namespace

void addRankingEvents(DialogManager& dialogs) {
    dialogs.add<MountRankingEvent>();
    dialogs.add<EquipRankingEvent>();
    dialogs.add<PowerRankingEvent>();
}

} // namespace kestrel
