// The medal chooser: a medal of a job for a slot of its mercenary, or up to six medals to be devoured.
#include "contracts/medals.h"
#include "contracts/mercenary.h"
#include "features/medals/MedalWear.h"
#include "features/medals/Medals.h"
#include "model/Descriptions.h"
#include "model/Medals.h"
#include "model/Model.h"
#include "ui/SlotPainters.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Works in two modes, decided by whether choice_.fodder is set. With it, rows are ticked and
// confirm hands the picked records to the caller. Without it, each row has a button that puts that
// medal on the mercenary of choice_.job, in choice_.slot.
class PetbagSelect final : public Dialog<route::PetbagSelect> {
    using Dialog::Dialog;

    // Only btn_close reaches confirm. The other ways out drop the ticks, and the caller keeps the
    // fodder it had before.
    void create() override {
        loadLayout("res/ui/petbag-select.json");
        onClick("btn_close", [this] { confirm(); });
        closeOnClick("btn_close_1");
        // It says that a tap anywhere closes it.
        closeOnClick("pnl_empty");
        onTapBeside([this] { close(); });
    }

    // The dialog is reused, so the old ticks are cleared before those of the new route are taken
    // over. Locked medals are passed over, and the limit holds here as it does in toggle.
    void onShow(const Route& route) override {
        choice_ = route;
        selected_.clear();
        if (choice_.fodder)
            for (const MedalRecord& medal : choice_.fodder->chosen)
                if (!medal.islock && std::ssize(selected_) < maxFodder)
                    selected_.insert(medal.pid);
        const bool multi = isMultiSelect();
        ui.button("btn_close").setFace(multi ? "res/ui/button/btn_104.png" : "res/ui/button/btn_102.png");
        ui.setText("btn_close", multi ? _TEXT("确定") : _TEXT("关闭"));
        setCurEquip(curPet());
        showRows();
    }

    // The mode lasts until confirm takes choice_.fodder away; after that this answers false.
    bool isMultiSelect() const { return choice_.fodder.has_value(); }

    // The medal worn in the slot, or the one to be fed.
    std::optional<MedalRecord> curPet() const {
        if (choice_.fodder)
            return choice_.fodder->pet;
        // The answer is empty if the job has no mercenary or the slot has no medal, and
        // setCurEquip then hides the header.
        const PartnerRecord* partner = model().partners.ofJob(choice_.job);
        const MedalRecord* worn = partner ? model().medals.worn(partner->partnerid, choice_.slot) : nullptr;
        // Returns a copy, so the caller does not depend on a pointer into the model.
        return worn ? std::optional(*worn) : std::nullopt;
    }

    // In equip mode only medals of the chosen job are offered. Fodder may be of another job, so
    // there choice_.job plays no part.
    std::vector<MedalRecord> candidates() const {
        if (!choice_.fodder)
            return model().medals.ofJob(choice_.job);
        std::vector<MedalRecord> medals = model().medals.sorted();
        // The medal to be fed is never its own fodder.
        std::erase_if(medals,
                      [this](const MedalRecord& medal) { return medal.pid == choice_.fodder->pet.pid; });
        return medals;
    }

    // The card is loaded anew at each opening. The old one has to go first, or the cards would
    // pile up in the header.
    void setCurEquip(const std::optional<MedalRecord>& pet) {
        Node& head = ui["pnl_head"];
        head.removeAllChildren();
        head.setVisible(pet.has_value());
        if (!pet)
            return;
        const WidgetDelegate card = head.addChild(loadPart("res/ui/petbag-select-current.json"));
        setItemBaseInfo(card, *pet);
        card.setVisible("btn_hecheng", false);
        card.setVisible("chk_box", false);
        card.setVisible("img_cur", true);
    }

    void showRows() {
        std::vector<MedalRecord> medals = candidates();
        // Must be read before the list is moved into showRows below.
        ui.setVisible("pnl_empty", medals.empty());
        ListView& list = ui.list("equip_list");
        list.showRows(std::move(medals),
                      [this](Node& row, const MedalRecord& medal) { paintRow(row, medal); });
        list.scrollToStart();
    }

    // The tick box and the equip button exclude each other. A locked medal in multi-select gets
    // neither, and its row takes no taps.
    void paintRow(Node& row, const MedalRecord& medal) {
        const WidgetDelegate item{row};
        row.setName(fmt::format("pet_{}", medal.pid));
        setItemBaseInfo(item, medal);
        item.setVisible("btn_hecheng", !isMultiSelect());
        item.setVisible("chk_box", isMultiSelect() && !medal.islock);
        // Set from selected_ on each painting, so a row shows its own medal's state, whatever the
        // box showed before.
        item.checkBox("chk_box").setChecked(selected_.contains(medal.pid));
        if (isMultiSelect()) {
            onClick(row, [this, &row, pid = medal.pid] { toggle(row, pid); });
            // A locked medal is never devoured.
            row.setTouchable(!medal.islock);
        } else {
            onClick(item["btn_hecheng"], [this, pid = medal.pid] { equip(pid); });
        }
    }

    // Fills the header card and the list rows alike; the callers then decide which controls show.
    // The properties are worked out for the hero's level.
    void setItemBaseInfo(const WidgetDelegate& row, const MedalRecord& medal) const {
        UICommon::setPetImg(cfg(), row.image("img_pet"), &medal, UICommon::PetSlotKind::Partner);
        row.setText("lbl_name", getPetName(cfg(), medal));
        row.setText("lbl_cost", getPetProps(medal, user().ulv));
        // An aura id of 0 means no aura. An id that the table lacks ends the same way: blank texts
        // and no picture.
        const AuraRow* aura = medal.auraid != 0 ? cfg().cfg_pet_buff.find(medal.auraid) : nullptr;
        row.setText("lbl_skill", aura ? fmt::format("Lv.{} {}", medal.blv, aura->bname) : "");
        row.setVisible("img_aura", aura != nullptr);
        if (aura)
            UICommon::loadExternalTexture(row.image("img_aura"),
                                          fmt::format("res/ui/aura/{}.png", aura->auraid));
        row.setText("lbl_petskill", aura ? aura->tips + auraAmount(*aura, medal.bvalue, medal.blv) : "");
    }

    void toggle(Node& row, Whole pid) {
        // erase returns the number removed, so a tap on a ticked medal unticks it and skips the
        // limit. With maxFodder medals ticked, a tap on another one erases nothing, meets the
        // limit and returns with the set and the box unchanged.
        if (!selected_.erase(pid)) {
            if (std::ssize(selected_) >= maxFodder)
                return toast(_TEXT("选择的勋章数不能大于6个"));
            selected_.insert(pid);
        }
        WidgetDelegate{row}.checkBox("chk_box").setChecked(selected_.contains(pid));
    }

    // Sends nothing if the job has no mercenary any more. The dialog is closed by then either way.
    void equip(Whole pid) {
        close();
        if (const PartnerRecord* partner = model().partners.ofJob(choice_.job))
            sendMedalOrder(game, {.partnerid = partner->partnerid, .slot = choice_.slot, .pid = pid},
                           OnRefusal::toast);
        refreshMercenaryScreen();
    }

    // In equip mode, the button only closes.
    void confirm() {
        // Rebuilt from the present candidates, so the records are fresh and in list order, and a
        // ticked pid that is no longer among them drops out. This must come before the exchange
        // below, which would make candidates() answer for equip mode.
        std::vector<MedalRecord> chosen;
        for (const MedalRecord& medal : candidates())
            if (selected_.contains(medal.pid))
                chosen.push_back(medal);
        // Takes the callback out of choice_ before closing, so it outlives the choice and cannot
        // be run twice for one opening.
        std::optional<route::FodderChoice> fodder = std::exchange(choice_.fodder, std::nullopt);
        close();
        if (fodder && fodder->onConfirm)
            fodder->onConfirm(std::move(chosen));
    }

    void refreshMercenaryScreen() const {
        if (auto* screen = screens().find<PartnerUI>())
            screen->refreshView();
    }

    Route choice_;
    // Holds ids, not records, so that ticks survive a repaint and the records are looked up only
    // on confirming.
    std::set<Whole> selected_;
};

} // namespace

void addPetbagSelect(DialogManager& dialogs) {
    dialogs.add<PetbagSelect>();
}

} // namespace kestrel
