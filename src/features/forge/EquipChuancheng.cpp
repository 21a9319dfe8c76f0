// Inheritance: an artifact's attribute passes to a plain piece of the same type, for gold.
#include "contracts/GameUI.h"
#include "contracts/bag.h"
#include "contracts/club.h"
#include "contracts/forge.h"
#include "contracts/guide.h"
#include "core/Numbers.h"
#include "features/forge/Commands.h"
#include "features/forge/Forge.h"
#include "model/Descriptions.h"
#include "model/ForgeRules.h"
#include "model/Model.h"
#include "ui/SlotPainters.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// A piece that a reply has made plain since its card was painted has none to pass on.
std::string inheritedAttributes(const ConfigData& cfg, const EquipRecord& artifact) {
    std::vector<std::string> lines;
    for (const int attribute : artifact.artifactProps())
        lines.push_back(getArtifactPropStr(cfg, attribute, artifact.advlv));
    // Makes both indexes below valid whatever the piece has: missing lines become empty strings
    // and any beyond the second are cut. With no attributes, just the caption remains.
    lines.resize(2);
    return _TEXT("传承属性：{1}{2}", lines[0], lines[1].empty() ? "" : "\n" + lines[1]);
}

class EquipChuancheng final : public Dialog<route::EquipChuancheng> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/equip-chuancheng.json");
        onClick("item_img_main", [this] { chooseHeir(); });
        // Silent on the press itself; the success callback plays its own sound.
        onClick(
            "btn_do", [this] { doChuancheng(); }, noClickSound);
        helpOnClick(HelpTopic::helpChuancheng);
        if (auto* club = screens().find<ClubUI>())
            club->hasClub();
    }

    // The artifact must be among the user's pieces, but the heir may be missing, as before one is
    // chosen. The route is kept because the button handlers read both ids later.
    void onShow(const Route& route) override {
        shown_ = route;
        const EquipRecord& artifact = user().userEquips.at(route.artifact);
        const EquipRecord* heir = user().findEquip(route.target);
        UICommon::setEquipImg(cfg(), ui.image("item_img_0"), &artifact);
        UICommon::setEquipImg(cfg(), ui.image("item_img_main"), heir);
        ui.setText("lbl_adv", inheritedAttributes(cfg(), artifact));

        const int discount = user().offsetByClubSkill(ClubDiscount::inheritance);
        // Reset to 0 without an heir, so the price of an earlier pair does not linger.
        coinCost_ = heir ? inheritancePrice(cfg(), artifact, *heir, discount) : 0;
        ui.setText("lbl_coin", heir ? _TEXT("需要金币：{1} (当前拥有 {2})", coinCost_, user().ucoin)
                                    : _TEXT("需要金币：--"));
        showGlow(heir != nullptr);
    }

    // The dialog may be shown repeatedly, so the old fading is stopped before a new endless one
    // starts; otherwise they would run on top of each other.
    void showGlow(bool shown) const {
        Node& glow = ui.setVisible("img_light", shown).setOpacity(1);
        glow.stopAllActions();
        if (shown)
            glow.run(act::forever(act::sequence(act::fadeOut(1), act::fadeIn(1))));
    }

    void chooseHeir() {
        close();
        contract<BagContract>().doOpenChuanchengEquip(shown_.artifact);
    }

    void doChuancheng() {
        // Looked up again on the press, which covers both an heir never chosen and one no longer
        // owned.
        if (!user().findEquip(shown_.target))
            return toast(_TEXT("请选择要传承到哪件装备"));
        // The price is not among the request's parameters, which are the two ids. It serves the
        // command's ledger, which books that much gold as spent.
        ask(command::TransAdvp{shown_.artifact, shown_.target, coinCost_},
            [this](const command::TransAdvp::Reply& reply) {
                close();
                sound().playEffect("consolidate");
                toast(_TEXT("传承成功！"));
                // Both records are replaced, since the attribute leaves one piece and arrives on
                // the other.
                model().inventory.updateEquip(reply.artifact);
                model().inventory.updateEquip(reply.heir);
                contract<GameUI>().loadUinfo();
            },
            {.onRefused = [this](const Value&) { close(); }});
    }

    Route shown_;
    // Worked out in onShow() and used by doChuancheng(), so the gold booked is the amount that was
    // displayed.
    Whole coinCost_ = 0;
};

} // namespace

void addEquipChuancheng(DialogManager& dialogs) {
    dialogs.add<EquipChuancheng>();
}

} // namespace kestrel
