// The desktop's account name and password, which stand in for a phone's platform login.
#include "contracts/login.h"
#include "core/ErrorReporter.h"
#include "engine/Engine.h"
#include "engine/widgets/TextInput.h"
#include "features/login/Login.h"
#include "features/login/Routes.h"
#include "model/User.h"
#include "platform/Platform.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Names the password in both the plain settings and the credentials store.
constexpr auto passwordKey = "login_password";

// An earlier version kept the password among the plain settings.
std::string savedPassword(Engine& engine) {
    // The credentials are written before the plain copy is erased, so a stop between the two loses
    // nothing. After that the plain setting reads empty and the move is skipped.
    if (const std::string inTheClear = engine.store.get(passwordKey); !inTheClear.empty()) {
        engine.credentials->set(passwordKey, inTheClear);
        engine.store.erase(passwordKey);
    }
    return engine.credentials->get(passwordKey);
}

// Fills its fields from what was saved, sends them to the chosen server, and saves them again only
// once they are accepted. The button and the Enter key both end in doLogin, which lets one request
// run at a time.
class LoginAccount final : public Dialog<route::LoginAccount> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/login-account.json");
        onClick("btn_login", [this] { doLogin(); });
        wireField("username", [this] { stage().setFocus(&password()); });
        wireField("password", [this] { doLogin(); });
        wireField("phone", [this] { doLogin(); });

        name().setText(engine().store.get(loginNameKey));
        password().setText(savedPassword(engine()));
        // Saved values log in without a tap, but only while the adapter has no login id. Otherwise
        // the filled dialog waits for the player.
        if (isFilledIn() && contract<Platform>().adapter().login_id.empty())
            doLogin();
    }

    void onShow(const Route&) override {
        // The focus goes to the first field that is empty; with both filled it is left alone.
        if (!isFilledIn())
            stage().setFocus(name().text().empty() ? &name() : &password());
    }

    TextInput& name() const { return ui.input("txt_username"); }
    TextInput& password() const { return ui.input("txt_password"); }
    bool isFilledIn() const { return !name().text().empty() && !password().text().empty(); }

    // "password" reaches txt_password and row_password. A tap on the row focuses its input, and
    // onEnter runs only for a submitted text, not for the input's other events.
    void wireField(std::string_view field, Callback onEnter) {
        TextInput& input = ui.input(fmt::format("txt_{}", field));
        ui[fmt::format("row_{}", field)].onClick(guard([this, &input] { stage().setFocus(&input); }));
        input.onEvent(guard([onEnter = std::move(onEnter)](TextInput::Event event) {
            if (event == TextInput::Event::submitted)
                onEnter();
        }));
    }

    void doLogin() {
        if (!isFilledIn())
            return toast(_TEXT("请输入用户名和密码"));
        if (!user().server)
            return toast(_TEXT("请选择服务器"));
        // Sets the flag and tells whether it was set before. The disabled button is not enough,
        // because Enter in a field comes here too. The checks above come first, so a refusal by
        // them leaves the flag down.
        if (std::exchange(waiting_, true))
            return;

        // Name and password are taken at the time of sending, so what is saved later is what the
        // server accepted, even if the fields were edited meanwhile.
        const auto onReply = [this, account = name().text(), secret = password().text()](const Value& reply) {
            // The waiting ends before the reply is judged, so a refused login can be tried again.
            // A request that fails ends it through onFailure.
            showWaiting(false);
            reply.succeeded() ? onAccepted(account, secret) : toast(reply.message());
        };
        showWaiting(true);
        errors().addSecret(password().text());
        commands().sendCommandG("loginAccount",
                                {contract<Platform>().platformName, name().text(), password().text()},
                                guard(onReply), {.onFailure = guard([this] { showWaiting(false); })});
    }

    // The button tells at once that the tap was taken, and cannot be pressed twice.
    void showWaiting(bool waiting) {
        waiting_ = waiting;
        ui.setText("btn_login", _TEXT(waiting ? "正在登录..." : "登录 / 注册"));
        ui.button("btn_login").setEnabled(!waiting);
    }

    // The reply's uid and key are of no use: the account login that always follows brings its own.
    void onAccepted(const std::string& account, const std::string& secret) {
        engine().store.set(loginNameKey, account);
        engine().credentials->set(passwordKey, secret);
        // LoginRoad::doLogin turns back to the platform login when the adapter has none, so the
        // login is set before the success is announced.
        contract<Platform>().adapter().setLogin(account, secret);
        contract<LoginContract>().showLoginName(account);
        close();
        contract<Platform>().onLoginSuccess(Platform::localName);
    }

    bool waiting_ = false;
};

} // namespace

void addLoginAccount(DialogManager& dialogs) {
    dialogs.add<LoginAccount>();
}

} // namespace kestrel
