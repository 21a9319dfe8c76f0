// The choice of language. At the first start it holds at once; later it takes a restart.
#include "contracts/GameUI.h"
#include "contracts/login.h"
#include "core/SetLang.h"
#include "engine/Engine.h"
#include "features/login/Login.h"
#include "platform/Platform.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The order matters twice: index 0 belongs to btn_language1, and the first code is the one taken
// when the first choice is closed without choosing.
constexpr std::array languageCodes{"en", "zh_TW"};

class Language final : public Dialog<route::Language> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/language.json");
        for (std::size_t index = 0; index < languageCodes.size(); ++index)
            onClick(button(index), [this, index] { choose(languageCodes[index]); });
        // At the first start the login waits for the callback, so closing must still settle on a
        // language. The member is tested at the tap, because onShow sets it after the handler is
        // made.
        onClick("btn_close", [this] { onFirstChoice_ ? startIn(languageCodes.front()) : close(); });
    }

    void onShow(const Route& args) override {
        onFirstChoice_ = args.onFirstChoice;
        for (std::size_t index = 0; index < languageCodes.size(); ++index)
            button(index).get("img_current").setVisible(languageType() == languageCodes[index]);
    }

    Node& button(std::size_t index) const { return ui[fmt::format("btn_language{}", index + 1)]; }

    // Past the first start, choosing the code already stored does nothing.
    void choose(const std::string& code) {
        if (onFirstChoice_) {
            contract<Platform>().setHelpshiftLanguage(code);
            startIn(code);
        } else if (code != engine().store.get(languageKey)) {
            confirm(_TEXT("语言"), _TEXT("更换语言需要退出游戏，确定继续吗？"),
                    [this, code] { quitFor(code); });
        }
    }

    // The language is stored and applied before the callback runs, because LoginRoad rebuilds the
    // login screen in it.
    void startIn(const std::string& code) {
        engine().store.set(languageKey, code);
        setLang(engine().files, code);
        closeAndCall(onFirstChoice_);
    }

    // The code is stored before the app is told to end. setLang is not called, so the running
    // screens keep their language until the restart.
    void quitFor(const std::string& code) {
        engine().store.set(languageKey, code);
        contract<Platform>().setHelpshiftLanguage(code);
        contract<Platform>().leaveGame({.endApp = true});
    }

    // Filled only at the first start; whether it is empty decides between starting at once and
    // quitting.
    Callback onFirstChoice_;
};

} // namespace

void addLanguage(DialogManager& dialogs) {
    dialogs.add<Language>();
}

} // namespace kestrel
