// The day's salary from the treasury, or the day's worship of the emperor: one dialog in two modes.
#include "features/country/Commands.h"
#include "features/country/Country.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The variant taken at opening decides the mode. Both modes share btn_salary, so a press goes
// through claim(), which reads the variant again and sends the command that belongs to it.
class CvcSalary final : public Dialog<route::CvcSalary> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/cvc_salary.json");
        onClick("btn_salary", [this] { claim(); });
        closeOnClick("btn_close_1");
    }

    void onShow(const Route& opening) override {
        // The copy must come first: the mode test and claim() both read info_, not the route. With
        // two alternatives, whatever is not a SalaryInfo is an EmperorWorship, so std::get finds
        // what it asks for.
        info_ = opening.info;
        if (const auto* salary = std::get_if<SalaryInfo>(&info_))
            showSalary(*salary);
        else
            showWorship(std::get<EmperorWorship>(info_));
    }

    void showSalary(const SalaryInfo& salary) {
        taken_ = salary.taken;
        ui.setText("lbl_title", _TEXT("国家"));
        ui.setVisible("pnl_king", true);
        ui.setVisible("pnl_emperor", false);
        ui.setText("lbl_type", _TEXT("今日可领俸禄:"));
        ui.button("btn_salary").setFace("res/ui/button/btn_103.png");
        // The button is made to look disabled, and drawSalary() still tests taken_ to answer a
        // press with a toast.
        ui.button("btn_salary")
            .setTitle(taken_ ? _TEXT("已领取") : _TEXT("领取俸禄"))
            .setLooksDisabled(taken_);
        ui.image("img_back").setPicture("res/ui/images2/img_155.jpg");
        ui.setText("lbl_king", _TEXT("国王:Lv.{1} {2}", salary.kingLevel, salary.kingName));
        ui.setText("lbl_gold", salary.treasury);
        ui.setText("lbl_mark", salary.mark);
        ui.setText("lbl_salary", _TEXT("金币:{1}", salary.salary));
    }

    void showWorship(const EmperorWorship& worship) {
        taken_ = worship.taken;
        ui.setText("lbl_title", _TEXT("朝拜天子"));
        ui.setVisible("pnl_king", false);
        ui.setVisible("pnl_emperor", true);
        ui.setText("lbl_type", _TEXT("朝拜天子:"));
        ui.button("btn_salary").setFace("res/ui/button/btn_104.png");
        ui.button("btn_salary").setTitle(taken_ ? _TEXT("已朝拜") : _TEXT("朝拜")).setLooksDisabled(taken_);
        ui.image("img_back").setPicture("res/ui/images2/img_161.jpg");
        ui.setText("lbl_num", worship.worships);
        ui.setText("lbl_emperor", _TEXT("皇帝:Lv.{1} {2}", worship.emperorLevel, worship.emperorName));
        // The experience is worked out here from the emperor's level; the worship reply is not
        // used for it.
        ui.setText("lbl_salary", _TEXT("经验*{1}", worshipExperience(worship.emperorLevel)));
    }

    void claim() {
        if (const auto* salary = std::get_if<SalaryInfo>(&info_))
            return drawSalary(salary->treasury);
        worship(std::get<EmperorWorship>(info_).worships);
    }

    void drawSalary(Whole treasuryAtOpening) {
        if (taken_)
            return toast(_TEXT("你已经领取"));
        ask(command::GetEveryDayMoney{},
            [this, treasuryAtOpening](const command::GetEveryDayMoney::Reply& drawn) {
                taken_ = true;
                ui.button("btn_salary").setTitle(_TEXT("已领取")).setLooksDisabled(true);
                // The new treasury is the figure at opening less the gold in the reply: 5000 at
                // opening and 200 drawn shows 4800. What others drew meanwhile does not show.
                ui.setText("lbl_gold", treasuryAtOpening - drawn.gold);
            });
    }

    void worship(Whole worshipsAtOpening) {
        if (taken_)
            return toast(_TEXT("您已经朝拜过皇帝"));
        ask(command::PrayKing{}, [this, worshipsAtOpening](const command::PrayKing::Reply&) {
            taken_ = true;
            // The reply's content is not read, so the count is the one at opening plus this
            // worship: 12 becomes 13.
            ui.setText("lbl_num", worshipsAtOpening + 1);
            ui.button("btn_salary").setTitle(_TEXT("已朝拜")).setLooksDisabled(true);
        });
    }

    // Stays as it was at opening, even after a claim; taken_ alone records that the day's turn is
    // used, and the next onShow sets both anew.
    std::variant<SalaryInfo, EmperorWorship> info_;
    bool taken_ = false;
};

} // namespace

void addCvcSalary(DialogManager& dialogs) {
    dialogs.add<CvcSalary>();
}

} // namespace kestrel
