// An artifact devours up to six others for gold, and grows in experience and level.
#include "contracts/bag.h"
#include "contracts/forge.h"
#include "contracts/guide.h"
#include "engine/base/Strings.h"
#include "features/forge/Commands.h"
#include "features/forge/Forge.h"
#include "features/forge/Smelting.h"
#include "model/ArtifactRules.h"
#include "model/Descriptions.h"
#include "model/EquipRules.h"
#include "model/Model.h"
#include "ui/SlotPainters.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Bounds both the slots painted and the pieces sent, so what is devoured is never more than what
// the slots can show.
constexpr int fodderSlots = 6;

// The question to ask before devouring pieces that are worth keeping; empty when there is none.
std::string riskOf(const std::vector<EquipRecord>& fodder) {
    // The comparison is strict: a code of 1001 counts as twofold, 1000 does not.
    constexpr int firstTwofoldCode = 1000;
    const bool twofold =
        std::ranges::any_of(fodder, [](const EquipRecord& piece) { return piece.advp > firstTwofoldCode; });
    const bool suit = std::ranges::any_of(fodder, &EquipRecord::isSuit);
    if (twofold && suit)
        return _TEXT("您吞噬的装备里有双属性神器及套装,是否继续?");
    if (twofold)
        return _TEXT("您吞噬的装备里有双属性神器,是否继续?");
    return suit ? _TEXT("您吞噬的装备里有套装,是否继续?") : "";
}

// All that is shown derives from shown_, the artifact's id and an optional list of fodder ids. No
// list means that nothing has been chosen yet. A new choice and a finished devouring both go
// through onShow(), so slots, price and growth change together.
class EquipTunshi final : public Dialog<route::EquipTunshi> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/equip-tunshi.json");
        // Slots are numbered from 1, as in the layout, and each opens the same chooser for the
        // whole set.
        for (int slot = 1; slot <= fodderSlots; ++slot)
            onClick(slotName(slot), [this] { chooseFodder(); });
        onClick("item_img_main", [] {});
        onClick("btn_auto_select", [this] { autoSelect(); });
        onClick(
            "btn_do", [this] { askAndDevour(); }, noClickSound);
        helpOnClick(HelpTopic::helpTunshi);
        // Gold can change while the dialog is open, and the colour of the price depends on it. A
        // hidden dialog is left alone, as onShow() paints the price again.
        model().events.walletChanged.connect(lifetime, [this] {
            if (isShown())
                showPrice();
        });
    }

    void onShow(const Route& route) override {
        shown_ = route;
        paint();
    }

    static std::string slotName(int slot) { return fmt::format("item_img_{}", slot); }

    // The artifact must still be among the user's pieces, since at() does not tolerate a missing
    // id. That is why settle() checks before it shows the dialog again.
    const EquipRecord& artifact() const { return user().userEquips.at(shown_.artifact); }

    // The chosen pieces that the bag still holds, in the order chosen.
    std::vector<EquipRecord> fodder() const {
        std::vector<EquipRecord> pieces;
        // A missing list counts as an empty one here. Pieces that are gone do not use up a slot:
        // of eight ids with the second gone, the result is the first and the third to seventh.
        for (const Whole eid : shown_.fodder.value_or(std::vector<Whole>{}))
            if (const EquipRecord* piece = user().findEquip(eid); piece && std::ssize(pieces) < fodderSlots)
                pieces.push_back(*piece);
        return pieces;
    }

    void paint() const {
        const EquipRecord& shown = artifact();
        UICommon::setEquipImg(cfg(), ui.image("item_img_main"), &shown);
        const std::vector<EquipRecord> pieces = fodder();
        // Slots count from 1 and the vector from 0: with two pieces, slot 2 shows pieces[1] and
        // slots 3 to 6 are cleared.
        for (int slot = 1; slot <= fodderSlots; ++slot)
            UICommon::setEquipImg(cfg(), ui.image(slotName(slot)),
                                  slot <= std::ssize(pieces) ? &pieces[slot - 1] : nullptr);
        showPrice();
        showGrowth(shown);
    }

    // Green only when the gold is more than enough; the server decides.
    void showPrice() const {
        ui.setVisible("pnl_coin", shown_.fodder.has_value());
        if (!shown_.fodder)
            return;
        const Whole gold = user().ucoin;
        // The price follows from the experience that the present fodder would give, so it is
        // worked out anew at each call.
        const Whole price = devourPrice(cfg(), artifact(), devourExperience(fodder()));
        ui.setText("lbl_coin", _TEXT("需要金币：{1} (当前拥有 {2})", price, gold))
            .setColor(gold > price ? UICommon::Green : UICommon::Red);
    }

    void showGrowth(const EquipRecord& shown) const {
        constexpr double fullBar = 100;
        const ArtifactLevelSpan span = artifactLevelSpan(shown);
        // The bar shows progress within the current level, not total experience. With a span from
        // 100 to 300 and 150 experience, the label reads 50/200 and the bar stands at 25 percent.
        const Whole gained = shown.advexp - span.start, needed = span.end - span.start;
        ui.setText("lbl_lv", fmt::format("Lv.{}", shown.advlv));
        ui.setText("lbl_exp", fmt::format("{}/{}", gained, needed));
        // A level without a span, where needed is 0, gives an empty bar instead of a division by
        // zero. The cast comes before the division to keep the fraction.
        ui.bar("expbar").setPercent(needed > 0 ? static_cast<double>(gained) / needed * fullBar : 0);
        std::vector<std::string> lines;
        for (const int attribute : shown.artifactProps())
            lines.push_back(getArtifactPropStr(cfg(), attribute, shown.advlv));
        ui.setText("lbl_adv", join(lines, "\n"));
    }

    // This dialog closes and the bag takes over the choice, with the artifact's id to start from.
    void chooseFodder() {
        close();
        contract<BagContract>().doOpenTunshi(shown_.artifact);
    }

    void autoSelect() { onShow({shown_.artifact, contract<BagContract>().pickTunshi(shown_.artifact)}); }

    // With nothing precious among the fodder the question is empty and the devouring starts at
    // once.
    void askAndDevour() {
        if (!shown_.fodder)
            return toast(_TEXT("请选择要吞噬的神器"));
        const std::string question = riskOf(fodder());
        if (question.empty())
            return doTunshi();
        confirm(_TEXT("提示"), question, [this] { doTunshi(); });
    }

    void doTunshi() {
        // Checked again because the confirmation may come some time after the first check; the
        // fodder is also gathered afresh below.
        if (!shown_.fodder)
            return toast(_TEXT("请选择要吞噬的神器"));
        const command::UpAdvp devour{shown_.artifact, fodder()};
        // The handler keeps its own copy of the command, so settle() removes exactly the pieces
        // that were sent, even if shown_ has changed before the reply.
        ask(devour, [this, devour](const command::UpAdvp::Reply& reply) {
            settle(devour.artifact, devour.fodder, reply);
        });
    }

    // The bag is brought up to date before the dialog is shown again, because painting reads the
    // artifact and its new experience from there.
    void settle(Whole artifactId, const std::vector<EquipRecord>& eaten,
                const command::UpAdvp::Reply& devour) {
        Inventory& inventory = model().inventory;
        if (devour.stones > 0)
            toast(_TEXT("吞噬成功！获得强化石*") + std::to_string(devour.stones));
        if (devour.blessingOil > 0)
            toast(_TEXT("获得祝福油*{1}", devour.blessingOil));
        creditSuitStones(game, devour.suitStones);
        for (const EquipRecord& piece : eaten)
            inventory.removeEquipFromBag(piece.eid);
        sound().playEffect("consolidate");
        // A record of some other piece is no news of this one.
        if (devour.artifact.eid == artifactId)
            inventory.updateEquip(devour.artifact);
        // The new route names no fodder, so the slots are emptied and the price is hidden until
        // the next choice.
        if (user().findEquip(artifactId))
            onShow({artifactId});
    }

    Route shown_;
};

} // namespace

void addEquipTunshi(DialogManager& dialogs) {
    dialogs.add<EquipTunshi>();
}

} // namespace kestrel
