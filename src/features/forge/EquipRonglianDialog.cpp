// Smelting in a dialog. It fills its slots only when asked, and marks better pieces instead of offering them.
#include "contracts/bag.h"
#include "contracts/guide.h"
#include "features/forge/Forge.h"
#include "features/forge/ForgingCommands.h"
#include "features/forge/Furnace.h"
#include "model/Amounts.h"
#include "model/Descriptions.h"
#include "model/Model.h"
#include "ui/DrawParticleSys.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Keeps a record of its own instead of sharing the smelting screen's, so points gained here are
// added to this copy and its label only.
class EquipRonglianDialog final : public Dialog<route::EquipRonglianDialog> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/equip-ronglian.json");
        // The position of a tapped slot does not matter here: any tap leaves for the bag's
        // chooser, and single pieces are not taken out.
        furnace_.emplace(
            game, ui, lifetime,
            Furnace::Handlers{
                .onSlotTapped = [this](int) { openChooser(); },
                .onSmelted = [this](const Smelting& smelting) { onSmelted(smelting); },
                .onRefused = [this](const std::string& reason) { toast(_TEXT("熔炼失败： ") + reason); }});
        onClick("btn_ronglian", [this] { furnace_->doRonglian(/*withEffects=*/true); });
        onClick("btn_auto_select", [this] { furnace_->load(contract<BagContract>().pickRonglianEquip()); });
        onClick("btn_newequip", [this] { dialogs().showSubDialog(this, route::EquipRonglianDazao{}); });
        onClick("btn_newsuit", [this] { dialogs().showSubDialog(this, route::EquipSuitSelect{}); });
        helpOnClick(HelpTopic::helpRonglian);
    }

    void onShow(const Route& route) override {
        // Loads exactly what the route names. An empty list leaves the slots empty until
        // btn_auto_select picks some pieces.
        furnace_->load(route.materials);
        if (isStale(game, forgeInfo_))
            getForgeInfo();
    }

    void getForgeInfo() {
        // The quiet command is answered with the same reply type as the ordinary one.
        ask(command::GetForgeInfonewQuietly{}, [this](const command::GetForgeInfonew::Reply& reply) {
            forgeInfo_ = reply.info;
            refreshFrogePoint();
        });
    }

    // Reads forgeInfo_ unchecked, so callers must have filled it first.
    void refreshFrogePoint() const {
        ui.setText("lbl_ronglian", _TEXT("当前熔炼值：{1}", forgeInfo_->forgepoint));
    }

    void openChooser() {
        // The dialog makes way for the chooser, which would otherwise open while this one is still
        // up.
        close();
        contract<BagContract>().doOpenRonglianEquip();
    }

    void onSmelted(const Smelting& smelting) {
        // Smelting is not held back until the record has arrived. Without one there is no total to
        // add to, so the points are passed over here.
        if (forgeInfo_) {
            forgeInfo_->forgepoint = saturatingAdd(forgeInfo_->forgepoint, smelting.points);
            refreshFrogePoint();
        }
        for (const EquipRecord& piece : smelting.recast) {
            const std::string lead = piece.isAdvEquip() ? _TEXT("意外获得神器：") : _TEXT("意外获得新装备：");
            toast(lead + getEquipName(cfg(), piece), announcementColor(piece));
            model().inventory.addEquipToBag(piece);
        }
        settleSmelting(game, smelting);
        // An empty route clears the smelted pieces from the slots and fetches the record again if
        // it has gone stale.
        onShow({});
        firework();
    }

    void firework() const {
        // The reply may come after the player has closed the dialog, and then there is nothing to
        // celebrate on.
        if (!isShown())
            return;
        const Node& picture = ui["Panel_3_0/Image_3"];
        // The emitter hangs on the root, so the picture's centre goes from the picture's own
        // coordinates to the world's and from there to the root's.
        const Point centre = root().toLocal(picture.toWorld(picture.size().center()));
        root()
            .addChild(DrawParticleSys::newEmitter(stage(), "fireworks", {.position = centre}))
            .setName("fireworks");
    }

    std::optional<Furnace> furnace_;
    // Empty until the first reply of getForgeInfo().
    std::optional<ForgeInfo> forgeInfo_;
};

} // namespace

void addEquipRonglianDialog(DialogManager& dialogs) {
    dialogs.add<EquipRonglianDialog>();
}

} // namespace kestrel
