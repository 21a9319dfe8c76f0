// One medal devours up to six others for medal and aura experience; the server may give fragments back.
#include "contracts/bag.h"
#include "contracts/guide.h"
#include "contracts/medals.h"
#include "contracts/mercenary.h"
#include "features/medals/Commands.h"
#include "features/medals/MedalWear.h"
#include "features/medals/Medals.h"
#include "model/Medals.h"
#include "model/Model.h"
#include "ui/SlotPainters.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// pet_ is the medal that eats and pets_ the fodder now chosen. While the dialog is open, new
// fodder enters through fill, which keeps the eater out of it and its size within maxFodder.
// devour turns the fodder into experience, and leave hands back what was not eaten.
class PetTunshi final : public Dialog<route::PetTunshi> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/pet_tunshi.json");
        for (int slot = 1; slot <= maxFodder; ++slot)
            onClick(fodderSlot(slot), [this] { chooseFodder(); });
        onClick("btn_select", [this] { fill(model().medals.doequipPet(pet_)); });
        onClick("btn_tunshi", [this] { devour(); });
        onClick("btn_close", [this] { leave(); });
        helpOnClick(HelpTopic::SoulTunshi);
    }

    // pet_ must be set before fill runs, since fill strikes the medal with pet_'s pid from the
    // list and paints pet_ in the main slot.
    void onShow(const Route& route) override {
        fromBag_ = route.fromBag;
        changed_ = false;
        pet_ = route.pet;
        fill(route.pets);
    }

    Image& fodderSlot(int slot) const { return ui.image(fmt::format("pet_image_{}", slot)); }

    // Takes over a whole new choice; nothing of the old one is kept. The eater is struck out
    // before the list is cut to maxFodder, so it never uses up a place. With two medals left,
    // slots 1 and 2 show them and the later slots get a null medal.
    void fill(std::vector<MedalRecord> fodder) {
        std::erase_if(fodder, [this](const MedalRecord& medal) { return medal.pid == pet_.pid; });
        if (fodder.size() > maxFodder)
            fodder.resize(maxFodder);
        // The list must be in place before the painting below, which passes pointers into pets_.
        pets_ = std::move(fodder);
        UICommon::setPetImg(cfg(), ui.image("pet_image_main"), &pet_, UICommon::PetSlotKind::Partner);
        for (int slot = 1; slot <= maxFodder; ++slot) {
            // The slot widgets count from 1, the vector from 0.
            const std::size_t index = slot - 1;
            UICommon::setPetImg(cfg(), fodderSlot(slot), index < pets_.size() ? &pets_[index] : nullptr,
                                UICommon::PetSlotKind::Partner);
        }
        refreshUI();
    }

    void refreshUI() {
        const AuraRow* aura = cfg().cfg_pet_buff.find(pet_.auraid);
        ui.setText("lbl_skill", aura ? _TEXT("附带被动光环：{1}", aura->bname) : _TEXT("附带被动光环:无"));
        ui.setText("lbl_petlv", _TEXT("勋章等级:Lv.{1}", pet_.plv));
        ui.setText("lbl_skilllv", _TEXT("光环等级:Lv.{1}", pet_.blv));
        showProgress("lbl_skillexp", "skillexpbar", auraProgress(pet_));
        showProgress("lbl_petexp", "petexpbar", medalProgress(cfg(), pet_));
    }

    // Serves both the medal's and the aura's experience. At the top level the text shows max/max
    // in place of the numbers, while the bar still takes its percent from the progress.
    void showProgress(std::string_view label, std::string_view bar, const ExpProgress& progress) {
        ui.setText(label, progress.atMost ? _TEXT("经验:max/max")
                                          : _TEXT("经验:{1}/{2}", progress.gained, progress.span));
        ui.bar(bar).setPercent(progress.percent);
    }

    // The present choice goes along, so that the chooser opens with it ticked. What it confirms
    // replaces pets_ entirely; confirming nothing empties the slots.
    void chooseFodder() {
        dialogs().showDialog(route::PetbagSelect{
            .job = pet_.pjob,
            .fodder = route::FodderChoice{
                .pet = pet_, .chosen = pets_, .onConfirm = guard([this](std::vector<MedalRecord> chosen) {
                                                  fill(std::move(chosen));
                                              })}});
    }

    // pets_ must stay filled until the reply is in: the handler walks it to take the eaten medals
    // out of the bag, and only then empties it through fill.
    void devour() {
        if (pets_.empty())
            return toast(_TEXT("请选择要吞噬的勋章"));
        ask(command::UpPetLv{pet_.pid, pettostring(pets_)}, [this](const command::UpPetLv::Reply& result) {
            for (const MedalRecord& eaten : pets_)
                model().medals.removePetFromBag(eaten.plv, eaten.pid);
            // Compared before pet_ is overwritten, and joined with the old flag, so that growth in
            // an earlier meal still counts when a later one raises no level.
            changed_ = changed_ || result.pet.plv != pet_.plv || result.pet.blv != pet_.blv;
            pet_ = result.pet;
            if (result.fragments != 0)
                toast(_TEXT("获得{1}{2}个", cfg().getItemName(ItemId::medalFragment), result.fragments));
            fill({});
            // A worn medal is also held under its mercenary and slot. Without this write that copy
            // would keep the old levels and experience.
            if (pet_.partnerid != 0)
                user().userPartnerSouls[pet_.partnerid][pet_.pettype] = pet_;
            model().events.medalsChanged();
        });
    }

    // Hands back what the dialog still holds, then resets it. The held records go with the calls,
    // so that they can be filed again if the bag cannot be fetched.
    void leave() {
        // Only a worn medal that grew needs its mercenary reckoned again.
        if (changed_ && pet_.partnerid != 0)
            reequip(game, pet_);
        MedalBagContract& bag = contract<MedalBagContract>();
        if (fromBag_)
            bag.addPet(pet_.plv, pet_.pid, {.held = pet_});
        // The exchange empties pets_ before the loop runs, so leaving a second time cannot hand
        // the same medals back again.
        for (const MedalRecord& chosen : std::exchange(pets_, {}))
            bag.addPet(chosen.plv, chosen.pid, {.held = chosen});
        changed_ = false;
        for (int slot = 1; slot <= maxFodder; ++slot)
            UICommon::setPetImg(cfg(), fodderSlot(slot), nullptr, UICommon::PetSlotKind::Partner);
        if (PartnerUI* screen = screens().find<PartnerUI>())
            screen->refreshView();
        close();
        dialogs().closeDialog(route::Petbag::name);
    }

    // Whether the eater was taken from the bag; if so, leave has to return it.
    bool fromBag_ = false;
    // Whether a level of the medal or its aura has changed since the dialog opened; experience
    // alone does not set it.
    bool changed_ = false;
    MedalRecord pet_;
    std::vector<MedalRecord> pets_;
};

} // namespace

void addPetTunshi(DialogManager& dialogs) {
    dialogs.add<PetTunshi>();
}

} // namespace kestrel
