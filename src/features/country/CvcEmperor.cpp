// The emperors, with the worship of the present one and the throne contest.
#include "contracts/country.h"
#include "features/country/Commands.h"
#include "features/country/Country.h"
#include "features/country/Reigns.h"
#include "ui/FittedHeight.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Opened with a finished list of emperors, which onShow paints without a request. The two buttons
// ask the server first and open their dialog from the reply: the worship in the shared salary
// dialog, the contest with its raw payload.
class CvcEmperor final : public Dialog<route::CvcEmperor> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/cvc_emperor.json");
        // Has to follow loadLayout, which brings the two nodes it is built on.
        fitted_.emplace(ui["pnl_body"], ui["svc_emperor"]);
        onClickAsk("btn_get", command::PrayKingInfo{},
                   [this](const EmperorWorship& info) { dialogs().showDialog(route::CvcSalary{info}); });
        onClickAsk("btn_found", command::GetKvkInfo{}, [this](const command::EventInfo& info) {
            dialogs().showDialog(route::CvcCourse{info.payload});
        });
    }

    void onShow(const Route& emperors) override {
        showReigns(ui, ui.list("svc_emperor"), *fitted_, emperors.emperors);
    }

    // Optional because it cannot exist before the layout does; onShow dereferences it unchecked
    // and so relies on create having run.
    std::optional<FittedHeight> fitted_;
};

} // namespace

void addCvcEmperor(DialogManager& dialogs) {
    dialogs.add<CvcEmperor>();
}

} // namespace kestrel
