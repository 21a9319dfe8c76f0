// The more menu: the entries that have no place on the main page.
#include "contracts/GameUI.h"
#include "contracts/chat.h"
#include "contracts/login.h"
#include "contracts/shell.h"
#include "contracts/shop.h"
#include "contracts/social.h"
#include "features/shell/Shell.h"
#include "platform/Platform.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The buttons are wired once, in create. Those set with onClick leave the menu open beneath what
// they show, while those set with closeOnClick also put the menu away.
class MoreDetail final : public Dialog<route::MoreDetail> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/more-detail.json");
        onClick("btn_message", [this] { dialogs().showDialog(route::PlayerInfo{}); });
        onClick("btn_tool", [this] { dialogs().showDialog(route::SoundInfo{}); });
        onClick("btn_charge", [this] { dialogs().showDialog(route::Charge{}); });
        onClick("btn_language", [this] { dialogs().showDialog(route::Language{}); });
        onClick("btn_faq", [this] { contract<Platform>().presentFAQS(); });
        onClick("btn_cs", [this] { contract<Platform>().presentConversation(); });
        onClick("btn_logout", [this] { contract<GameUI>().exitGame(); });
        // The friend list is asked for first and the dialog opens from the reply, because its
        // route carries the list.
        onClickAsk("btn_friend", command::FriendList{}, [this](const command::FriendList::Reply& reply) {
            dialogs().showDialog(route::Friend{reply.payload});
        });
        closeOnClick("btn_fb", [this] { dialogs().showDialog(route::Facebookbind{}); });
        closeOnClick("btn_chat", [this] { contract<ChatContract>().switchWindow(); });
    }
};

} // namespace

// MoreDetail is local to this source file, so the shell can register it only through this
// function. Without the registration, showing its route would find no dialog.
void addMoreDetail(DialogManager& dialogs) {
    dialogs.add<MoreDetail>();
}

} // namespace kestrel
