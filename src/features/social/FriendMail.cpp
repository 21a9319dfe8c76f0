// A short mail to one player, such as the answer to his.
#include "contracts/social.h"
#include "engine/widgets/TextInput.h"
#include "features/social/Commands.h"
#include "features/social/Social.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The field takes more characters than a mail may have bytes.
constexpr int mostTypedCharacters = 140;
constexpr std::size_t mostBytes = 120;

class FriendMail final : public Dialog<route::FriendMail> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/friend-mail.json");
        onClick("btn_send", [this] { send(); });
        ui.input("TextField_message").onEvent(guard([this](TextInput::Event event) {
            ui.setVisible("lbl_putin", event != TextInput::Event::blurred);
            showLength();
        }));
    }

    void onShow(const Route& route) override {
        uid_ = route.uid;
        ui.setText("lbl_title", _TEXT("发送给{1}的邮件", route.uname));
        ui.input("TextField_message").setMaxLength(mostTypedCharacters).setText("");
        ui.setVisible("btn_send", true);
        ui.setVisible("lbl_putin", false);
    }

    const std::string& typed() const { return ui.input("TextField_message").text(); }

    void showLength() const {
        ui.setText("lbl_putin", _TEXT("已输入{1}/{2}字节", typed().size(), mostBytes));
    }

    // An empty mail may be sent.
    void send() {
        if (typed().size() > mostBytes)
            return toast(_TEXT("您输入的字太长了"));
        ask(command::MailToFriend{uid_, typed()}, [this](const Done&) {
            toast(_TEXT("发送成功"));
            close();
        });
    }

    Whole uid_ = 0;
};

} // namespace

void addFriendMail(DialogManager& dialogs) {
    dialogs.add<FriendMail>();
}

} // namespace kestrel
