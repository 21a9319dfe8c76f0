// The skills that a refresh may bring a mercenary of one job.
#include "contracts/mercenary.h"
#include "features/mercenary/Mercenary.h"
#include "model/ConfigData.h"
#include "model/MercenaryGrowth.h"
#include "ui/SkillRows.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Shows one row for each skill that firstLevelSkills gives for the route's job, or a label when
// there are none. Each showing rebuilds skills_, and the row painter finds its skill there by row
// index.
class PartnerSkillList final : public Dialog<route::PartnerSkillList> {
    using Dialog::Dialog;

    void create() override { loadLayout("res/ui/skill_new.json"); }

    void onShow(const Route& route) override {
        skills_.clear();
        for (const SkillRow* skill : firstLevelSkills(cfg(), route.job))
            skills_.push_back(skill->sid);
        ui.list("list").showRows(static_cast<int>(skills_.size()), [this](Node& row, int index) {
            // The painter reads the member through this, not a local list, so it can still run
            // after onShow has returned.
            paintSkillRow(game, row, cfg().cfg_skill.at(skills_.at(index)), SkillRowTitle::withLevel);
        });
        ui.setVisible("lbl_empty", skills_.empty());
    }

    std::vector<int> skills_;
};

} // namespace

void addPartnerSkillList(DialogManager& dialogs) {
    dialogs.add<PartnerSkillList>();
}

} // namespace kestrel
