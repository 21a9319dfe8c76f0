// The Central Plains war: the emperor's country against the other seven, with the sign-up and cheers before
// it, a page while it is fought, and its result with the coins of a war won.
#include "contracts/country.h"
#include "core/TimeText.h"
#include "features/country/Cheering.h"
#include "features/country/Country.h"
#include "features/country/Emblems.h"
#include "features/country/Record.h"
#include "model/CountryRules.h"
#include "ui/Countdown.h"

namespace kestrel {
namespace {

using Stage = CentralPlainsInfo::Stage;

// The braces take the number of the attribute: number 2 gives lbl_attr2 for the main camp and
// lbl_attr2_1 for the alliance. campLabels() chooses between the two patterns.
constexpr auto mainCampLabels = "lbl_attr{}";
constexpr auto allianceLabels = "lbl_attr{}_1";
constexpr auto wonState = "res/ui/images2/img_181.png";
constexpr auto lostState = "res/ui/images2/img_182.png";

// The title is kept untranslated; showMainButton() passes it through _TEXT when it sets the
// button.
struct MainButtonLook {
    const char* title;
    const char* face;
};

// onShow() picks one of three pages by the stage of the war. The flags it copies from the route
// then drive the main button: showMainButton() and pressMain() read them in the same order, so the
// title always names what a press will do.
class CvcUpon final : public Cheering<Dialog<route::CvcUpon>, command::CheerYvyNew> {
    using Cheering::Cheering;

    void create() override {
        loadLayout("res/ui/cvc_upon.json");
        helpOnClick(HelpTopic::helpCvcUpon);
        onClick("btn_encourage", [this] { pressMain(); });
        onClick("btn_get", [this] {
            // Tested on the press because the button shows for the ended stage whether or not a
            // reward waits.
            if (!rewardWaits_)
                return toast(_TEXT("您已领过奖励或比赛失败没有奖励"));
            claim();
        });
        for (const char* replays : {"btn_last", "btn_replay"})
            onClickAsk(replays, command::GetYvyList{}, [this](const Value& fights) {
                // mainKing_ is read when the reply arrives, not when the handler is set up, so it
                // is the country of the page now shown.
                dialogs().showDialog(route::CvcReplay{fights, EventReplayKind::centralPlains, mainKing_});
            });
    }

    void onShow(const Route& opening) override {
        // Only the sign-up page starts the countdown. One left from an earlier opening would keep
        // writing to its label under another stage.
        countdown_.stop();
        const CentralPlainsInfo& info = opening.info;
        showButtons(info.stage);
        if (info.stage == Stage::signUp)
            showSignUp(info);
        else if (info.stage == Stage::fighting)
            showFighting(info);
        else
            showEnded(info);
    }

    // During the fighting none of the four buttons shows; img_begin serves both the sign-up and
    // the fighting page.
    void showButtons(Stage stage) {
        ui.setVisible("btn_last", stage == Stage::signUp);
        ui.setVisible("btn_encourage", stage == Stage::signUp);
        ui.setVisible("btn_replay", stage == Stage::ended);
        ui.setVisible("btn_get", stage == Stage::ended);
        ui.setVisible("img_begin", stage != Stage::ended);
        ui.setVisible("img_end", stage == Stage::ended);
    }

    void showSignUp(const CentralPlainsInfo& info) {
        signedUp_ = info.signedUp;
        closed_ = !signUpOpen(info.secondsToStart);
        rewardWaits_ = info.rewardWaits;
        // Has to be known before showCampPanels() and campLabels(), which both depend on it. The
        // main country's id is turned into an index first, as that is the form the record's cid is
        // compared in.
        mainCamp_ = countryRecordOf(game).cid == countryIndex(info.mainCid);
        showMainButton();
        showCampPanels(signedUp_);
        ui.setVisible("img_fighting", false);
        showCheers(info.cheersUsed, info.bonuses, campLabels());
        // The clock and the text share one place: the clock runs while sign-up is open, the text
        // stands once it is closed.
        ui.setVisible("bml_time", !closed_);
        ui.setVisible("lbl_readyState", closed_);
        if (closed_)
            ui.setText("lbl_readyState", _TEXT("问鼎中原将在19点开始..."));
        else
            countdown_.start(ui.label("bml_time"),
                             static_cast<double>(info.secondsToStart - signUpClosesBefore),
                             UICommon::timeFormatNumber);
        showMainCountry(info.mainCid);
    }

    void showFighting(const CentralPlainsInfo& info) {
        // The camp panels belong to cheering, so they are hidden here even for a player who signed
        // up.
        showCampPanels(false);
        ui.setVisible("bml_time", false);
        ui.setVisible("img_fighting", true);
        ui.setVisible("lbl_readyState", true);
        // Index 0 means that there is no main country and so no war; the page says so and shows no
        // emblem.
        if (countryIndex(info.mainCid) == 0) {
            ui.setText("lbl_readyState", _TEXT("暂无比赛"));
            return;
        }
        ui.setText("lbl_readyState", _TEXT("正在战斗中..."));
        showMainCountry(info.mainCid);
    }

    void showEnded(const CentralPlainsInfo& info) {
        const int index = countryIndex(info.mainCid);
        // The result widgets appear or vanish together, so a page without a war keeps nothing from
        // an earlier result.
        for (const char* result : {"img_country_end", "pnl_result1", "img_end_state1", "lbl_end_result1",
                                   "pnl_result2", "img_end_state2", "lbl_end_result2"})
            ui.setVisible(result, index != 0);
        if (index == 0) {
            ui.setText("Label_115", _TEXT("暂无比赛"));
            return;
        }
        rewardWaits_ = info.rewardWaits;
        mainKing_ = index;
        ui.setText("Label_115", _TEXT("比赛结束"));
        showEmblem("img_country_end", index);
        // The two outcomes come from separate flags, and neither is derived from the other. With
        // mainLost false and allianceLost true, the first panel shows the won picture and the
        // second the lost one.
        ui.image("img_end_state1").setPicture(info.mainLost ? lostState : wonState);
        ui.image("img_end_state2").setPicture(info.allianceLost ? lostState : wonState);
        const std::string name = UICommon::countryName(index);
        ui.setText("lbl_end_result1", info.mainLost ? _TEXT("{1}国向联盟各赔10%的国库资金停战!", name)
                                                    : _TEXT("恭喜{1}国横扫七国联盟!", name));
        ui.setText("lbl_end_result2", info.allianceLost ? _TEXT("每国向{1}国缴纳50%国库资金停战求和!", name)
                                                        : _TEXT("恭喜七国联盟横扫{1}国!", name));
    }

    void showMainCountry(Whole mainCid) {
        // Kept as well as shown, because the replay dialog is opened with it.
        mainKing_ = countryIndex(mainCid);
        showEmblem("img_country", mainKing_);
    }

    // A country that no table knows shows no emblem.
    void showEmblem(std::string_view image, int index) {
        ui.setVisible(image, isCountryIndex(index));
        // The picture is looked up only for a known index; for any other, such as 0, the image
        // stays hidden.
        if (isCountryIndex(index))
            ui.image(image).setPicture(country::mainCountryEmblem(index));
    }

    void showMainButton() {
        // The first flag that holds wins: reward, signed up, closed, then joining. A player who
        // signed up before the close therefore still sees the cheer title and not the closed one.
        // A new state must be given the same place in pressMain().
        const MainButtonLook look = rewardWaits_ ? MainButtonLook{"领取奖励", "res/ui/button/btn_101.png"}
                                    : signedUp_  ? MainButtonLook{"鼓舞", "res/ui/button/btn_103.png"}
                                    : closed_    ? MainButtonLook{"报名结束", "res/ui/button/btn_102.png"}
                                              : MainButtonLook{"加入战斗", "res/ui/button/btn_104.png"};
        ui.button("btn_encourage").setFace(look.face).setTitle(_TEXT(look.title));
    }

    void showCampPanels(bool shown) {
        // At most one camp panel shows, by the player's side; the free count and the background go
        // with either.
        ui.setVisible("pnl_state1", shown && mainCamp_);
        ui.setVisible("pnl_state2", shown && !mainCamp_);
        ui.setVisible("lbl_freeNum", shown);
        ui.setVisible("pnl_readyBack", shown);
    }

    const char* campLabels() const { return mainCamp_ ? mainCampLabels : allianceLabels; }

    void pressMain() {
        if (rewardWaits_)
            return claim();
        if (signedUp_)
            return cheer({.button = "btn_encourage",
                          .recoloured = {mainCampLabels, allianceLabels},
                          .written = campLabels()});
        if (closed_)
            return toast(_TEXT("报名结束"));
        ask(command::JoinYvy{}, [this](const Done&) {
            // Set before the repaint, since showMainButton() reads it to turn the join button into
            // the cheer button.
            signedUp_ = true;
            showCampPanels(true);
            showMainButton();
            toast(_TEXT("加入战斗成功"));
        });
    }

    // The dialog keeps its state: another press claims again, and the server decides.
    void claim() { ask(command::GetYvyAward{}); }

    Countdown countdown_{game};
    bool signedUp_ = false;
    bool closed_ = false;
    // Read from the route on the sign-up and ended pages. While it is set, the main button claims
    // before it does anything else.
    bool rewardWaits_ = false;
    bool mainCamp_ = false;
    // Index of the main country, or 0 when there is none.
    int mainKing_ = 0;
};

} // namespace

void addCvcUpon(DialogManager& dialogs) {
    dialogs.add<CvcUpon>();
}

} // namespace kestrel
