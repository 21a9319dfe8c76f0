// Another player's card: his figure on its mount, his worn pieces and attributes, and what the viewer may do
// with him: ask him as a friend, and by the opening, ignore him in chat, attack him, or manage him as a
// member.
#include "contracts/bag.h"
#include "contracts/battle.h"
#include "contracts/chat.h"
#include "contracts/club.h"
#include "contracts/social.h"
#include "features/social/Social.h"
#include "model/Appearance.h"
#include "model/PlayerDetail.h"
#include "model/User.h"
#include "model/battle/RoleAnimationConfig.h"
#include "ui/AttributePanel.h"
#include "ui/SlotPainters.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

using Mode = route::PvpDetail::Mode;

constexpr float figureScale = 0.6F;
constexpr double animationSwitchSeconds = 5;
// The title ids that the card shows; the own profile knows more.
constexpr int lastShownTitle = 9;

// What the two extra buttons do.
enum class Buttons { plain, closeOnly, kickOrAppoint, demoteOrHandOver, attack };

struct ClubAction {
    std::string command;
    int neededPost = 0;
    bool exactPost = false;
    std::string success;
    // Asked first, unless empty.
    std::string confirmTitle;
    std::string question;
};

ClubAction kick() {
    return {.command = "delMember",
            .neededPost = ClubPost::viceLeader,
            .success = _TEXT("踢出会员成功!"),
            .confirmTitle = _TEXT("踢出会员"),
            .question = _TEXT("确定要将此人踢出公会吗?")};
}

ClubAction appoint() {
    return {.command = "upMember",
            .neededPost = ClubPost::leader,
            .exactPost = true,
            .success = _TEXT("任命副会长成功!")};
}

ClubAction demote() {
    return {.command = "downMember",
            .neededPost = ClubPost::leader,
            .exactPost = true,
            .success = _TEXT("解除副会长成功!")};
}

ClubAction handOver() {
    return {.command = "changeClub",
            .neededPost = ClubPost::leader,
            .exactPost = true,
            .success = _TEXT("转让公会成功"),
            .confirmTitle = _TEXT("转让公会"),
            .question = _TEXT("确定要将公会转让给此人吗?")};
}

class PvpDetail final : public Dialog<route::PvpDetail> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/pvp-detail.json");
        for (const int slot : WearSlot::all)
            onClick(slotWidget(slot), [this, slot] { openPiece(slot); });
        onClick("btn_friend", [this] { askFriend(); });
        onClick("btn_ignore", [this] { firstButtonClicked(); });
        onClick("btn_give", [this] { secondButtonClicked(); });
    }

    void wireFrame() override {
        onClick("btn_close", [this] { closeCard(); });
    }

    void onShow(const Route& route) override {
        ++opening_;
        uid_ = route.uid;
        onAttack_ = route.onAttack;
        shown_.reset();
        placeButtons(route);
        if (route.mode == Mode::club || route.reply.present())
            return fill(route.reply);
        // The previous player stays out of sight until this one's record has come.
        root().setVisible(false);
        // A record that comes after a newer opening is not this card's any more.
        const int opening = opening_;
        sendCommandAlert("getPvpDetail", {uid_},
                         [this, opening](const Value& reply) {
                             if (opening == opening_)
                                 fill(reply);
                         },
                         {.onFailure = [this, opening] {
                             if (opening == opening_)
                                 closeCard();
                         }});
    }

    // Filling

    void fill(const Value& reply) {
        PlayerDetailRecord player = PlayerDetailRecord::from(reply);
        if (!player.succeeded) {
            toast(player.message);
            return closeCard();
        }
        shown_ = std::move(player);
        root().setVisible(true);
        paint();
    }

    void paint() {
        const PlayerDetailRecord& player = *shown_;
        ui.image("img_job").setPicture(getUserImg(player.ujob, player.sex));
        paintSlots();
        buildFigure();
        UICommon::showPanelProps(ui, panelOf(game.cfg, player));
        ui.setText("lbl_power", _TEXT("战力：{1}", player.zhanli));
        ui.setText("lbl_name", fmt::format("Lv.{} {}", player.ulv, player.uname));
        ui.setText("lbl_club", player.cname);
        paintTitle(player.nowchid);
    }

    void paintSlots() {
        for (const int slot : WearSlot::all) {
            const auto worn = shown_->slots.find(slot);
            UICommon::setEquipImg(game.cfg, slotWidget(slot),
                                  worn == shown_->slots.end() ? nullptr : &worn->second, {.hideHint = true});
        }
    }

    void paintTitle(int titleId) {
        const TitleRow* title =
            titleId >= 1 && titleId <= lastShownTitle ? game.cfg.cfg_chenghao.find(titleId) : nullptr;
        const TitleLook look = titleLook(title ? title->type : 0);
        ui.setText("lbl_chenghao", title ? title->name : "").setColor(look.nameColor);
        ui.setVisible("lbl_chenghao", title != nullptr);
        ui.setVisible("img_chenghao", title && !look.badge.empty());
        if (title && !look.badge.empty())
            ui.image("img_chenghao").setPicture(look.badge);
    }

    // The figure, which switches between idling and attacking while the card is open.

    void buildFigure() {
        Node& panel = ui["pnl_backS"];
        panel.removeAllChildren();
        figure_.reset();
        switchTimer_.stop();
        const PlayerDetailRecord& player = *shown_;
        if (!JobId::isValid(player.ujob))
            return;
        constexpr float wingedDrop = 15;
        const int horse = std::clamp(player.horse, 0, RoleAnimationConfig::mountCount);
        figure_ = game.contract<BattleContract>().createHeroPreview({player.ujob, player.sex, horse});
        panel.addChild(figure_, 0)
            .setScale(figureScale)
            .setPosition({panel.width() / 2, RoleAnimationConfig::hasWings(horse) ? -wingedDrop : 0});
        attacking_ = false;
        switchTimer_.every(animationSwitchSeconds, guard([this] { switchAnimation(); }));
    }

    void switchAnimation() {
        if (!isShown() || !figure_)
            return switchTimer_.stop();
        attacking_ = !attacking_;
        if (attacking_)
            figure_->showAttackAnimation2();
        else
            figure_->showIdleAnimation();
    }

    void closeCard() {
        switchTimer_.stop();
        root().setVisible(true);
        close();
    }

    // Buttons

    void placeButtons(const Route& route) {
        ui.setVisible("btn_give", false);
        ui.setText("btn_ignore", _TEXT("屏蔽聊天"));
        buttons_ = buttonsFor(route);
        switch (buttons_) {
        case Buttons::plain: {
            const ChatContract* chat = game.contracts.find<ChatContract>();
            ui.setVisible("btn_ignore",
                          route.mode == Mode::chat && !(chat && chat->isInIgnoreList(route.uid)));
            break;
        }
        case Buttons::closeOnly:
            ui.setVisible("btn_ignore", true);
            ui.setText("btn_ignore", _TEXT("关闭"));
            break;
        case Buttons::kickOrAppoint:
            showBoth(_TEXT("踢出公会"), _TEXT("任命副会长"));
            break;
        case Buttons::demoteOrHandOver:
            showBoth(_TEXT("解除副会长"), _TEXT("转让公会"));
            break;
        case Buttons::attack:
            ui.setVisible("btn_ignore", true);
            ui.setText("btn_ignore", _TEXT("攻击"));
            break;
        }
    }

    Buttons buttonsFor(const Route& route) const {
        if (route.mode == Mode::cvcSteal)
            return Buttons::attack;
        if (route.mode != Mode::club)
            return Buttons::plain;
        switch (memberActions(route.member["state"].integer(), myPost())) {
        case MemberActions::kickOrAppoint:
            return Buttons::kickOrAppoint;
        case MemberActions::demoteOrHandOver:
            return Buttons::demoteOrHandOver;
        case MemberActions::none:
            break;
        }
        return Buttons::closeOnly;
    }

    void showBoth(const std::string& first, const std::string& second) {
        ui.setVisible("btn_ignore", true);
        ui.setText("btn_ignore", first);
        ui.setVisible("btn_give", true);
        ui.setText("btn_give", second);
    }

    void firstButtonClicked() {
        switch (buttons_) {
        case Buttons::plain:
            return ignoreInChat();
        case Buttons::closeOnly:
            return closeCard();
        case Buttons::kickOrAppoint:
            return act(kick());
        case Buttons::demoteOrHandOver:
            return act(demote());
        case Buttons::attack:
            return attack();
        }
    }

    void secondButtonClicked() {
        if (buttons_ == Buttons::kickOrAppoint)
            act(appoint());
        else if (buttons_ == Buttons::demoteOrHandOver)
            act(handOver());
    }

    void askFriend() {
        request("reqFriend", {uid_}, [this](const Value&) { toast(_TEXT("申请好友成功")); });
    }

    void ignoreInChat() {
        ChatContract* chat = game.contracts.find<ChatContract>();
        if (!chat || !shown_)
            return;
        chat->addToIgnoreList(shown_->uid);
        toast(_TEXT("屏蔽成功!本次登录将屏蔽该玩家的发言"));
        ui.setVisible("btn_ignore", false);
    }

    void attack() {
        const std::function<void()> onAttack = onAttack_;
        closeCard();
        if (onAttack)
            onAttack();
    }

    void openPiece(int slot) {
        if (!shown_ || !shown_->slots.contains(slot) || !game.cfg.cfg_equip.find(shown_->slots.at(slot).ceid))
            return;
        game.dialogs.showSubDialog(
            this, route::EquipDetail{.equip = shown_->slots.at(slot), .pvpEquipTable = shown_->slots});
    }

    // Club members

    int myPost() const {
        const ClubContract* club = game.contracts.find<ClubContract>();
        return club ? club->myPost() : 0;
    }

    void act(const ClubAction& action) {
        const int post = myPost();
        if (action.exactPost ? post != action.neededPost : post < action.neededPost)
            return toast(action.exactPost ? _TEXT("只有会长可以进行此操作")
                                          : _TEXT("只有会长和副会长可以进行此操作"));
        if (action.confirmTitle.empty())
            return send(action);
        confirm(action.confirmTitle, action.question, [this, action] { send(action); });
    }

    void send(const ClubAction& action) {
        ClubContract* club = game.contracts.find<ClubContract>();
        if (!club)
            return;
        request(action.command, {uid_, club->myClubId()}, [this, success = action.success](const Value&) {
            toast(success);
            if (ClubContract* membership = game.contracts.find<ClubContract>())
                membership->reloadInfo(guard([this] { closeAfterClubAction(); }));
        });
    }

    void closeAfterClubAction() {
        ClubContract* club = game.contracts.find<ClubContract>();
        if (!club)
            return;
        request("getClubMember", {club->myClubId()}, [this](const Value& reply) {
            closeCard();
            if (ClubContract* membership = game.contracts.find<ClubContract>())
                membership->showMembers(reply[2]);
        });
    }

    Image& slotWidget(int slot) const { return ui.image("equip_" + std::to_string(slot)); }

    int opening_ = 0;
    Whole uid_ = 0;
    std::function<void()> onAttack_;
    Buttons buttons_ = Buttons::plain;
    std::optional<PlayerDetailRecord> shown_;
    std::shared_ptr<HeroPreview> figure_;
    bool attacking_ = false;
    TimerSlot switchTimer_{game.scheduler};
};

} // namespace

void addPvpDetail(Game& game) {
    game.dialogs.add<PvpDetail>();
}

} // namespace kestrel
