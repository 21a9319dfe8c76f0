/*
 * Turns the server's gift records into the rows of the event list and gives each row its tap.
 * showEventList filters and sorts the records and hands each to the caller's drawRow, which can
 * use drawEventRow for the looks and eventRowAction for the tap. An event's tap goes through the
 * event contract, which fetches the record before a dialog opens, while a banner's tap goes
 * straight to a screen, dialog or shortcut. The view's hooks are called around these steps, and
 * the top-up gifts' states end up in the shared user record.
 */
#include "features/events/EventRows.h"

#include "contracts/GameUI.h"
#include "contracts/battle.h"
#include "contracts/equipment.h"
#include "contracts/events.h"
#include "contracts/forge.h"
#include "contracts/gifts.h"
#include "contracts/medals.h"
#include "contracts/mercenary.h"
#include "contracts/mount.h"
#include "contracts/shop.h"
#include "core/TimeText.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/RichText.h"
#include "model/Gifts.h"
#include "model/Model.h"
#include "ui/Game.h"
#include "ui/Shortcuts.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The shortcut banners that lead somewhere, by their number in the banner range.
namespace Banner {
inline constexpr int mountAdvancement = 3;
inline constexpr int smelting = 4;
inline constexpr int mapList = 5;
inline constexpr int medalPrayer = 6;
inline constexpr int coinPurchase = 11;
} // namespace Banner

constexpr int mountKeyPerStage = 10;
constexpr float captionSize = 18;

// Calling an empty std::function throws std::bad_function_call, and a view may leave any hook
// unset.
void call(const std::function<void(int)>& hook, int number) {
    if (hook)
        hook(number);
}

void openMountAdvancement(Game& game, const EventRowHooks& hooks) {
    const MountRecord& mount = game.user.userHorse;
    // The table's key joins stage and star: stage 3 with star 4 looks up 10 * 3 + 4 = 34. Without
    // such a row the tap ends in a message, and the leaving hook is not called.
    if (!game.cfg.cfg_horse.find(mountKeyPerStage * mount.hlv + mount.star))
        return game.messages.show(_TEXT("人物等级5级开启坐骑"));
    call(hooks.leaving, Banner::mountAdvancement);
    game.dialogs.showDialog(route::PetUpgrade{});
}

void openMapList(Game& game, const EventRowHooks& hooks) {
    call(hooks.leaving, Banner::mapList);
    openShortcut(game, Shortcut::mapList);
}

// The hooks differ by banner: the mount, smelting and map banners call `leaving` before they open,
// coin purchase calls `left` after, and the medal prayer calls neither. A number without a case
// does nothing.
void openBanner(Game& game, int number, const EventRowHooks& hooks) {
    switch (number) {
    case Banner::mountAdvancement:
        return openMountAdvancement(game, hooks);
    case Banner::smelting:
        call(hooks.leaving, number);
        return game.screens.switchTo(route::EquipRonglian{});
    case Banner::mapList:
        return openMapList(game, hooks);
    case Banner::medalPrayer:
        return openShortcut(game, Shortcut::medalPrayer);
    case Banner::coinPurchase:
        game.dialogs.showDialog(route::ShopBuyCoin{});
        return call(hooks.left, number);
    default:
        return;
    }
}

} // namespace

// Works on its own copy, so the caller's records keep their order. The sort is not stable: records
// with the same gid may come out in either order.
std::vector<GiftRecord> listedRecords(std::vector<GiftRecord> records) {
    std::erase_if(records, [](const GiftRecord& record) {
        return record.kind() != GiftKind::event && record.kind() != GiftKind::banner;
    });
    std::ranges::sort(records, {}, &GiftRecord::gid);
    return records;
}

bool showEventList(Game& game, ListView& list, const command::GetGiftInfoNew::Reply& reply,
                   const std::function<void(Node& row, const GiftRecord& record)>& drawRow) {
    const std::vector<GiftRecord> records = listedRecords(reply.records);
    list.showRows(records, drawRow);
    list.scrollToStart();
    // Stored even when no record is left to list, since these states do not depend on the rows.
    game.user.paygift = reply.paygift;
    game.user.paygift1 = reply.paygift1;
    // Judged after the filter, so a reply with only other kinds of gift also counts as empty.
    return records.empty();
}

void drawEventRow(const WidgetDelegate& row, const GiftRecord& record) {
    // A picture number that the package lacks shows nothing.
    UICommon::loadExternalTexture(row.image("img_picture"),
                                  fmt::format("res/ui/img_activity/images_{}.jpg", record.pindex));
    // The pictures carry no words, so a banner too is named, where the record names it.
    const std::string caption =
        record.isOpen() ? record.name : _TEXT("活动将在{1}后开启", UICommon::timeFormatMin(record.tsleft));
    row.richText("lbl_name")
        .setRuns({RTE(caption, captionSize, UICommon::Yellow)})
        .setAlign(Align::center, Align::center);
    // An open record without a name has an empty caption, and the plate behind it is hidden too.
    row.setVisible("img_plate", !caption.empty());
}

// The action keeps copies of the number and the hooks, so it may outlive the record and the row;
// only the game is held by reference.
std::function<void()> eventRowAction(Game& game, const GiftRecord& record, EventRowHooks hooks) {
    if (!record.isOpen())
        return {};
    const int number = record.number();
    // Whatever is not an event is taken for a banner, which holds for the records that
    // listedRecords lets through.
    if (record.kind() != GiftKind::event)
        return [&game, number, hooks] { openBanner(game, number, hooks); };
    return [&game, number, hooks] {
        // `opens` runs once the event's reply is there, just before the dialog is shown. So the
        // hook is not called for a tap whose request fails, and returning true lets the dialog
        // open.
        game.contract<EventContract>().openEvent(number, {.opens = [hooks, number](const Value&) {
                                                     call(hooks.opening, number);
                                                     return true;
                                                 }});
    };
}

} // namespace kestrel
