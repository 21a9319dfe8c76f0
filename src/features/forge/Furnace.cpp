/*
 * Holds the ids of the pieces loaded for smelting, draws them in their slots and carries them
 * through the burning to the server. load() and takeOut() change the ids and repaint. doRonglian()
 * asks about precious pieces, start() lights the fire and waits, and send() issues the command and
 * passes the outcome to the owner's handlers. The flag underWay_ spans start() to the reply or
 * failure, and a new smelting is ignored while it is set.
 */
#include "features/forge/Furnace.h"

#include "features/forge/ForgingCommands.h"
#include "model/ForgeRules.h"
#include "model/User.h"
#include "ui/Game.h"
#include "ui/SlotPainters.h"
#include "ui/Toolkit.h"

#include <algorithm>
#include <fmt/format.h>

namespace kestrel {
namespace {

constexpr int fireTag = 4100;
constexpr int fireOrder = 1; // under the captions of a slot
constexpr float fireScale = 1.3F;
constexpr double secondsBurning = 1.2;

std::shared_ptr<Image> makeFlames(Assets& assets) {
    return UICommon::createAnimation(assets, {"res/effects/ronglianfire", "ronglian_%03d.png", 10});
}

// "" when nothing precious would be lost.
std::string warning(const std::vector<EquipRecord>& pieces) {
    const bool suit = std::ranges::any_of(pieces, &EquipRecord::isSuit);
    // Suits are left out of the orange test, so a load whose only orange pieces are suits is asked
    // about as suits alone.
    const bool orange = std::ranges::any_of(
        pieces, [](const EquipRecord& piece) { return piece.isOrangeEquip() && !piece.isSuit(); });
    if (orange && suit)
        return _TEXT("即将被熔炼的装备中含有橙色装备和套装，是否继续？");
    if (orange)
        return _TEXT("即将被熔炼的装备中含有橙色装备，是否继续？");
    return suit ? _TEXT("即将被熔炼的装备中含有套装，是否继续？") : "";
}

} // namespace

Furnace::Furnace(Game& game, WidgetDelegate ui, const Lifetime& owner, Handlers handlers)
    : game_(game), ui_(std::move(ui)), owner_(owner), handlers_(std::move(handlers)),
      burning_(game.scheduler) {
    // Taps are only passed on with their position, counted from 0; the owner decides what they do.
    for (int position = 0; position < furnaceSlots; ++position)
        ui_add_click_listener(game, slot(position),
                              owner.guard([this, position] { handlers_.onSlotTapped(position); }));
    Node& hearth = ui_["pnl_hearth"];
    // This flame carries no fireTag and hangs on the hearth, so painting the slots does not put it
    // out.
    hearth.addChild(makeFlames(hearth.assets())).setPosition(hearth.size().center());
}

// Positions count from 0 and the layout's names from 1: position 0 is item_img_1.
Image& Furnace::slot(int position) const {
    return ui_.image(fmt::format("item_img_{}", position + 1));
}

void Furnace::load(std::vector<Whole> eids) {
    equips_ = std::move(eids);
    // An entry at index furnaceSlots is one too many, so the surplus at the end is cut off.
    if (holds(furnaceSlots))
        equips_.resize(furnaceSlots);
    paint();
}

// The position must hold a piece, since erasing past the end is undefined. Later pieces close the
// gap: taking position 0 from a, b, c leaves b in the first slot.
void Furnace::takeOut(int position) {
    equips_.erase(equips_.begin() + position);
    paint();
}

void Furnace::paint() const {
    for (int position = 0; position < furnaceSlots; ++position) {
        // Every repaint puts out the fire in the slots, so a new load does not start out burning.
        slot(position).removeChildByTag(fireTag);
        UICommon::setEquipImg(game_.cfg, slot(position),
                              holds(position) ? game_.user.findEquip(equips_[position]) : nullptr);
    }
}

// Ids whose piece is gone are skipped, so the result can be shorter than equips_.
std::vector<EquipRecord> Furnace::pieces() const {
    std::vector<EquipRecord> pieces;
    for (const Whole eid : equips_)
        if (const EquipRecord* piece = game_.user.findEquip(eid))
            pieces.push_back(*piece);
    return pieces;
}

void Furnace::doRonglian(bool withEffects) {
    if (underWay_)
        return;
    // The test is on pieces that still exist, so ids of vanished ones alone count as an empty
    // furnace.
    const std::vector<EquipRecord> loaded = pieces();
    if (loaded.empty())
        return game_.messages.show(_TEXT("请选择熔炼装备！"));
    const std::string question = warning(loaded);
    if (question.empty())
        return start(withEffects);
    game_.alerts.yesno(_TEXT("熔炼确认"), plainMessage(question),
                       owner_.guard([this, withEffects] { start(withEffects); }));
}

// The fire that a refused smelting has left goes out instead.
void Furnace::fire(bool withEffects) const {
    for (int position = 0; holds(position); ++position) {
        Image& place = slot(position);
        // The tag tells the flame from the slot's other children, and finding it first prevents a
        // second flame in the same slot.
        if (place.childByTag(fireTag)) {
            place.removeChildByTag(fireTag);
        } else if (withEffects) {
            Image& flames = place.addChild(makeFlames(place.assets()), fireOrder, fireTag);
            flames.setName("img_fire").setScale(fireScale).setPosition(place.size().center());
        }
    }
}

// What the slots hold now is smelted, whatever becomes of them while it burns.
void Furnace::start(bool withEffects) {
    // Set before the wait, not at sending, so that a second tap during the 1.2 seconds of burning
    // starts nothing.
    underWay_ = true;
    fire(withEffects);
    // The ids and their text are copied into the callback, so load() or takeOut() in the meantime
    // cannot change what is sent.
    burning_.after(withEffects ? secondsBurning : 0,
                   [this, eids = equips_, text = equipToString(pieces())] { send(eids, text); });
}

void Furnace::send(const std::vector<Whole>& eids, const std::string& eidText) {
    const auto onSmelted = [this, eids](const Smelting& reply) {
        // Cleared before the handler runs, so that the handler may begin the next smelting itself.
        underWay_ = false;
        Smelting smelting = reply;
        // The command reads its reply with no consumed pieces, so the ids kept since the start are
        // filled in for the handler.
        smelting.consumed = eids;
        game_.messages.show(_TEXT("成功！获得 {1} 点熔炼值！", smelting.points));
        handlers_.onSmelted(smelting);
    };
    ask(game_, command::DelEquipnew{eidText}, owner_.guard(onSmelted),
        {.onFailure = owner_.guard([this] { underWay_ = false; }),
         .onRefused = owner_.guard([this](const Value& reply) { handlers_.onRefused(reply.message()); })});
}

} // namespace kestrel
