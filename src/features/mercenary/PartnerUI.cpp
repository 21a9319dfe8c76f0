// The mercenary screen. It shows one mercenary: the fighting one, else the first of the list.
#include "contracts/equipment.h"
#include "contracts/events.h"
#include "contracts/medals.h"
#include "contracts/mercenary.h"
#include "contracts/trials.h"
#include "contracts/war.h"
#include "features/mercenary/Commands.h"
#include "features/mercenary/Mercenary.h"
#include "model/Model.h"
#include "ui/AttributePanel.h"
#include "ui/Game.h"
#include "ui/PlayerRows.h"
#include "ui/SlotPainters.h"
#include "ui/SlotRing.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

// Draws the current mercenary with its equipment, medals and duty, and opens the dialogs and
// screens reached from there. The choice of mercenary lives in the shared model: bagSelect changes
// it, paint reads it back, and shown() is null while there is no record for it. paint then takes
// either paintPartner or paintNotOpen and returns the change in power, which the wearDone handler
// passes to the slot ring. create builds that ring before its first paint, because drawing a
// mercenary uses it.
constexpr UnlockLevels unlockLevels = ConfigData::cfg_playlv;
constexpr std::string_view prayerMark = "uppartner";
constexpr int mercenaryRankingEvent = 7;

// The badge says what the mercenary does; the button, what a tap would make it do.
struct DutyLook {
    const char* badge;
    // None hides the badge.
    const char* state;
    const char* button;
    const char* icon;
    const char* action;
};

// With no state text, paintDuty hides the badge, so the badge picture named here is set but not
// seen.
constexpr DutyLook notOpen{"res/ui/images2/img_27.png", nullptr, "res/ui/button2/btn_11.png",
                           "res/ui/images2/img_30.png", "未开放"};
constexpr DutyLook resting{"res/ui/images2/img_27.png", "休息中", "res/ui/button2/btn_12.png",
                           "res/ui/images2/img_29.png", "出战"};
constexpr DutyLook fighting{"res/ui/images2/img_52.png", "出战中", "res/ui/button2/btn_13.png",
                            "res/ui/images2/img_28.png", "休息"};

// The overrides are private, so other code reaches them through the base classes, not through this
// type.
class PartnerScreen final : public Screen<route::PartnerUI>, public PartnerUI {
public:
    using Screen::Screen;

private:
    void create() override {
        loadLayout("res/ui/partner.json");
        // The ring is built around a panel of the layout, so the layout must be loaded first; that
        // is why slots_ is an optional filled here.
        slots_.emplace(game, ui["pnl_slots"]).create();
        for (const int slot : MedalSlot::all)
            onClick(medalSlot(slot), [this, slot] { petImageClicked(slot); });
        onClick("btn_rest", [this] { setPartner(); });
        onClick("btn_more_detail", [this] { openAttributeSheet(); });
        onClick("btn_liehun1", [this] { openPrayer(); });
        onClick("btn_int", [this] { openTrials(); });
        onClick("btn_petvpet", [this] { openWar(); });
        onClick("btn_activity7", [this] { openPowerRanking(); });
        lockBelowLevel(ui["btn_liehun1"], unlockLevels.soul);
        lockBelowLevel(ui["btn_int"], unlockLevels.partnertrain);
        lockBelowLevel(ui["btn_petvpet"], unlockLevels.petvpet);
        model().events.wearDone.connect(lifetime, [this](const WearOrder& order) {
            // The hero's own orders are left alone. For a mercenary, paint runs first, as an
            // argument, so the ring is told of the change after the screen has been redrawn.
            if (!order.forHero())
                slots_->XiLianGuid(order, paint());
        });
        // Medals are drawn only for an existing record, so nothing is done while the current
        // mercenary has none.
        const auto repaintMedals = [this] {
            if (shown())
                paintMedals(*shown());
        };
        model().events.medalsChanged.connect(lifetime, repaintMedals);
        model().events.marksChanged.connect(lifetime, repaintMedals);
        paint();
    }

    void onShow(const Route& route) override {
        contract<EquipmentContract>().loadPartners(route.showEquipment);
        // Its pieces may have changed behind other screens. While the list loads, the last drawing stays.
        if (shown())
            slots_->show(shown()->mainp);
    }

    const PartnerRecord* shown() const { return model().partners.curPartner(); }
    // False both for a mercenary at rest and for one without a record.
    bool shownFights() const { return shown() && shown()->partnerid == user().partnerid; }

    void bagSelect(int job) override {
        // The selection must change before paint, which takes the mercenary and its pictures from
        // the model.
        model().partners.bagSelect(job);
        model().marks.reveal(job);
        paint();
    }

    // Drawing

    void refreshView() override { paint(); }

    // Returns how the power has changed.
    Whole paint() {
        const PartnerRecord* partner = shown();
        // Takes the job, not the record, so the portrait and title are right even for a mercenary
        // that is not open yet.
        showImg(model().partners.curParId());
        ui.setVisible("equip_book_back_0", partner != nullptr);
        ui.setText("lbl_not_open", _TEXT("{1}级开放", unlockLevels.partner)).setVisible(!partner);
        if (partner)
            paintPartner(*partner);
        else
            paintNotOpen();
        return model().partners.notePower();
    }

    void showImg(int shownJob) {
        // Title pictures follow one another from this number by job: job 2 shows icon_48.png
        // beside the portrait Mercenary_02.png.
        constexpr int firstTitlePicture = 46;
        ui.image("img_partner").setPicture(fmt::format("res/hero/Mercenary_0{}.png", shownJob));
        ui.image("p_name").setPicture(fmt::format("res/ui/icon/icon_{}.png", firstTitlePicture + shownJob));
        for (const int job : JobId::all)
            ui.image(fmt::format("p_{}", job))
                .setPicture(job == shownJob ? "res/ui/images2/img_35.png" : "res/ui/images2/img_36.png");
    }

    // Until its level, a mercenary is known by its job alone.
    void paintNotOpen() {
        // The slot ring and the medals are not redrawn on this path; they keep their last drawing,
        // and paint hides equip_book_back_0.
        ui.setText("lbl_name", ConfigData::getJobName(model().partners.curParId()));
        ui.setText("lbl_power", "--");
        UICommon::showPanelProps(ui, std::nullopt);
        paintDuty(notOpen);
    }

    void paintPartner(const PartnerRecord& partner) {
        // The level shown beside the name is the player's, not one of the mercenary's own.
        ui.setText("lbl_name", fmt::format("{} [{}]", levelAndName(user().ulv, partner.name),
                                           ConfigData::getJobName(partner.mainp)));
        ui.setText("lbl_power", _TEXT("战力:{1}", partner.zhanli));
        UICommon::showPanelProps(ui, model().partners.getPanelProps(partner));
        paintDuty(shownFights() ? fighting : resting);
        // The ring goes by job, while worn medals go by partnerid, so the two numbers must not be
        // swapped.
        slots_->show(partner.mainp);
        paintMedals(partner);
    }

    void paintDuty(const DutyLook& look) {
        ui.image("Image_31").setPicture(look.badge).setVisible(look.state != nullptr);
        // A null state must not reach _TEXT; the label keeps its old text, and the badge is hidden
        // above.
        if (look.state)
            ui.setText("lbl_state", _TEXT(look.state));
        ui.button("btn_rest").setFace(look.button);
        ui.image("img_res").setPicture(look.icon);
        ui.setText("lbl_res", _TEXT(look.action));
    }

    void paintMedals(const PartnerRecord& partner) {
        const bool open = user().ulv >= unlockLevels.partner;
        for (const int slot : MedalSlot::all) {
            Image& image = medalSlot(slot);
            // Two keys are in use here: what is worn is found by partnerid, but the new mark
            // further down by job.
            UICommon::setPetImg(cfg(), image, model().medals.worn(partner.partnerid, slot),
                                UICommon::PetSlotKind::Partner);
            image.setVisible(open);
            ui.setText(fmt::format("pet_lbl_{}", slot), open ? "" : _TEXT("{1}级开放", unlockLevels.partner));
            // The same images serve whichever mercenary is shown, so a mark left by the previous
            // one has to be removed when this slot has none.
            if (model().medals.isNewPet(partner.mainp, slot))
                UICommon::showGuidIcon(image).setPosition(image.size().center());
            else
                UICommon::deleteGuidIcon(image);
        }
    }

    Image& medalSlot(int slot) const { return ui.image(fmt::format("pet_img_{}", slot)); }

    // Buttons

    void setPartner() {
        if (!shown())
            return;
        // The number is copied now, because another mercenary may be on show when the reply
        // arrives.
        const Whole partnerid = shown()->partnerid;
        // The button flips the duty. If 7 is shown while 5 fights, this sends true and 7 takes the
        // place of 5; if 7 already fights, it sends false and the stored number becomes 0, for
        // nobody.
        const bool fights = !shownFights();
        ask(command::SetPartner{partnerid, fights}, [=, this](const Done&) {
            user().partnerid = fights ? partnerid : 0;
            paint();
        });
    }

    // A worn medal shows its card, whose change button leads to the chooser; an empty slot, the chooser.
    void petImageClicked(int slot) {
        const PartnerRecord* partner = shown();
        if (!partner)
            return;
        // Done before the paths part, so a tap clears the new mark for a worn medal and an empty
        // slot alike.
        model().medals.clearNewPet(partner->mainp, slot);
        // Holds the job and slot by value, so the card's callback can open the chooser later
        // without the record pointer.
        const route::PetbagSelect chooser{.job = partner->mainp, .slot = slot};
        if (!model().medals.worn(partner->partnerid, slot))
            return dialogs().showDialog(chooser);
        dialogs().showDialog(route::PartnerPetup{
            .partnerid = partner->partnerid,
            .slot = slot,
            .doSetPetCallback =
                guard([this, chooser](const MedalRecord&) { dialogs().showDialog(chooser); })});
    }

    void openAttributeSheet() {
        if (!shown())
            return toast(_TEXT("该佣兵尚未开启,请稍候"));
        dialogs().showDialog(route::PartnerDetail{});
    }

    void openPrayer() {
        if (!shown())
            return toast(_TEXT("正在加载，请稍候..."));
        // Tested before the request, so a player below the level sends nothing.
        if (!isUnlocked(unlockLevels.soul, "人物等级{1}级开启勋章"))
            return;
        // The guide icon goes on a reply and on a refusal alike, so it does not stay on a button
        // that the player has already followed it to.
        ask(command::GetPetHTime{},
            [this](const command::GetPetHTime::Reply& wait) {
                removeGuideIcon(prayerMark);
                dialogs().showDialog(route::PartnerGetPet{wait.secondsToFree});
            },
            {.onRefused = [this](const Value&) { removeGuideIcon(prayerMark); }});
    }

    void openTrials() {
        // Here the request goes first and the level is tested on the reply, where it decides
        // whether the screen changes.
        ask(command::UDailyInfo{}, [this](const command::UDailyInfo::Reply& day) {
            if (isUnlocked(unlockLevels.partnertrain, "人物等级{1}级开启佣兵试练"))
                screens().switchTo(route::TrainPartner{day});
        });
    }

    void openWar() {
        if (!isUnlocked(unlockLevels.petvpet, "人物等级{1}级开启佣兵大战"))
            return;
        // The listing is fetched before the switch, because the war screen takes it in its route.
        ask(command::GetPetWars{}, [this](const command::GetPetWars::Reply& listing) {
            screens().switchTo(route::Petvpet{listing});
        });
    }

    void openPowerRanking() { contract<EventContract>().openEvent(mercenaryRankingEvent); }

    // Guides

    void setGuideIcon(std::string_view mark) override {
        // Only the prayer button carries a guide icon here. Other marks are ignored, and
        // checkGuideIcon answers false for them.
        if (mark == prayerMark)
            UICommon::showGuidIcon(ui["btn_liehun1"]).setPosition({25, 25});
    }

    bool checkGuideIcon(std::string_view mark) override {
        return mark == prayerMark && UICommon::hasGuideMark(&ui["btn_liehun1"]);
    }

    void removeGuideIcon(std::string_view mark) override {
        if (mark == prayerMark)
            UICommon::deleteGuidIcon(ui["btn_liehun1"]);
    }

    std::optional<SlotRing> slots_;
};

} // namespace

void installMercenary(Game& game) {
    game.screens.add<PartnerScreen>();
    addPartnerDetail(game.dialogs);

    // The skill dialog opens the lock and list dialogs by their routes, so these three belong
    // together.
    addPartnerSkill(game.dialogs);
    addPartnerSkillLock(game.dialogs);
    addPartnerSkillList(game.dialogs);
    addPartnerSelectTrain(game.dialogs);
}

} // namespace kestrel
