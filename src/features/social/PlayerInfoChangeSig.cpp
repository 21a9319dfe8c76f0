// The editor of the player's signature, which opens the profile again when it closes.
#include "contracts/social.h"
#include "engine/widgets/TextInput.h"
#include "features/social/Commands.h"
#include "features/social/Social.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr int mostCharacters = 20;

class PlayerInfoChangeSig final : public Dialog<route::PlayerInfoChangeSig> {
    using Dialog::Dialog;

    // The field keeps what was typed last time.
    void create() override {
        loadLayout("res/ui/player-info-change-sig.json");
        ui.input("txt_sig").setMaxLength(mostCharacters).setPlaceholder(_TEXT("请输入您的签名"));
        onClick("btn_cancel", [this] { backToProfile(); });
        onClick("btn_yes", [this] { save(); });
    }

    void wireFrame() override {
        if (Node* button = root().find("btn_close"))
            onClick(*button, [this] { backToProfile(); });
    }

    void backToProfile() {
        dialogs().showDialog(route::PlayerInfo{});
        close();
    }

    // A refusal is silent: the profile shows the signature that the server keeps.
    void save() {
        const std::string signature = ui.input("txt_sig").text();
        backToProfile();
        ask(command::SetUserSig{signature}, [this](const Done&) {
            messages().show(_TEXT("设置成功"));
            dialogs().showDialog(route::PlayerInfo{});
        });
    }
};

} // namespace

void addPlayerInfoChangeSig(DialogManager& dialogs) {
    dialogs.add<PlayerInfoChangeSig>();
}

} // namespace kestrel
