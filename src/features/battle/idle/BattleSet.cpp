// The battle settings. The check boxes hold the changes until the server has saved them.
#include "contracts/battle.h"
#include "features/battle/Battle.h"
#include "features/battle/idle/SellFlags.h"
#include "model/User.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr auto otherJobsRow = "row_job1";
constexpr auto numbersRow = "row_hp_mp_value";

// Rows count from 1 and qualities from 0, so quality 0 belongs to row_equip1.
std::string qualityRow(int quality) {
    return fmt::format("row_equip{}", quality + 1);
}

class BattleSet final : public Dialog<route::BattleSet> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/battle-set.json");
        for (int quality = 0; quality < SellFlags::qualities; ++quality) {
            toggleOnClick(qualityRow(quality));
            ui[qualityRow(quality)].get("lbl_option").setColor(starToColor(quality));
        }
        toggleOnClick(otherJobsRow);
        // Only the box itself reacts in this row, whereas in the others a click anywhere on the
        // row toggles it.
        box(numbersRow).setTouchable(true);
        onClick("btn_save", [this] { save(); });
        closeOnClick("btn_cancel");
    }

    // The boxes are set from the user's record on each showing, so changes that were cancelled or
    // refused are gone the next time.
    void onShow(const Route&) override {
        const SellFlags flags(user().sellstar2);
        for (int quality = 0; quality < SellFlags::qualities; ++quality)
            box(qualityRow(quality)).setChecked(flags.sells(quality));
        box(otherJobsRow).setChecked(user().selljob == 1);
        box(numbersRow).setChecked(user().showHpMpValue == 1);
    }

    CheckBox& box(std::string_view row) const { return ui[row].get<CheckBox>("checkbox"); }

    void toggleOnClick(std::string_view row) {
        CheckBox& mark = box(row);
        mark.setTouchable(true);
        // The handler holds a reference to the box, so the box has to live as long as the row can
        // be clicked.
        onClick(row, [&mark] { mark.setChecked(!mark.checked()); });
    }

    void save() {
        SellFlags flags(user().sellstar2);
        for (int quality = 0; quality < SellFlags::qualities; ++quality)
            flags.set(quality, box(qualityRow(quality)).checked());
        store(flags.text(), box(otherJobsRow).checked() ? 1 : 0, box(numbersRow).checked() ? 1 : 0);
        // Closes at once, without waiting for the reply to the command sent by store.
        close();
    }

    void store(const std::string& flags, int otherJobs, int numbers) {
        const User& player = user();
        // Nothing is sent when all three values equal the stored ones, and no message appears
        // either.
        if (flags == player.sellstar2 && otherJobs == player.selljob && numbers == player.showHpMpValue)
            return;
        // The values are captured by copy, because the reply comes when the text built in save may
        // be gone. The user's record changes only after a success, so a refusal leaves the old
        // settings in force.
        sendCommandAlert("setAutoSell", {flags, otherJobs, numbers}, [=, this](const Value& reply) {
            if (!reply.succeeded())
                return;
            user().sellstar2 = flags;
            user().selljob = otherJobs;
            user().showHpMpValue = numbers;
            toast(_TEXT("设置成功,下场战斗生效!"));
        });
    }
};

} // namespace

void addBattleSet(DialogManager& dialogs) {
    dialogs.add<BattleSet>();
}

} // namespace kestrel
