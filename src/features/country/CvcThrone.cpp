// The king's inscription of the player's country, with the salary, the challenge of the king and the members.
#include "contracts/country.h"
#include "features/country/Commands.h"
#include "features/country/Country.h"
#include "features/country/Members.h"
#include "features/country/Record.h"
#include "features/country/Reigns.h"
#include "ui/FittedHeight.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

class CvcThrone final : public Dialog<route::CvcThrone> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/cvc_throne.json");
        // FittedHeight takes widgets that exist only once the layout is loaded, hence the
        // optional; onShow() dereferences it and relies on create() having run.
        fitted_.emplace(ui["pnl_body"], ui["svc_throne"]);
        // The data is asked for first, and the dialog opens with the reply in its route.
        onClickAsk("btn_get", command::GetMoneyInfo{},
                   [this](const SalaryInfo& info) { dialogs().showDialog(route::CvcSalary{info}); });
        onClickAsk("btn_found", command::GetVsKingInfo{}, [this](const command::EventInfo& info) {
            dialogs().showDialog(route::CvcRegicide{info.payload});
        });
        onClick("btn_findMember", [this] { showMembers(); });
    }

    void onShow(const Route& throne) override {
        ui.setText("lbl_name", _TEXT("{1}王鼎铭文", throne.countryName));
        // Shown empty at once, so that reigns from an earlier opening do not stand under the new
        // country's name while the reply is on its way.
        showReigns(ui, ui.list("svc_throne"), *fitted_, {});
        ask(command::KingInfo{}, [this](const std::vector<Reign>& kings) {
            showReigns(ui, ui.list("svc_throne"), *fitted_, kings);
        });
    }

    // The button waits for the list, so that it cannot be fetched twice.
    void showMembers() {
        MemberCache& cache = memberCacheOf(game);
        // The id is taken once and captured, so the reply is stored under the country it was asked
        // for, even if the player's record changes in between.
        const int cid = countryRecordOf(game).cid;
        if (!cache.needsFetch(cid))
            return dialogs().showDialog(route::CvcMemberView{});
        Button& button = ui.button("btn_findMember");
        button.setTouchable(false);
        ask(command::GetCountryListNew{},
            [this, cid, &cache](const std::vector<CountryMemberEntry>& members) {
                ui.button("btn_findMember").setTouchable(true);
                // The route carries no members, so the cache has to be filled before the view
                // opens.
                cache.replace(cid, members);
                // From the next press on, needsFetch() decides whether this list still serves or a
                // new one is fetched.
                dialogs().showDialog(route::CvcMemberView{});
            },
            {.onFailure = [this] { ui.button("btn_findMember").setTouchable(true); }});
    }

    std::optional<FittedHeight> fitted_;
};

} // namespace

void addCvcThrone(DialogManager& dialogs) {
    dialogs.add<CvcThrone>();
}

} // namespace kestrel
