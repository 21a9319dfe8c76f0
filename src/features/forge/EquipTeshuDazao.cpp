// Forges an artifact of a fixed attribute for each type of piece, for the arena's prestige.
#include "contracts/bag.h"
#include "contracts/forge.h"
#include "contracts/guide.h"
#include "engine/base/Strings.h"
#include "features/forge/Forge.h"
#include "features/forge/ForgingCommands.h"
#include "model/ArtifactRules.h"
#include "model/Descriptions.h"
#include "model/EquipRules.h"
#include "model/Model.h"
#include "ui/SlotPainters.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

using Kind = route::EquipTeshuDazao::Kind;

// Only doubleAttribute is singled out; every other kind counts as special.
ArtifactKind artifactKind(Kind kind) {
    return kind == Kind::doubleAttribute ? ArtifactKind::doubleAttribute : ArtifactKind::special;
}

// The piece that forging the template would give, as far as its slot shows it.
EquipRecord preview(const EquipRow& row, Kind kind) {
    // The attributes shown in the row come from artifactProps(), so advp has to be filled in with
    // the code for this type and kind. Level 1 agrees with the level at which paintRow() writes
    // them out.
    return {.ceid = row.eid,
            .etype = row.etype,
            .ejob = row.ejob,
            .star = row.star,
            .lv = row.lv,
            .advp = specialArtifactCode(row.etype, artifactKind(kind)),
            .advlv = 1};
}

// One dialog serves both kinds of forging, and the route says which. The kind is handed on from
// build() through the row, the question and the command, so a forging keeps the kind and price of
// the row that was tapped.
class EquipTeshuDazao final : public Dialog<route::EquipTeshuDazao> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/honor-dazao.json");
        ui.list("list_equip").setRowTemplate(loadPart("res/ui/honor-dazao-item.json"));
        closeOnClick("btn_cancel");
        helpOnClick(HelpTopic::helpTeShuDaZao);
        // While the dialog is hidden nothing needs painting, since onShow() writes the prestige
        // afresh. The connection is tied to lifetime.
        model().events.bagChanged.connect(lifetime, [this] {
            if (isShown())
                showPrestige();
        });
    }

    void onShow(const Route& route) override {
        ui.setText("lbl_forge", _TEXT("打造神器消耗声望:{1}", price(route.kind)));
        showPrestige();
        // Price and prestige are written at every showing, but the rows only when the hero's level
        // or the kind differs from what they were built for. Otherwise the list keeps its rows and
        // its scroll position. With builtLevel_ at 0, a hero of level 1 or higher gets the list
        // built at the first opening.
        if (user().ulv != builtLevel_ || route.kind != builtKind_)
            build(route.kind);
    }

    static Whole price(Kind kind) { return specialForgePrice(artifactKind(kind)); }

    void showPrestige() const {
        ui.setText("lbl_mycredit",
                   _TEXT("我的声望: ") + std::to_string(model().inventory.getItemCount(ItemId::prestige)));
    }

    void build(Kind kind) {
        // What the list is built for is noted here, for onShow() to compare next time.
        builtLevel_ = user().ulv;
        builtKind_ = kind;
        std::vector<int> templates;
        // The list keeps ids rather than pointers, and each row looks its template up again when
        // it is painted.
        for (const EquipRow* row : specialForgeOffer(cfg(), user().ulv, user().ujob))
            templates.push_back(row->eid);
        ListView& list = ui.list("list_equip");
        list.showRows(templates,
                      [this, kind](Node& row, int ceid) { paintRow(row, cfg().cfg_equip.at(ceid), kind); });
        // The old scroll position belonged to other rows.
        list.scrollToStart();
    }

    void paintRow(Node& rowNode, const EquipRow& equip, Kind kind) {
        constexpr int physicalMin = Props::MIN_PHYSIC_DMG, physicalMax = Props::MAX_PHYSIC_DMG;
        const WidgetDelegate row = rowNode;
        rowNode.setName(fmt::format("row_{}", equip.eid));
        const EquipRecord piece = preview(equip, kind);
        std::vector<std::string> attributes;
        // A newly forged artifact starts at level 1, so its attributes are described at that
        // level.
        for (const int attribute : piece.artifactProps())
            attributes.push_back(getArtifactPropStr(cfg(), attribute, 1));
        row.setText("lbl_shenqi", join(attributes, "\n"));
        // A minimum and maximum of physical damage are joined into one range, such as 120 - 180
        // from p1min 120 and p2min 180; otherwise the first attribute stands alone.
        row.setText("lbl_subpros", equip.p1 == physicalMin && equip.p2 == physicalMax
                                       ? _TEXT("伤害 {1} - {2}", equip.p1min, equip.p2min)
                                       : getPropStr(cfg(), equip.p1, equip.p1min));
        row.setText("lbl_name", fmt::format("Lv.{} {}", equipLevelRoundedDown(equip.lv), equip.ename));
        UICommon::loadExternalTexture(row.image("img_type"),
                                      fmt::format("res/ui/icon/title_{:02}.png", equip.etype));
        // The name label already carries the level, rounded down, so the slot leaves it out.
        UICommon::setEquipImg(cfg(), row.image("slot_equip"), &piece, {.showLevel = false});
        onClick(row.button("btn_dazao"), [this, ceid = equip.eid, kind] { askToForge(ceid, kind); });
    }

    // Nothing is sent until the player agrees. The question names the same price() that forge()
    // later passes to the command.
    void askToForge(int ceid, Kind kind) {
        const bool twofold = kind == Kind::doubleAttribute;
        const std::string title = twofold ? _TEXT("打造双属性神器") : _TEXT("打造新属性神器");
        const std::string question = twofold ? _TEXT("打造双属性神器需要消耗{1}声望", price(kind))
                                             : _TEXT("打造新属性神器需要消耗{1}声望", price(kind));
        alerts().yesno(title, plainMessage(question), guard([this, ceid, kind] { forge(ceid, kind); }),
                       _TEXT("打造"));
    }

    // The kinds need different command types, hence two calls to ask(). One handler serves both
    // because DazaoAdv2Equip takes its Reply from DazaoAdvEquip. The price is not among the
    // parameters sent; it is the amount that the command's ledger books as spent prestige.
    void forge(int ceid, Kind kind) {
        const auto forged = [this, kind](const command::DazaoAdvEquip::Reply& reply) {
            onForged(reply.piece, kind);
        };
        if (kind == Kind::special)
            ask(command::DazaoAdvEquip{ceid, price(kind)}, forged);
        else
            ask(command::DazaoAdv2Equip{ceid, price(kind)}, forged);
    }

    // The piece enters the bag before its details open, and this dialog closes first so that the
    // details do not open on top of it. The sound belongs to the special kind alone.
    void onForged(const EquipRecord& piece, Kind kind) {
        toast(_TEXT("获得新装备：") + getEquipName(cfg(), piece), UICommon::Red);
        model().inventory.addEquipToBag(piece);
        close();
        dialogs().showDialog(route::EquipDetail{.equip = piece});
        if (kind == Kind::special)
            sound().playEffect("newequip");
    }

    // The level and kind that the present rows were built for; only build() changes them.
    int builtLevel_ = 0;
    Kind builtKind_ = Kind::special;
};

} // namespace

void addEquipTeshuDazao(DialogManager& dialogs) {
    dialogs.add<EquipTeshuDazao>();
}

} // namespace kestrel
