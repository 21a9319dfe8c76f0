// The own country page: the player's post, the king, the treasury and the country's text, and the way to
// the court, the change of country and the week's events.
#include "contracts/guide.h"
#include "features/country/Commands.h"
#include "features/country/Country.h"
#include "features/country/Court.h"
#include "features/country/Emblems.h"
#include "features/country/HunCommands.h"
#include "features/country/KnockoutCommands.h"
#include "features/country/Record.h"
#include "features/country/StealCommands.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

class CvcMemberPage final : public Screen<route::CvcMember> {
    using Screen::Screen;

    void create() override {
        loadLayout("res/ui/cvc_yes.json");
        onClickAsk("btn_change", command::CountryInfo{},
                   [this](const std::vector<CountryTreasury>& countries) {
                       dialogs().showDialog(route::CvcTurn{countries});
                   });
        onClickAsk("btn_emperor", command::King2Info{}, [this](const std::vector<Reign>& emperors) {
            dialogs().showDialog(route::CvcEmperor{emperors});
        });
        onClick("btn_king", [this] {
            dialogs().showDialog(route::CvcThrone{UICommon::countryName(countryId(record().cid))});
        });
        onClickAsk("btn_huns", command::GetHuninfo{}, [this](const command::EventInfo& raid) {
            dialogs().showDialog(route::CvcHuns{raid.payload});
        });
        onClickAsk("btn_flock", command::WvwStartTime{},
                   [this](const KnockoutSignUp& signUp) { openKnockout(signUp); });
        onClickAsk("btn_upon", command::GetYvyinfo{},
                   [this](const CentralPlainsInfo& info) { dialogs().showDialog(route::CvcUpon{info}); });
        onClickAsk("btn_steal", command::GetStealInfo{},
                   [this](const StealState& state) { openTheft(state); });
        onClick("btn_help", [this] { contract<GuideContract>().showHelp(HelpTopic::helpCvcMember); });
    }

    void onShow(const Route& page) override {
        const CountryMembership& membership = page.membership;
        record().keep(membership);
        ui.setText("lbl_class", country::postName(membership.state));
        ui.setText("lbl_king", membership.kingName);
        ui.setText("lbl_gold", membership.gold);
        ui.setText("lbl_mark", membership.mark);
        ui.image("img_country").setPicture(country::pageEmblem(record().cid));
    }

    // With the attacks on the player that he has not seen, or none when they cannot be had.
    void openTheft(const StealState& state) {
        const auto open = [this, state](std::vector<QueuedAttack> attacks) {
            dialogs().showDialog(route::CvcSteal{state.reply, std::move(attacks)});
        };
        ask(command::GetStealLogId{}, open, {.onRefused = [open](const Value&) { open({}); }});
    }

    // Before the day's fights the sign-up; once they have begun, today's bracket.
    void openKnockout(const KnockoutSignUp& signUp) {
        if (signUp.secondsToStart > 0)
            return dialogs().showDialog(route::CvcFlock{.signUp = signUp});
        ask(command::GetWvwInfo{}, [this](const std::vector<KnockoutEntry>& bracket) {
            dialogs().showDialog(route::CvcFlock{.bracket = bracket});
        });
    }

    CountryRecord& record() const { return countryRecordOf(game); }
};

} // namespace

void addCvcMember(ScreenManager& screens) {
    screens.add<CvcMemberPage>();
}

} // namespace kestrel
