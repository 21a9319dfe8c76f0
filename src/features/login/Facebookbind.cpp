// Links the account to a social one, unlinks it, or switches to the account that has the link already.
// Its texts are English in every language.
#include "contracts/GameUI.h"
#include "contracts/login.h"
#include "core/ErrorReporter.h"
#include "features/login/Commands.h"
#include "features/login/Login.h"
#include "model/User.h"
#include "platform/Platform.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

class Facebookbind final : public Dialog<route::Facebookbind> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/facebookbind.json");
        // The binding is read at the tap, not when the dialog is made, so the same button follows
        // a bind or unbind done while it is open.
        onClick("btn_bind", [this] { user().binding.empty() ? logInSocially() : offerToUnbind(); });
    }

    void logInSocially() {
        contract<Platform>().bindFacebookId(
            guard([this](const std::string& id, const std::string& token) { bind(id, token); }));
    }

    void bind(const std::string& id, const std::string& token) {
        // The token is registered as a secret with the error reporter before the request that
        // carries it goes out.
        errors().addSecret(token);
        ask(command::BindFacebook{id, token}, [this, id](const command::BindFacebook::Reply& reply) {
            // BindFacebook accepts every status as an answer, so refusals arrive here too. The
            // keys may be a table or a text: if either has content, the switch is offered, and if
            // both are empty, the refusal's message is shown.
            const Value& keys = reply.keysElsewhere;
            if (reply.bound) {
                toast("Bind Successfully");
                user().binding = id;
            } else if (keys.size() > 0 || !keys.text().empty()) {
                offerToSwitch(keys);
            } else {
                toast(reply.refusal);
            }
        });
    }

    // The callback keeps its own Value of the keys, since the reply they came from is gone when
    // the player answers.
    void offerToSwitch(const Value& keys) {
        alerts().yesno(
            "FaceBook Bound",
            plainMessage("The FaceBook account has been bound,would you want to switch to the account?"),
            guard([this, keys] { contract<Platform>().leaveGame({.account = keys}); }), "OK",
            guard([this] { unbind(""); }));
    }

    void offerToUnbind() {
        confirm("Unbind", "Sure to unbind?", [this] { unbind("UnBind Successfully"); });
    }

    void unbind(const std::string& doneText) {
        // The local binding is cleared only in the answer, so until then btn_bind still offers to
        // unbind.
        ask(command::UnbindFacebook{}, [this, doneText](const Done&) {
            toast(doneText);
            user().binding.clear();
        });
    }
};

} // namespace

void addFacebookbind(DialogManager& dialogs) {
    dialogs.add<Facebookbind>();
}

} // namespace kestrel
