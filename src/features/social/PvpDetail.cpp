// Another player's card: his figure on its mount, his worn pieces and attributes, and what the viewer may do
// with him: ask him as a friend, and by the opening, ignore him in chat, attack him, or manage him as a
// member.
#include "contracts/bag.h"
#include "contracts/chat.h"
#include "contracts/club.h"
#include "contracts/social.h"
#include "features/social/CardFigure.h"
#include "features/social/Commands.h"
#include "features/social/Social.h"
#include "model/Appearance.h"
#include "model/PlayerDetail.h"
#include "model/User.h"
#include "ui/AttributePanel.h"
#include "ui/ClubMemberCard.h"
#include "ui/PlayerRows.h"
#include "ui/SlotPainters.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

using Mode = route::PvpDetail::Mode;

// The title ids that the card shows; the own profile knows more.
constexpr int lastShownTitle = 9;

// What the two extra buttons do.
enum class Buttons { plain, closeOnly, kickOrAppoint, demoteOrHandOver, attack };

// One card serves every opening: onShow resets it for the next player, buttons_ records what the
// two extra buttons mean this time, and shown_ stays empty until a record has been accepted. The
// handlers are wired once and consult these fields at the click.
class PvpDetail final : public ClubMemberCard<Dialog<route::PvpDetail>> {
    using ClubMemberCard::ClubMemberCard;

    void create() override {
        loadLayout("res/ui/pvp-detail.json");
        for (const int slot : WearSlot::all)
            onClick(slotWidget(slot), [this, slot] { openPiece(slot); });
        onClick("btn_friend", [this] { askFriend(); });
        onClick("btn_ignore", [this] { firstButtonClicked(); });
        onClick("btn_give", [this] { secondButtonClicked(); });
    }

    void wireFrame() override {
        // The frame's close button goes through closeCard too, so that the figure is stopped on
        // this way out as well.
        onClick("btn_close", [this] { closeCard(); });
    }

    void onShow(const Route& route) override {
        // Numbers the openings so that late replies can be told apart. If the card opens for one
        // player as 1 and for another as 2 before the first reply, that reply carries 1, differs
        // from 2 and is dropped.
        ++opening_;
        uid_ = route.uid;
        onAttack_ = route.onAttack;
        // Without the old record, clicks on the pieces and on the chat button do nothing while the
        // new one is awaited.
        shown_.reset();
        // The buttons depend on the route and the viewer alone, so they can be placed before the
        // record is there.
        placeButtons(route);
        // A club opening never asks the server here, and neither does any other opening that
        // brings a reply.
        if (route.mode == Mode::club || route.reply.present())
            return fill(route.reply);
        // The previous player stays out of sight until this one's record has come.
        root().setVisible(false);
        // A record that comes after a newer opening is not this card's any more.
        const int opening = opening_;
        ask(command::GetPvpDetail{uid_},
            [this, opening](const command::GetPvpDetail::Reply& reply) {
                if (opening == opening_)
                    show(reply.player);
            },
            {.onFailure = [this, opening] {
                // A failed request has to close the card, which would otherwise stay open but
                // invisible.
                if (opening == opening_)
                    closeCard();
            }});
    }

    // Filling

    // The record that the opener has asked for.
    void fill(const Value& reply) {
        // The ready reply is read by the command's own reader, so both ways lead to the same kind
        // of record and the same checks in show.
        show(command::GetPvpDetail::read(ReplyReader(command::GetPvpDetail::name, reply)).player);
    }

    void show(PlayerDetailRecord player) {
        // An answer can arrive and still report failure; its message is shown and the card closes
        // with shown_ still empty.
        if (!player.succeeded) {
            toast(player.message);
            return closeCard();
        }
        shown_ = std::move(player);
        root().setVisible(true);
        paint();
    }

    void paint() {
        // Relies on show having filled shown_ just before; the reference points into it.
        const PlayerDetailRecord& player = *shown_;
        ui.image("img_job").setPicture(getUserImg(player.ujob, player.sex));
        paintSlots();
        figure_.build(ui["pnl_backS"], player);
        UICommon::showPanelProps(ui, panelOf(cfg(), player));
        ui.setText("lbl_power", _TEXT("战力：{1}", player.zhanli));
        ui.setText("lbl_name", levelAndName(player.ulv, player.uname));
        ui.setText("lbl_club", player.cname);
        paintTitle(player.nowchid);
    }

    void paintSlots() {
        for (const int slot : WearSlot::all) {
            const auto worn = shown_->slots.find(slot);
            // A slot without a piece is painted too, with null, so that nothing of the previous
            // player's equipment remains in it.
            UICommon::setEquipImg(cfg(), slotWidget(slot),
                                  worn == shown_->slots.end() ? nullptr : &worn->second, {.hideHint = true});
        }
    }

    void paintTitle(int titleId) {
        // An id outside 1 to 9, or one that the table lacks, leaves no title, and both the label
        // and the badge are hidden. Title 10 is thus absent here although the profile shows it.
        const TitleRow* title =
            titleId >= 1 && titleId <= lastShownTitle ? cfg().cfg_chenghao.find(titleId) : nullptr;
        const TitleLook look = titleLook(title ? title->type : 0);
        ui.setText("lbl_chenghao", title ? title->name : "").setColor(look.nameColor);
        ui.setVisible("lbl_chenghao", title != nullptr);
        ui.setVisible("img_chenghao", title && !look.badge.empty());
        if (title && !look.badge.empty())
            ui.image("img_chenghao").setPicture(look.badge);
    }

    void closeCard() override {
        figure_.stop();
        // Undoes the hiding in onShow for a card that closes before its record was shown.
        root().setVisible(true);
        close();
    }

    // Buttons

    void placeButtons(const Route& route) {
        // Both buttons start from a known state, since an earlier opening may have left the second
        // one visible and the first with another caption.
        ui.setVisible("btn_give", false);
        ui.setText("btn_ignore", _TEXT("屏蔽聊天"));
        buttons_ = buttonsFor(route);
        switch (buttons_) {
        case Buttons::plain: {
            const ChatContract* chat = contracts().find<ChatContract>();
            // Offered only from the chat, and only for a player not yet ignored. The chat contract
            // may be missing, in which case he counts as not ignored.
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

    // An attack opening comes first, and other openings outside the club are plain. Within the
    // club the choice rests on the member's state and the viewer's own post; where these allow no
    // action, the first button merely closes the card.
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

    // What the click does follows buttons_, never the caption, so a new kind of button needs a
    // case both here and in placeButtons.
    void firstButtonClicked() {
        switch (buttons_) {
        case Buttons::plain:
            return ignoreInChat();
        case Buttons::closeOnly:
            return closeCard();
        case Buttons::kickOrAppoint:
            return actOnMember(kick(), uid_);
        case Buttons::demoteOrHandOver:
            return actOnMember(demote(), uid_);
        case Buttons::attack:
            return attack();
        }
    }

    void secondButtonClicked() {
        // In the other cases btn_give is hidden, so there is nothing to do for them.
        if (buttons_ == Buttons::kickOrAppoint)
            actOnMember(appoint(), uid_);
        else if (buttons_ == Buttons::demoteOrHandOver)
            actOnMember(handOver(), uid_);
    }

    void askFriend() {
        ask(command::ReqFriend{uid_}, [this](const Done&) { toast(_TEXT("申请好友成功")); });
    }

    void ignoreInChat() {
        ChatContract* chat = contracts().find<ChatContract>();
        if (!chat || !shown_)
            return;
        chat->addToIgnoreList(shown_->uid);
        toast(_TEXT("屏蔽成功!本次登录将屏蔽该玩家的发言"));
        // Hidden at once; a later opening from the chat finds him in the ignore list and hides it
        // as well.
        ui.setVisible("btn_ignore", false);
    }

    void attack() {
        // The callback is copied before the card closes, so that calling it afterwards doesn't
        // depend on the card's own field. The attack starts only once the card is closed.
        const std::function<void()> onAttack = onAttack_;
        closeCard();
        if (onAttack)
            onAttack();
    }

    void openPiece(int slot) {
        // Nothing opens before a record has come, for an empty slot, or for a piece whose ceid the
        // equipment table doesn't have. The order matters, as each test relies on the one before
        // it.
        if (!shown_ || !shown_->slots.contains(slot) || !cfg().cfg_equip.find(shown_->slots.at(slot).ceid))
            return;
        dialogs().showSubDialog(
            this, route::EquipDetail{.equip = shown_->slots.at(slot), .pvpEquipTable = shown_->slots});
    }

    // The layout must hold an image named this way for every slot in WearSlot::all, for instance
    // "equip_3" for slot 3.
    Image& slotWidget(int slot) const { return ui.image("equip_" + std::to_string(slot)); }

    int opening_ = 0;
    Whole uid_ = 0;
    std::function<void()> onAttack_;
    Buttons buttons_ = Buttons::plain;
    std::optional<PlayerDetailRecord> shown_;
    CardFigure figure_{game, [this] { return isShown(); }};
};

} // namespace

void addPvpDetail(DialogManager& dialogs) {
    dialogs.add<PvpDetail>();
}

} // namespace kestrel
