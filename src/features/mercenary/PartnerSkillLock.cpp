// One skill of a mercenary, and whether the next refresh keeps it.
#include "contracts/mercenary.h"
#include "features/mercenary/Mercenary.h"
#include "features/mercenary/PartnerSkillPicture.h"
#include "model/MercenaryGrowth.h"
#include "model/User.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Shows one skill with a lock checkbox and hands the choice back through the route's callback.
// onShow fills the box from the route; a tap on the row only flips the box, and the caller hears
// of it when the OK button runs confirmLock.
class PartnerSkillLock final : public Dialog<route::PartnerSkillLock> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/skill_lock.json");
        onClick("row_lock", [this] { box().setChecked(!box().checked()); });
        onClick("btn_ok", [this] { confirmLock(); });
    }

    void onShow(const Route& route) override {
        route_ = route;
        box().setChecked(route.locked);
        showPartnerSkillPicture(cfg(), ui.image("skill/item"), route.skillId);
        const SkillRow& skill = cfg().cfg_skill.orBlank(route.skillId);
        const bool plain = route.skillId == plainAttackSkill;
        // The plain attack gets a fixed name when its table row has none; other skills show the
        // table's name as it is.
        ui.setText("txt_name", plain && skill.sname.empty() ? _TEXT("普通攻击") : skill.sname);
        ui.setText("txt_mp", _TEXT("消耗MP:{1}", skill.mp));
        ui.setText("txt_info", skill.tips);
    }

    CheckBox& box() const { return ui.checkBox("row_lock/checkbox"); }

    void confirmLock() {
        // The callback is moved out before closing, so it runs at most once per showing and no
        // longer depends on route_ when it is called.
        const auto onChange = std::exchange(route_.onChange, {});
        close();
        if (onChange)
            onChange(route_.slot, box().checked());
    }

    Route route_;
};

} // namespace

void addPartnerSkillLock(DialogManager& dialogs) {
    dialogs.add<PartnerSkillLock>();
}

} // namespace kestrel
