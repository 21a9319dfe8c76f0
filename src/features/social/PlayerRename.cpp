// A new name for the hero: the first change is free, every later one costs diamonds.
#include "contracts/GameUI.h"
#include "contracts/social.h"
#include "engine/base/Strings.h"
#include "engine/widgets/TextInput.h"
#include "features/social/Commands.h"
#include "features/social/Social.h"
#include "model/User.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// This only bounds the typing; the real limit is longestName, which is lower. Ten characters fit
// the field, yet with the limit of 6 rename() turns them down.
constexpr int mostTypedCharacters = 14;
constexpr Whole renamePrice = 100;

// In characters, not bytes.
std::size_t longestName() {
    return languageType() == "en" ? 12 : 6;
}

class PlayerRename final : public Dialog<route::PlayerRename> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/player_rename.json");
        ui.input("txt_name").setMaxLength(mostTypedCharacters);
        closeOnClick("btn_abandon");
        onClick("btn_rename", [this] { rename(); });
    }

    void onShow(const Route& route) override {
        // Replaced at every opening, so a callback from an earlier opener is never called; it may
        // be empty.
        onRenamed_ = route.onRenamed;
        ui.input("txt_name").setText(route.current);
        ui.setText("lbl_info",
                   user().rename == 1 ? _TEXT("首次改名免费") : _TEXT("改名需要花费100钻石,冷却时间7天"));
    }

    // The server charges and keeps the waiting time; the client only asks first.
    void rename() {
        // Each failed check ends the attempt with its own message, and nothing is sent before the
        // player confirms.
        const std::string name = ui.input("txt_name").text();
        if (name.find('&') != std::string::npos)
            return toast(_TEXT("存在的非法字符"));
        if (countCharacters(name) > longestName())
            return toast(_TEXT("人物昵称不能超过{1}个字", longestName()));
        if (name.empty())
            return toast(_TEXT("昵称不能为空"));
        // The free change is tested before the diamonds, so a player with none can still use it.
        if (user().rename == 1)
            return confirm(_TEXT("修改昵称"), _TEXT("确定修改你昵称为{1}", name),
                           [this, name] { send(name); });
        // Exactly 100 diamonds are enough, 99 are not. The price is also written out in the
        // question here and in the label of onShow, so all three must change together.
        if (user().ug >= renamePrice)
            return confirm(_TEXT("修改昵称"), _TEXT("确定消耗100钻石，修改你昵称为{1}", name),
                           [this, name] { send(name); });
        toast(_TEXT("钻石不足"));
    }

    void send(const std::string& name) {
        ask(command::ChangeUname{name}, [this, name](const Done&) {
            toast(_TEXT("改名成功"));
            contract<GameUI>().loadUinfo();
            close();
            // Set by hand so that the next opening shows the price and no longer offers the free
            // change.
            user().rename = 0;
            if (onRenamed_)
                onRenamed_(name);
        });
    }

    std::function<void(const std::string&)> onRenamed_;
};

} // namespace

void addPlayerRename(DialogManager& dialogs) {
    dialogs.add<PlayerRename>();
}

} // namespace kestrel
