// A mercenary's six skills: the player locks some and refreshes the others for diamonds.
#include "contracts/GameUI.h"
#include "contracts/mercenary.h"
#include "engine/Engine.h"
#include "features/mercenary/Commands.h"
#include "features/mercenary/Mercenary.h"
#include "features/mercenary/PartnerSkillPicture.h"
#include "model/MercenaryGrowth.h"
#include "model/Model.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

// Paints the skill cells, prices a refresh from the player's refresh count and the locks, and
// sends it. onShow needs a record for the route's job and takes from it the ids under which the
// locks are stored. The skills are read from the shared model at each paint, so no second copy is
// kept. Locks pass from the store into locks_, change through the lock dialog's callback, and go
// back to the store only with a refresh reply.
constexpr int openingLevel = ConfigData::cfg_playlv.partnerskill;
constexpr Rgb emptyColor{255, 225, 144};
constexpr Rgb closedColor{255, 0, 0};
constexpr Rgb spentColor{255, 255, 0};

class PartnerSkill final : public Dialog<route::PartnerSkill> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/skill_partner.json");
        for (int slot = 1; slot <= mercenarySkillSlots; ++slot)
            onClick(cell(slot), [this, slot] { slotClicked(slot); });
        onClick("btn_refresh", [this] { askToRefresh(); });
        onClick("btn_SkillList", [this] { dialogs().showDialog(route::PartnerSkillList{job_}); });
        helpOnClick(HelpTopic::helpPartnerSkill);
        // The reload after a refresh brings the server's count.
        contract<GameUI>().uinfoLoaded.connect(lifetime, [this] {
            // The connection lasts as long as the dialog object, not one showing, so the signal
            // can also come while nothing is on screen.
            if (isShown())
                showPrice();
        });
    }

    void onShow(const Route& route) override {
        const PartnerRecord* partner = model().partners.ofJob(route.job);
        if (!partner) {
            close();
            return toast(_TEXT("当前选择的佣兵为未开启佣兵"));
        }
        job_ = route.job;
        partnerid_ = partner->partnerid;
        showStored();
    }

    // Lock changes live in the dialog until a refresh stores them.
    void showStored() {
        // The key is built from both ids, so they must be set first. Reading again also drops any
        // lock changed since the last refresh.
        locks_ = parseSkillLocks(engine().store.get(skillLockKey(partnerid_, job_)));
        paint();
    }

    WidgetDelegate cell(int slot) const { return ui[fmt::format("skill_{}_item", slot)]; }

    // 0 for an empty slot.
    int skillIn(int slot) const {
        const PartnerRecord* partner = model().partners.find(partnerid_);
        // Slots count from 1 and the list from 0. With four skills in the record, slot 4 reads
        // index 3 and slot 5 gives 0.
        if (!partner || slot > std::ssize(partner->skill))
            return 0;
        return partner->skill[slot - 1];
    }

    bool marked(int slot) const {
        const int skill = skillIn(slot);
        // A lock is the number of the locked skill, not a flag, so it shows only while the slot
        // still holds that skill. Without the test for 0, an empty slot with no lock would compare
        // 0 with 0 and look locked.
        return skill != 0 && locks_.at(slot - 1) == skill;
    }

    void paint() const {
        const bool open = user().ulv >= openingLevel;
        for (int slot = 1; slot <= mercenarySkillSlots; ++slot)
            paintSlot(cell(slot), open ? skillIn(slot) : 0, open, marked(slot));
        showPrice();
    }

    void paintSlot(const WidgetDelegate& slot, int skill, bool open, bool locked) const {
        showPartnerSkillPicture(cfg(), slot.image("skill/item"), skill);
        slot.setVisible("img_lock", locked);
        slot.setVisible("lbl_name", skill != 0);
        slot.setVisible("lbl_info", skill == 0);
        // This skill must be tested before the general case, which takes the last digit of the
        // number as the level: 1203 would read "Lv.3".
        if (skill == plainAttackSkill)
            slot.setText("lbl_name", fmt::format("Lv.{} {}", 1, _TEXT("普通攻击")));
        else if (skill != 0)
            slot.setText("lbl_name",
                         fmt::format("Lv.{} {}", skill % 10, cfg().cfg_skill.orBlank(skill).sname));
        else if (open)
            slot.setText("lbl_info", _TEXT("刷新获得新技能")).setColor(emptyColor);
        else
            slot.setText("lbl_info", _TEXT("人物{1}级开启", openingLevel)).setColor(closedColor);
    }

    Whole price() const { return skillRefreshPrice(user().partnerskill, lockedSlots(locks_)); }

    void showPrice() const {
        ui.setText("lbl_number", isFreeSkillRefresh(user().partnerskill)
                                     ? _TEXT("本次刷新技能消耗：免费")
                                     : _TEXT("本次刷新技能消耗：{1}钻石", price()));
    }

    void slotClicked(int slot) {
        const int skill = skillIn(slot);
        if (skill == 0)
            return toast(_TEXT("请先刷新技能"));
        // The callback keeps the skill seen at the tap: locking records that number, unlocking
        // records 0.
        dialogs().showDialog(route::PartnerSkillLock{
            skill, locks_.at(slot - 1) == skill, slot,
            guard([this, skill](int lockedSlot, bool locked) { setLock(lockedSlot, locked ? skill : 0); })});
    }

    // The price is drawn again because the number of locked slots enters it. Nothing is stored
    // yet.
    void setLock(int slot, int skill) {
        locks_.at(slot - 1) = skill;
        cell(slot).setVisible("img_lock", skill != 0);
        showPrice();
    }

    void askToRefresh() {
        // The cost is taken once and carried along, so the amount reported after the refresh is
        // the one the player agreed to.
        const Whole cost = price();
        confirm(_TEXT("刷新技能"), _TEXT("本次刷新佣兵技能需要{1}钻石,是否继续?", cost),
                [this, cost] { refresh(cost); });
    }

    void refresh(Whole cost) {
        // Read before the request, because the reply raises the count and the same question would
        // then be about the next refresh.
        const bool charged = !isFreeSkillRefresh(user().partnerskill);
        // A copy, so that the locks stored after the reply are those the server was sent, even if
        // locks_ changes in between.
        const SkillLocks sent = locks_;
        ask(command::GetPartnerSkill{partnerid_, sent},
            [this, cost, charged, sent](const command::GetPartnerSkill::Reply& reply) {
                // The record is looked up again when the reply comes. If it is gone, only the
                // skill update is skipped.
                if (PartnerRecord* partner = model().partners.find(partnerid_))
                    partner->skill = splitIds(reply.skills);
                if (charged)
                    messages().showMessageNode(ui["btn_refresh"], _TEXT("钻石-{1}", cost), spentColor);
                // Counted here at once, so that the repaint below already prices the next refresh
                // while the reload is under way.
                ++user().partnerskill;
                contract<GameUI>().loadUinfo();
                // Must come before showStored, which reads the locks back from the store.
                engine().store.set(skillLockKey(partnerid_, job_), skillLocksText(sent));
                showStored();
            });
    }

    int job_ = JobId::warrior;
    Whole partnerid_ = 0;
    // One entry per slot, at index slot - 1; 0 means not locked.
    SkillLocks locks_{};
};

} // namespace

void addPartnerSkill(DialogManager& dialogs) {
    dialogs.add<PartnerSkill>();
}

} // namespace kestrel
