// The player's own profile: his record, worn title, signature and the server's level, and the ways to change
// the signature, the name and the title.
#include "contracts/shop.h"
#include "contracts/social.h"
#include "features/social/Commands.h"
#include "features/social/Social.h"
#include "model/Appearance.h"
#include "model/Model.h"
#include "platform/Platform.h"
#include "ui/ReportText.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

// At this level the experience line says that the level is full instead of showing a fraction.
constexpr int highestLevel = 100;
// The titles that the profile shows; the player card shows fewer.
constexpr int lastShownTitle = 12;
constexpr Rgb plainColor{250, 200, 3};
constexpr Rgb greyColor = UICommon::ZrGrey;
constexpr float serverLineSize = 18;

// "+100%" for a factor of 2.
std::string changeInPercent(double factor) {
    // The plus in the format writes the sign for gains too: a factor of 1.5 gives "+50%", 0.5
    // gives "-50%" and 1 gives "+0%".
    return fmt::format("{:+d}%", toWhole((factor - 1) * 100));
}

// The experience change is always named, in red below a factor of 1 and in green otherwise, while
// the drop rate appears only above 1. Factors of 0.5 and 2 give "(经验-50%,装备掉率+100%)"; 1.5 and 1
// give "(经验+50%)".
Runs serverLine(double experience, double drops) {
    ReportText text{.size = serverLineSize};
    text.say("(经验", greyColor)
        .add(changeInPercent(experience), experience < 1 ? UICommon::Red : UICommon::Green);
    if (drops > 1)
        text.say(",装备掉率", greyColor).add(changeInPercent(drops), UICommon::Green);
    return text.add(")", greyColor).runs;
}

// Paints what the client already holds about the player at once, and fills in the signature and
// the server's level when their replies come.
class PlayerInfo final : public Dialog<route::PlayerInfo> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/player-info.json");
        onClick("btn_vip", [this] { dialogs().showDialog(route::Vip{}); });
        onClick("btn_changesig", [this] {
            // The profile closes before the editor opens, and the editor shows the profile again
            // when it is left, which runs onShow and asks for the signature afresh.
            close();
            dialogs().showDialog(route::PlayerInfoChangeSig{});
        });
        onClick("btn_changeChen", [this] { chooseTitle(); });
        onClick("btn_user", [this] { contract<Platform>().showUserCenter(); });
        onClick("btn_rename", [this] { rename(); });
        helpOnClick(HelpTopic::helpPlayerInfo);
        ui.setVisible("btn_sound", false);
    }

    void onShow(const Route&) override {
        paintRecord();
        ui.setVisible("btn_user", contract<Platform>().needShowUserCenter());
        // The two requests don't wait for each other, so their replies may come in either order;
        // each handler writes only its own widgets.
        ask(command::GetUserSig{}, [this](const command::GetUserSig::Reply& reply) {
            ui.setText("lbl_sig", reply.signature.empty() ? _TEXT("还未设置签名") : reply.signature);
        });
        ask(command::GetAverLv{}, [this](const command::GetAverLv::Reply& reply) {
            showServerLevel(reply.level, reply.experience, reply.drops);
        });
    }

    void paintRecord() {
        const User& player = user();
        UICommon::loadExternalTexture(ui.image("img_head"), getUserHeadImg(player.ujob, player.usex));
        ui.setText("lbl_name", player.uname);
        ui.setText("lbl_id", _TEXT("我的ID： {1}", player.uid));
        ui.setText("lbl_exp", player.ulv == highestLevel
                                  ? _TEXT("经验：已满级")
                                  : _TEXT("经验：{1}/{2}", player.levelExp(), player.levelExpSpan()));
        ui.setText("lbl_lv", _TEXT("等级： {1} 级", player.ulv));
        ui.setText("lbl_job", _TEXT("职业： {1}", ConfigData::getJobName(player.ujob)));
        ui.setText("lbl_vip", _TEXT("VIP等级： VIP{1}", player.vip));
        ui.setText("bmf_vip", fmt::format("V{}", player.vip));
        ui.setText("lbl_honor", _TEXT("声望： {1} ", model().inventory.getItemCount(ItemId::prestige)));
        // A rename value of 1 means that the free change is still to be had; the rename dialog
        // tests the same value.
        ui.setText("btn_rename", player.rename == 1 ? _TEXT("免费改名") : _TEXT("改名"));
        paintTitle(player.uCheng);
    }

    void paintTitle(int titleId) {
        // Three outcomes follow. An id outside 1 to 12 shows "无" in the plain colour; an id inside
        // the range but not in the table shows its number in the plain colour; a known title shows
        // its name in the colour of its type.
        const bool shown = titleId >= 1 && titleId <= lastShownTitle;
        const TitleRow* title = shown ? cfg().cfg_chenghao.find(titleId) : nullptr;
        const TitleLook look = titleLook(title ? title->type : 0);
        std::string name = title ? title->name : std::to_string(titleId);
        ui.setText("lbl_chenghao", shown ? name : _TEXT("无")).setColor(title ? look.nameColor : plainColor);
        ui.setVisible("img_chenghao", !look.badge.empty());
        // The picture is set only when the look names one; otherwise the image has just been
        // hidden and keeps its old picture unseen.
        if (!look.badge.empty())
            ui.image("img_chenghao").setPicture(look.badge);
    }

    void showServerLevel(Whole level, double experience, double drops) {
        ui.setText("lbl_serverlv", _TEXT("服务器等级:{1}", level));
        Node& line = ui["pnl_server"];
        // The line is emptied first, since the dialog can be shown repeatedly and an earlier
        // reply's text would otherwise remain beside the new one.
        line.removeAllChildren();
        UICommon::createRichText(line, serverLine(experience, drops));
    }

    void chooseTitle() {
        // The profile stays open until the titles have come, then gives way to the dialog that
        // receives them.
        ask(command::GetAllChenghao{}, [this](const command::GetAllChenghao::Reply& reply) {
            close();
            dialogs().showDialog(route::ChengHaoManage{reply.payload});
        });
    }

    void rename() {
        // The rename dialog calls this with the new name once the change has succeeded. The button
        // loses its offer of a free change here because the profile isn't painted again for it.
        dialogs().showDialog(route::PlayerRename{user().uname, guard([this](const std::string& name) {
                                                     ui.setText("btn_rename", _TEXT("改名"));
                                                     ui.setText("lbl_name", name);
                                                 })});
    }
};

} // namespace

void addPlayerInfo(DialogManager& dialogs) {
    dialogs.add<PlayerInfo>();
}

} // namespace kestrel
