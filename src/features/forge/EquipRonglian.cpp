// The smelting screen: unwanted pieces become smelting points, or by luck better pieces.
#include "contracts/bag.h"
#include "contracts/equipment.h"
#include "contracts/guide.h"
#include "features/forge/Forge.h"
#include "features/forge/ForgingCommands.h"
#include "features/forge/Furnace.h"
#include "model/Amounts.h"
#include "model/Descriptions.h"
#include "model/Model.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Whom the piece would improve: the hero, else the mercenary of its job. Marks already set do not count.
std::optional<BetterPiece> improvementBy(const Model& model, const EquipRecord& piece) {
    // Only the first slot that slotsToCompare() gives is used, both for the comparison and in the
    // result.
    const auto improves = [&](int wearer) -> std::optional<BetterPiece> {
        const int slot = model.marks.slotsToCompare(wearer, piece).first;
        if (!equipCompare(model.cfg, &piece, model.marks.worn(wearer, slot)))
            return std::nullopt;
        return BetterPiece{wearer, slot, piece.eid};
    };
    // A piece that fits the hero's job but does not improve the hero still goes on to the
    // mercenary below.
    if (piece.isJobFit(model.user.ujob))
        if (const auto forHero = improves(heroWearer))
            return forHero;
    // Without a partner of the piece's job there is nobody left to compare with.
    return model.partners.ofJob(piece.ejob) ? improves(piece.ejob) : std::nullopt;
}

// For each wearer, the last of the pieces that would improve them.
std::vector<BetterPiece> betterEquip(const Model& model, const std::vector<EquipRecord>& recast) {
    std::vector<BetterPiece> found;
    for (const EquipRecord& piece : recast) {
        if (const std::optional<BetterPiece> better = improvementBy(model, piece)) {
            // Dropping the wearer's earlier entry keeps one per wearer. If the first and third
            // pieces suit the hero and the second a mercenary, the result is the second, then the
            // third. Pieces are measured against worn gear and not against each other, so the last
            // one need not be the best.
            std::erase_if(found, [&](const BetterPiece& other) { return other.wearer == better->wearer; });
            found.push_back(*better);
        }
    }
    return found;
}

// The screen owns forgeInfo and dazaoequips, which the forging dialog finds through the
// EquipRonglian interface, reads and also changes. Showing the screen loads the furnace and, when
// the record is stale, fetches the record and then the offers. Each smelting adds its points and
// pieces locally and then fills the furnace again.
class SmeltingScreen final : public Screen<route::EquipRonglian>, public EquipRonglian {
    using Screen::Screen;

    void create() override {
        loadLayout("res/ui/equip-ronglian-new.json");
        furnace_.emplace(
            game, ui, lifetime,
            Furnace::Handlers{
                .onSlotTapped = [this](int position) { onSlotTapped(position); },
                .onSmelted = [this](const Smelting& smelting) { onSmelted(smelting); },
                .onRefused = [this](const std::string& reason) { toast(_TEXT("熔炼失败:{1}", reason)); }});
        onClick("btn_ronglian", [this] { doRonglian(); });
        onClick("btn_newequip", [this] { openForging({}); });
        onClick("btn_newsuit", [this] { openSuits(); });
        lockBelowLevel(ui["btn_newequip"], cfg().cfg_playlv.ordinary, Padlock::onTopEdge);
        lockBelowLevel(ui["btn_newsuit"], cfg().cfg_playlv.suit, Padlock::onTopEdge);
        onClick("btn_help", [this] { contract<GuideContract>().showHelp(HelpTopic::helpRonglian); });
        // The choice is kept on the user, where doRonglian() reads it and the next create() finds
        // it again.
        onClick("checkbox", [this] { user().isHasEffects = ui.checkBox("checkbox").checked(); });
        ui.checkBox("checkbox").setChecked(user().isHasEffects);
        ui.setText("lbl_ronglian", user().ronglian);
    }

    void onShow(const Route& route) override {
        doCanHasEquips(route.materials.value_or(std::vector<Whole>{}));
        // With a stale record the wish to go on to forging travels along with the requests, since
        // openForging() refuses without the record and the offers. With a fresh one it is carried
        // out at once.
        if (isStale(game, forgeInfo))
            getForgeInfo(route.isGo);
        else if (route.isGo)
            goToDazao();
    }

    // Without a choice of the player's, the least valuable pieces go in.
    void doCanHasEquips(const std::vector<Whole>& chosen) {
        // An empty list counts as no choice, just like a route without materials.
        furnace_->load(chosen.empty() ? contract<BagContract>().pickRonglianEquip() : chosen);
        // An empty first slot is taken to mean that nothing was loaded.
        if (!furnace_->holds(0))
            toast(_TEXT("当前没有可熔炼的装备"));
    }

    void getForgeInfo(bool isGo) {
        ask(command::GetForgeInfonew{}, [this, isGo](const command::GetForgeInfonew::Reply& reply) {
            forgeInfo = reply.info;
            refreshFrogePoint();
            // The offers are asked for only after the record has arrived, and the forging dialog
            // opens only after both. The points are already on screen in between.
            ask(command::GetForgeEquip{}, [this, isGo](const command::GetForgeEquip::Reply& offers) {
                dazaoequips = offers.offers;
                if (isGo)
                    goToDazao();
            });
        });
    }

    void refreshFrogePoint() override {
        // Needs a filled forgeInfo, as value() throws on an empty one. The total is also copied to
        // the user, from which create() paints the label before any reply has come.
        user().ronglian = forgeInfo.value().forgepoint;
        ui.setText("lbl_ronglian", user().ronglian);
    }

    void onSlotTapped(int position) {
        // A tap empties a filled slot, while an empty one opens the bag's chooser.
        if (furnace_->holds(position))
            furnace_->takeOut(position);
        else
            contract<BagContract>().doOpenRonglianEquip();
    }

    void doRonglian() {
        // onSmelted() adds to forgeInfo without looking whether it is there, so no smelting may
        // start before the record has arrived.
        if (!forgeInfo)
            return toastRecordMissing();
        furnace_->doRonglian(user().isHasEffects);
    }

    void onSmelted(const Smelting& smelting) {
        forgeInfo->forgepoint = saturatingAdd(forgeInfo->forgepoint, smelting.points);
        refreshFrogePoint();
        for (const EquipRecord& piece : smelting.recast) {
            const std::string name = getEquipName(cfg(), piece);
            toast(piece.isAdvEquip() ? _TEXT("意外获得神器:{1}", name) : _TEXT("意外获得新装备:{1}", name),
                  announcementColor(piece));
            model().inventory.addEquipToBag(piece, /*isNew=*/false);
        }
        settleSmelting(game, smelting);
        // Emptied right away, because the smelted pieces are gone while the refill may have to
        // wait for the dialog below.
        furnace_->load({});

        // An empty route names no materials, so the refill picks the least valuable pieces again.
        const auto refill = [this] { onShow({}); };
        // When a new piece would improve somebody, the refill is handed to the dialog that offers
        // it. Otherwise it runs immediately.
        if (const auto better = betterEquip(model(), smelting.recast); !better.empty())
            dialogs().showDialog(route::NewEquipWarm{better, guard(refill)});
        else
            refill();
    }

    void goToDazao() { openForging({.artifactTab = true}); }

    void openForging(const route::EquipRonglianDazao& forging) {
        if (!isUnlocked(cfg().cfg_playlv.ordinary, "人物等级{1}级开启普通打造"))
            return;
        // The offers come with the second reply, so a tap between the two replies is still turned
        // away here.
        if (!forgeInfo || dazaoequips.empty())
            return toastRecordMissing();
        dialogs().showDialog(forging);
    }

    void openSuits() {
        if (!isUnlocked(cfg().cfg_playlv.suit, "人物等级{1}级开启套装打造"))
            return;
        // Suits need the record only, so missing offers do not matter here.
        if (!forgeInfo)
            return toastRecordMissing();
        dialogs().showDialog(route::EquipSuitSelect{});
    }

    void toastRecordMissing() const { toast(_TEXT("请退出界面,重新刷新")); }

    // Empty until create() has loaded the layout that the furnace works on. The methods below use
    // it unchecked and so rely on create() having run.
    std::optional<Furnace> furnace_;
};

} // namespace

void addEquipRonglian(ScreenManager& screens) {
    screens.add<SmeltingScreen>();
}

} // namespace kestrel
