/*
 * Runs the login screen. create wires the taps and shows the stored login name; doEnterLogin later
 * brings the server list, restores the recent servers from it and chooses one. The choice lives in
 * user().server, which this view sets only through chooseServer so that the label follows, and
 * which the news and the account switch read back. The view keeps the list and selectServer_ to
 * swap between the newest server and the one chosen before. Login, logout and the update start go
 * out through contracts.
 */
#include "features/login/LoginUI.h"

#include "contracts/TextDialogs.h"
#include "contracts/login.h"
#include "core/Config.h"
#include "core/ErrorReporter.h"
#include "engine/Engine.h"
#include "engine/base/Strings.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/widgets/TextInput.h"
#include "features/login/Routes.h"
#include "model/User.h"
#include "platform/Platform.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr double animationDelay = 0.2;
constexpr double buttonLockSeconds = 2;
constexpr std::size_t longestShownName = 14;
constexpr int tapsBeforeTestMode = 4;
constexpr Rgb newestColor{255, 240, 0};
constexpr Rgb recentColor{255, 241, 197};

} // namespace

void LoginUI::create() {
    loadLayout("res/ui/login.json");
    onClick("login_button", [this] { onLoginButton(); });
    onClick("img_select", [this] { openServerPicker(); });
    onClick("img_isnew", [this] { switchNewestAndRecent(); });
    onClick("img_name", [this] { switchAccount(); });
    onClick("btn_new", [this] { getNews(); });
    onClick("lbl_ver", [this] { onVersionTapped(); });

    sound().playGameMusic("bg1");
    showLoginName(engine().store.get(loginNameKey));
    startAnimations();
    ui["img_entering"].run(act::forever(act::rotateBy(1, -360)));
}

void LoginUI::startAnimations() {
    // Plain pointers are kept because onLoginButton needs the same animations again to stop them.
    // The order matters: front() below is the one on Panel_31, the only one that is docked.
    animations_ = {&ui["Panel_31"].add<SkeletonAnimation>("res/effects/shouye"),
                   &ui["pnl_logo"].add<SkeletonAnimation>("res/effects/logo")};
    animations_.front()->dock({0.5F, 0.5F});
    for (SkeletonAnimation* animation : animations_)
        animation->run(act::after(animationDelay, [animation] { animation->play(); }));
}

void LoginUI::doEnterLogin(const ServerInfo& serverInfo) {
    ui.setText("lbl_ver", "Ver. " + config().getCurVersion());
    showNotice(game, serverInfo.news);
    // A reply without a list is an error and ends here with no server chosen, while an empty list
    // is valid and goes on to the platform login.
    if (!serverInfo.serverlist) {
        chooseServer(std::nullopt);
        return errors().reportError("invalid server list " + config().getServerUrl(), false);
    }

    serverList_ = *serverInfo.serverlist;
    // restore must run before slots() is read: with a non-empty list it leaves the first slot
    // filled. With an empty list the slots may still hold servers from before, so they are not
    // used.
    recent_.restore(serverList_);
    chooseServer(serverList_.empty() ? std::nullopt : recent_.slots().front());
    paintServerSwitch();

    if (const PlatformAdapter& adapter = contract<Platform>().adapter(); adapter.hasLogin())
        showLoginName(adapter.login_id);
    else
        contract<Platform>().doLogin();
}

void LoginUI::showLoginName(const std::string& name) {
    // Counting decoded characters instead of bytes keeps the cut from splitting a UTF-8 sequence.
    // The end of the name is kept: 20 characters give a cut of 20 - 14 = 6, and 10 give 10 - 10 =
    // 0, the whole name.
    const std::u32string characters = decodeUtf8(name);
    const std::size_t cut = characters.size() - std::min(characters.size(), longestShownName);
    ui.setText("lbl_loginname", encodeUtf8(characters.substr(cut)));
}

void LoginUI::setButtonsVisible(bool visible) {
    ui.setVisible("pnl_allbtn", visible);
    ui["img_name"].setTouchable(visible);
    ui.setVisible("row_entering", !visible);
    // The notice lies where the account dialog was, and would hide that the login goes on.
    if (!visible)
        dialogs().closeDialog(route::InfoDialog::name);
}

void LoginUI::lockLoginButton() {
    constexpr int lockTag = 1;
    Button& button = ui.button("login_button").setEnabled(false);
    // Stops the timer of an earlier lock, which would otherwise enable the button before the new
    // two seconds are over.
    button.stopAction(lockTag);
    button.run(act::after(buttonLockSeconds, [&button] { button.setEnabled(true); }), lockTag);
}

void LoginUI::onLoginButton() {
    for (SkeletonAnimation* animation : animations_)
        animation->stop();
    contract<LoginContract>().doLogin();
    recent_.noteLoginButtonTapped();
}

void LoginUI::chooseServer(const std::optional<ServerEntry>& server) {
    user().server = server;
    ui.setText("lbl_serverName", server ? server->name : "");
}

void LoginUI::openServerPicker() {
    dialogs().showDialog(route::LoginServer{
        serverList_, recent_.slots(), guard([this](const ServerEntry& server) { chooseServer(server); })});
}

void LoginUI::switchNewestAndRecent() {
    // selectServer_ doubles as the state of the switch: filled means the newest server is showing.
    // exchange hands back the remembered server and empties it in one step, so the next tap goes
    // to the newest again.
    if (selectServer_) {
        chooseServer(std::exchange(selectServer_, std::nullopt));
    } else {
        selectServer_ = user().server;
        // front() needs a non-empty list; paintServerSwitch hides img_isnew when the list is
        // empty.
        chooseServer(serverList_.front());
    }
    paintServerSwitch();
}

void LoginUI::paintServerSwitch() {
    ui.setVisible("img_isnew", !serverList_.empty());
    // The label names the server that a tap would lead to, not the chosen one.
    if (selectServer_)
        ui.setText("lbl_isnew", _TEXT("最近登录:{1}", selectServer_->name)).setColor(recentColor);
    else if (!serverList_.empty())
        ui.setText("lbl_isnew", _TEXT("最新服:{1}", serverList_.front().name)).setColor(newestColor);
}

void LoginUI::switchAccount() {
    // A server without a url counts as not chosen here, while getNews needs only its index.
    if (!user().server || user().server->url.empty())
        return toast(_TEXT("请选择服务器"));
    contract<Platform>().doLogout();
}

void LoginUI::getNews() {
    if (!user().server)
        return toast(_TEXT("请选择服务器"));
    const auto onReply = [this](const std::string& text) {
        if (const auto reply = ServerInfo::parse(text))
            showNotice(game, reply->news);
    };
    commands().doSend(servernewsQuery(game, user().server->index), {}, guard(onReply));
}

// The fifth tap opens an invisible password box; each tap from then on checks what has been typed into it.
void LoginUI::onVersionTapped() {
    TextInput& box = ui.input("txt_password");
    // The count is compared before it grows: the first four taps see 0 to 3, and the fifth sees 4.
    if (testClickCount_++ >= tapsBeforeTestMode) {
        box.setVisible(true);
        isTestMode_ = true;
    }
    if (!isTestMode_)
        return;
    testClickCount_ = 0;
    const std::string& password = contract<Platform>().settings.testPassword;
    // An empty configured password never matches, so such a build cannot reach the question below.
    if (password.empty() || box.text() != password)
        return;
    // With the mode off and the count at 0, another five taps are needed before the password is
    // checked again.
    isTestMode_ = false;
    confirm(_TEXT("调试"), _TEXT("是否切换至测试服列表？"), [this] { switchToTestServers(); });
}

void LoginUI::switchToTestServers() {
    // The flag is set first, so that the logout and the update start already run with it.
    config().isTest = true;
    contract<Platform>().doLogout();
    contract<LoginContract>().doStartAutoUpdate();
}

} // namespace kestrel
