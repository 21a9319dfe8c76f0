// The countries' knockout: the sign-up with its countdown and cheers, and the day's bracket of three rounds.
#include "contracts/country.h"
#include "core/TimeText.h"
#include "features/country/Bracket.h"
#include "features/country/Cheering.h"
#include "features/country/Country.h"
#include "features/country/Record.h"
#include "model/CountryRules.h"
#include "ui/Countdown.h"

namespace kestrel {
namespace {

// Shows either the sign-up or a bracket, depending on what the route carries. `signedUp_`,
// `closed_` and `lastBracket_` are set anew by each showSignUp and then steer the buttons; cheers
// and their bonuses are kept by the base class.
class CvcFlock final : public Cheering<Dialog<route::CvcFlock>, command::CheerWvw> {
    using Cheering::Cheering;

    static constexpr auto bonusLabels = "lbl_attr{}";

    void create() override {
        loadLayout("res/ui/cvc_flock.json");
        helpOnClick(HelpTopic::helpCvcFlock);
        onClick("btn_join", [this] { join(); });
        onClick("btn_urge", [this] {
            if (!signedUp_)
                return toast(_TEXT("请先报名参加群雄逐鹿"));
            // The same labels are recoloured and rewritten: the base compares old and new bonuses
            // for the colour, then puts the new figures in.
            cheer({.button = "btn_urge", .recoloured = {bonusLabels}, .written = bonusLabels});
        });
        // `lastBracket_` is read when the reply arrives, so a sign-up that closes in the meantime
        // already changes the heading.
        onClickAsk("btn_history", command::GetWvwInfo{},
                   [this](const std::vector<KnockoutEntry>& entries) { showBracket(entries, lastBracket_); });
        onClickAsk("btn_replay", command::GetWvwList{}, [this](const std::optional<Value>& fights) {
            if (fights)
                dialogs().showDialog(route::CvcReplay{*fights, EventReplayKind::countriesKnockout});
        });
    }

    void onShow(const Route& opening) override {
        if (opening.signUp)
            showSignUp(*opening.signUp);
        else
            showBracket(opening.bracket, false);
    }

    void showSignUp(const KnockoutSignUp& signUp) {
        ui.setVisible("pnl_before", true);
        ui.setVisible("pnl_ing", false);
        ui.setVisible("btn_history", true);
        signedUp_ = signUp.signedUp;
        // Must be reset before closeSignUp can run below; left true from an earlier opening, it
        // would make that call return at once.
        closed_ = false;
        const bool open = signUpOpen(signUp.secondsToStart);
        if (signedUp_) {
            showSignedUp(_TEXT("您已加入群雄逐鹿"));
            ui.button("btn_join").setTitle(_TEXT("已加入"));
            // While sign-up is open there is no bracket for today yet, so the button leads to the
            // last one.
            lastBracket_ = open;
        } else {
            ui.setText("lbl_stast", _TEXT("正在报名,报名时间为晚上9点至第二天下午6点"));
            ui.button("btn_join").setTitle(_TEXT("报名参加")).setLooksDisabled(false);
            ui.setVisible("btn_join", true);
            ui.setVisible("pnl_urge", false);
            ui.setVisible("bitlbl_time", true);
            // Holds while sign-up is open; if it is not, closeSignUp sets it to false a few lines
            // on.
            lastBracket_ = true;
        }
        // The clock counts to the close of sign-up, signUpClosesBefore seconds ahead of the start,
        // and then closes it. Opened too late, the dialog closes it straight away.
        if (open)
            countdown_.start(ui.label("bitlbl_time"),
                             static_cast<double>(signUp.secondsToStart - signUpClosesBefore),
                             UICommon::timeFormatNumber, [this] { closeSignUp(); });
        else
            closeSignUp();
        showCheers(signUp.cheersUsed, signUp.bonuses, bonusLabels);
    }

    // Used both on opening and after a successful join. It hides the clock but does not stop it,
    // so closeSignUp still comes in time and switches the bracket button to today's.
    void showSignedUp(const std::string& status) {
        ui.setText("lbl_stast", status);
        ui.setVisible("btn_join", false);
        ui.setVisible("pnl_urge", true);
        ui.setVisible("bitlbl_time", false);
    }

    // Once in an opening: a player who has not signed up keeps the button, which then only says so.
    void closeSignUp() {
        if (closed_)
            return;
        // Also makes join refuse, since the greyed button can still be pressed.
        closed_ = true;
        countdown_.stop();
        ui.setText("lbl_stast", _TEXT("报名结束,报名时间为晚上9点至第二天下午6点"));
        ui.button("btn_join").setTitle(_TEXT("报名结束")).setLooksDisabled(true);
        ui.setVisible("bitlbl_time", false);
        // From here on the button shows today's pairings.
        lastBracket_ = false;
    }

    void join() {
        if (closed_)
            return toast(_TEXT("报名已结束"));
        ask(command::JoinWvw{}, [this](const Done&) {
            signedUp_ = true;
            showSignedUp(_TEXT("您已加入报名"));
        });
    }

    // `last` only chooses the heading; the entries are painted alike.
    void showBracket(const std::vector<KnockoutEntry>& entries, bool last) {
        // A countdown left running would call closeSignUp later and overwrite this heading.
        countdown_.stop();
        ui.setText("lbl_stast", last ? _TEXT("上场对阵表") : _TEXT("今日对阵表"));
        ui.setVisible("pnl_ing", true);
        ui.setVisible("pnl_before", false);
        ui.setVisible("btn_history", false);
        paintBracket(ui, entries, countryRecordOf(game).cid);
    }

    Countdown countdown_{game};
    bool signedUp_ = false;
    bool closed_ = false;
    // Whether the bracket button shows the last bracket rather than today's.
    bool lastBracket_ = false;
};

} // namespace

void addCvcFlock(DialogManager& dialogs) {
    dialogs.add<CvcFlock>();
}

} // namespace kestrel
