/*
 * Registers the pictures of the growth tasks, the milestone gifts, VIP, gift codes and the honor
 * shop. Some scripts tap the button a player would use, others open the dialog by its route with a
 * state made up for the picture. Made-up replies go through the same command readers as real ones,
 * or are handed over as a parsed Value where the route takes one. The VIP pictures change the
 * client's user only.
 */
#include "contracts/growth.h"
#include "contracts/bag.h"
#include "contracts/events.h"
#include "contracts/gifts.h"
#include "contracts/shop.h"
#include "model/User.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Every state of a row, a socketed artifact, an item that no table knows, and the bonus claimable.
constexpr auto everyTaskState = R"([1, [
    {"gid": 2002, "name": "Defeat the bosses of 5 maps", "pindex": 2, "stat": 2,
     "gift": [{"itemid": 1, "count": 8000}, {"itemid": 2, "count": 20}]},
    {"gid": 9001, "name": "Advance your mount to stage 2", "pindex": 9, "stat": 1,
     "gift": [{"itemid": 6, "count": {"eid": 11044, "pcount": 4, "advp": 12, "sock": 2}}]},
    {"gid": 11001, "name": "Dig up 10 ore", "pindex": 11, "stat": 0,
     "gift": [{"itemid": 98765, "count": 3}, {"itemid": 12, "count": 2}]},
    {"gid": 13001, "name": "Growth Bonus", "pindex": 13, "stat": 2,
     "gift": [{"itemid": 6, "count": {"eid": 11103, "pcount": 3, "advp": 0, "sock": 0}},
              {"itemid": 2, "count": 50}]}
], 1, 0, {"all": 3, "now": 3}, 1])";

void openTasks(Driver& player, const char* reply) {
    // The reader splits the reply into the records and the counts of tasks, and the dialog needs
    // both.
    const auto list = command::GetGiftInfoNew::read(ReplyReader("getGiftInfoNew", Value::parse(reply)));
    player.game().dialogs.showDialog(route::TaskGrow{list.records, list.taskCounts});
}

void openMilestones(Driver& player, const char* reply) {
    // NewFeatures takes the state already read from the reply, while Activity9 takes the reply
    // itself, so vipGiftNext can serve both.
    const LevelGiftState gifts = command::LevelGiftsInfo::read(ReplyReader("Act9Info", Value::parse(reply)));
    player.game().dialogs.showDialog(route::NewFeatures{gifts});
}

// Ten gifts claimed, the VIP points next.
constexpr auto vipGiftNext = R"([1, 9, 12, [{"itemid": 1, "count": 25000}, {"itemid": 2, "count": 60},
    {"itemid": 18, "count": 100}]])";

// Level and points are set apart and neither is worked out from the other, so the caller has to
// pass a pair that fits, such as 2 with 700.
void openVip(Driver& player, int vip, Whole vippay) {
    User& user = player.game().user;
    user.vip = vip;
    user.vippay = vippay;
    player.game().dialogs.showDialog(route::Vip{});
}

} // namespace

void addGrowthEntries(Gallery& gallery) {
    gallery.add("TaskGrow", [](Driver& player) { player.tap("btn_task"); });
    gallery.add("TaskGrow-everyState", [](Driver& player) { openTasks(player, everyTaskState); });
    gallery.add("NewFeatures", [](Driver& player) { player.tap("btn_free"); });
    // A route without gifts makes the dialog show the coming feature and not a milestone.
    gallery.add("NewFeatures-feature",
                [](Driver& player) { player.game().dialogs.showDialog(route::NewFeatures{}); });
    gallery.add("NewFeatures-vipPoints", [](Driver& player) { openMilestones(player, vipGiftNext); });
    gallery.add("Activity9", [](Driver& player) {
        player.game().dialogs.showDialog(route::Activity9{Value(player.ask("Act9Info"))});
    });
    gallery.add("Activity9-vipEarned", [](Driver& player) {
        player.game().dialogs.showDialog(route::Activity9{Value::parse(vipGiftNext)});
    });
    gallery.add("Vip", [](Driver& player) { openVip(player, 1, 300); });
    gallery.add("Vip-level0", [](Driver& player) { openVip(player, 0, 0); });
    gallery.add("Vip-level2", [](Driver& player) { openVip(player, 2, 700); });
    gallery.add("Vip-highest", [](Driver& player) { openVip(player, 15, 250'000); });
    gallery.add("CDkey", [](Driver& player) { player.game().dialogs.showDialog(route::CDkey{}); });
    gallery.add("CDkey-closedTest", [](Driver& player) {
        player.game().dialogs.showDialog(route::CDkey{route::CDkey::Kind::closedTest});
        player.fillIn("edt_code", "BETAHERO");
    });
    gallery.add("HonorShop", [](Driver& player) {
        player.set("item:7", 2400);
        // The set above changes the server's player, so the bag is asked for again to bring the
        // 2400 to the client before the shop opens.
        player.game().contract<BagContract>().getBag();
        player.game().dialogs.showDialog(route::HonorShop{});
    });
    gallery.add("HonorShop-fourBought", [](Driver& player) {
        // Goods and buys are lists in one string, parted by commas. Four of the six goods appear
        // again in buys, which leaves 1200003 and 4300005 unbought.
        player.server().answerNext("getHonorShop",
                                   R"([1, [1, {"goods": "400001,1100002,1200003,4100004,4300005,1300006",
            "buys": "400001,1100002,4100004,1300006", "reset": 2}]])");
        player.game().dialogs.showDialog(route::HonorShop{});
    });
    // No records are left and now equals all, 9 of 9, so the dialog has only its finished state to
    // show.
    gallery.add("TaskGrow-allDone",
                [](Driver& player) { openTasks(player, R"([1, [], 1, 0, {"all": 9, "now": 9}, 1])"); });
}

} // namespace kestrel
