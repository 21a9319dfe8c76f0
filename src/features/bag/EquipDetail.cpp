// The card of one piece, where selling, locking, re-rolling and the ways to improve it start.
#include "contracts/bag.h"
#include "contracts/chat.h"
#include "contracts/forge.h"
#include "features/bag/Bag.h"
#include "features/bag/Commands.h"
#include "features/bag/PieceLook.h"
#include "model/BagRules.h"
#include "model/Descriptions.h"
#include "model/Model.h"
#include "ui/Details.h"
#include "ui/Reroll.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Shows one piece, either the player's own or one from another player's equipment, and starts what
// can be done with an own one. onShow() keeps the route, sets the buttons, paints the look and
// then fits the card to its description. The handlers ask equip() for the piece when they are
// pressed, so they act on its present state. Selling and locking change the inventory only once
// the reply is there.
constexpr int firstLockableLevel = 20;
constexpr int firstImprovableLevel = 10;

class EquipDetail final : public Dialog<route::EquipDetail> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/equip_detail.json");
        onClick("btn_share", [this] { share(); });
        onClick("btn_change", [this] { change(); });
        // The usual click sound is off because sell() plays its own, and only when the sale goes
        // ahead.
        onClick(
            "btn_sell", [this] { sell(); }, noClickSound);
        onClick("btn_lock", [this] { toggleLock(); });
        onClick("btn_xilian", [this] { Xilian(); });
        onClick("btn_up", [this] { leaveFor(route::EquipQianghua{equip().eid}); });
        onClick("btn_sq_up", [this] { leaveFor(route::EquipTunshi{equip().eid}); });
        onClick("btn_sq_pass", [this] { leaveFor(route::EquipChuancheng{equip().eid}); });
        // The layout keeps this button hidden.
        onClick("btn_wish", [this] { leaveFor(route::WishSystem{equip().eid}); });
    }

    void onShow(const Route& route) override {
        shown_ = route;
        ui.setVisible("pnl_own", isOwn());
        ui.setVisible("pnl_actions", isOwn());
        if (isOwn())
            showButtons();
        paint();
        // describe() has to run first: it writes the text that OnPropSize() may measure line by
        // line.
        OnPropSize(describe());
    }

    // The equipment table of another player comes along only with that player's piece, so its
    // absence marks an own one.
    bool isOwn() const { return !shown_.pvpEquipTable; }

    // An own piece is read from the inventory, which every reply keeps true.
    const EquipRecord& equip() const {
        // If the inventory no longer has the piece, the copy in the route stands in, so there is
        // always something to draw. The result can refer into the inventory, so code that waits
        // for a reply keeps the id instead.
        const EquipRecord* owned = isOwn() ? user().findEquip(shown_.equip.eid) : nullptr;
        return owned ? *owned : shown_.equip;
    }

    void showButtons() const {
        const EquipRecord& piece = equip();
        UICommon::setGuidIcon(ui["btn_change"], shown_.isNew);
        ui.setVisible("btn_change", piece.isEquiped());
        ui.setVisible("btn_sell", !piece.isEquiped());
        ui.setVisible("btn_lock", shownEquipLevel(piece.lv) >= firstLockableLevel);
        ui.setVisible("btn_up", piece.lv > firstImprovableLevel);
        ui.setVisible("btn_xilian", piece.star > Quality::white && piece.lv >= firstImprovableLevel);
        ui.setVisible("pnl_artifact", piece.isAdvEquip());
        ui.setVisible("img_free", isRerolledFree(piece));
    }

    void paint() const {
        const EquipRecord& piece = equip();
        paintPiece(cfg(), ui, piece);
        ui.setText("lbl_lock", piece.islock ? _TEXT("解除锁定") : _TEXT("装备锁定"));
        ui.button("btn_lock")
            .setFace(piece.islock ? "res/ui/button/btn_102.png" : "res/ui/button/btn_104.png");
    }

    Size describe() const {
        const EquipRecord& piece = equip();
        UICommon::EquipDetailOptions options{.showGems = true};
        if (!isOwn()) {
            // For another player's piece, both the lowest upgrade level and the suit counts come
            // from that player's table, not from the user's equipment. Three worn pieces with
            // ismain 2 add 3 to the entry for 2.
            options.minUpLv = getEquipMinUpLvPvp(*shown_.pvpEquipTable);
            for (const auto& [slot, worn] : *shown_.pvpEquipTable)
                if (worn.isSuit())
                    ++options.ismainNum[worn.ismain];
        } else if (piece.isEquiped() && !piece.isEquipedByPartner()) {
            // The hero's level applies only to what the hero wears; unworn pieces and those of the
            // partner keep the default.
            options.minUpLv = user().getEquipMinUpLv();
        }
        Node& panel = ui["pnl_equip_props"];
        const Size size = UICommon::showEquipDetails(user(), panel, piece, options);
        panel.setHeight(size.height);
        return size;
    }

    // The card is as high as its description; the very longest scroll, and open on whole lines.
    void OnPropSize(Size description) const {
        constexpr float leastHeight = 272;
        constexpr float mostHeight = 560;
        // A description 200 high gives 272 and one of 400 stays 400. One of 700 is cut to the
        // whole lines that fit into 560, and the rest is reached by scrolling.
        const float height = description.height > mostHeight
                                 ? ui.richText("pnl_equip_props/txt_details").wholeLinesWithin(mostHeight)
                                 : std::max(description.height, leastHeight);
        ui["scv_props"].setHeight(height);
        ui.scroll("scv_props").scrollToStart();
    }

    // Each caller builds the next route from the id before this runs, so closing the card first
    // takes nothing from it.
    template <class Next>
    void leaveFor(const Next& route) {
        close();
        dialogs().showDialog(route);
    }

    void share() {
        const EquipRecord& piece = equip();
        // The link is stored before the chat window is switched to, so that it is there when the
        // chat opens.
        model().hero.chatLink = {piece.eid, "[" + getEquipName(cfg(), piece) + "]", piece.star};
        contract<ChatContract>().isChatFirst = true;
        close();
        contract<ChatContract>().switchWindow();
    }

    void change() {
        close();
        // A local copy, because the handler may open this card again and so replace shown_ while
        // it is still running. The route may also bring no handler.
        if (const Callback handler = shown_.doSetEquipCallback)
            handler();
    }

    void sell() {
        // Closed before the lock is checked, so a locked piece also ends with the card gone and
        // just the message left. equip() still works afterwards, since shown_ is kept.
        close();
        if (equip().islock)
            return toast(_TEXT("装备已锁定，请解锁再出售"));
        sound().playEffect("coin");
        // The id is fixed now and used for both the command and the reply, by which time the piece
        // may no longer be found.
        const auto send = [this, eid = equip().eid] {
            ask(command::SellEquip{eid}, [this, eid](const command::SaleReply& sale) {
                model().inventory.doSellEquip(eid, sale.payload);
            });
        };
        // Orange and above ask for confirmation; lower qualities are sold at once.
        if (equip().star >= Quality::orange)
            confirm(_TEXT("卖出装备"), _TEXT("确定卖出橙装吗？"), send);
        else
            send();
    }

    void toggleLock() {
        const Whole eid = equip().eid;
        // The wanted state is settled before asking. The value sent is also the value stored,
        // whatever happens to the piece while the reply is on its way.
        const bool locked = !equip().islock;
        ask(command::LockEquip{eid, locked}, [this, eid, locked](const Done&) {
            model().inventory.setLocked(eid, locked);
            // Only the lock's look has changed, so the description is not built again.
            paint();
        });
    }

    // Re-rolls the secondary attributes.
    void Xilian() {
        // Only the description is written again. OnPropSize() is not called, so the card is not
        // scrolled back to its start.
        rerollEquip(game, equip().eid, guard([this] { describe(); }));
    }

    Route shown_;
};

} // namespace

void addEquipDetail(DialogManager& dialogs) {
    dialogs.add<EquipDetail>();
}

} // namespace kestrel
