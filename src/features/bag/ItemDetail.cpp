// The card of one item: to read, to use or to buy.
#include "contracts/GameUI.h"
#include "contracts/equipment.h"
#include "contracts/forge.h"
#include "contracts/medals.h"
#include "contracts/mercenary.h"
#include "contracts/mount.h"
#include "contracts/shell.h"
#include "contracts/skills.h"
#include "features/bag/Bag.h"
#include "features/bag/Commands.h"
#include "features/bag/Purchases.h"
#include "model/BagRules.h"
#include "model/Descriptions.h"
#include "model/Model.h"
#include "ui/SlotPainters.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The shortage text in offerUse spells this number out, as the ore text does for orePerGem, so a
// new value here needs a new text there.
constexpr int fragmentsPerMedal = 20;
constexpr int orePerGem = 60;

// One layout holds the buttons for every kind of item. onShow hides them all and then reveals what
// suits the route: the uses of an owned item, or the buy button for goods on sale. The buttons'
// actions run later and read shown_ or the inventory as they stand at the tap.
class ItemDetail final : public Dialog<route::ItemDetail> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/item-detail.json");
        onTapBeside([this] { close(); });
        // upgradeGem tests this same level again at the tap, so the padlock and the refusal have
        // to keep using one row.
        lockBelowLevel(ui["btn_gem"], ConfigData::cfg_playlv.gem, Padlock::onTopEdge);
    }

    void onShow(const Route& route) override {
        // Comes first, since paintPicture and isOnSale read shown_ and would otherwise describe
        // the item shown before.
        shown_ = route;
        paintPicture();
        ui.setText("lbl_name", cfg().getItemName(route.itemid));
        // An item without a row gets an empty description.
        const ItemRow* row = cfg().cfg_item.find(route.itemid);
        ui.richText("pnl_info").setRuns(plainMessage(row ? row->desc : ""));

        ui.setVisible("pnl_actions", route.showBtn || isOnSale());
        // offer only ever reveals buttons, so one left from an earlier item would stay beside the
        // new ones. showBtn then wins over an offer: a route with both gets the use buttons and no
        // buy button.
        for (const NodePtr& button : ui["pnl_actions"].children())
            button->setVisible(false);
        if (route.showBtn)
            offerUse(route.itemid);
        else if (isOnSale())
            offer("btn_buy", [this] { buyGoods(); });
    }

    Inventory& inventory() const { return model().inventory; }
    bool isOnSale() const { return !std::holds_alternative<std::monostate>(shown_.offer); }

    // Goods on sale show the count in the offer, other items the count owned. The replies that use
    // up items call this again to bring that number up to date.
    void paintPicture() const {
        UICommon::setItemImg(cfg(), ui.image("item_img"), shown_.itemid,
                             isOnSale() ? shown_.count : inventory().getItemCount(shown_.itemid),
                             {.showName = false});
    }

    void offer(std::string_view button, Callback action, std::string_view sound = defaultClickSound) {
        onClick(ui.setVisible(button, true), std::move(action), sound);
    }

    void offerUse(int itemid) {
        // Gems are known by their table and not by a listed id, so they are sorted out before the
        // switch. An id that neither knows gets just a close button.
        if (cfg().cfg_gem.contains(itemid))
            return offer("btn_gem", [this, itemid] { upgradeGem(itemid); });
        switch (itemid) {
        case ItemId::smallGemBag:
        case ItemId::largeGemBag:
            offer(
                "btn_one", [this, itemid] { openGemBags(itemid, 1); }, "coin");
            // Opens the whole stack, whatever its size: with 7 bags it asks for 7, with 23 for 23.
            // The count is read at the tap, so bags opened one by one meanwhile are not counted
            // again.
            return offer(
                "btn_ten", [this, itemid] { openGemBags(itemid, inventory().getItemCount(itemid)); }, "coin");
        case ItemId::artifactFragment:
            return offer(
                "btn_build", [this] { composeArtifact(); }, "consolidate");
        case ItemId::bossTicket:
            return offer("btn_use", [this] { useBossTicket(); });
        case ItemId::blessingOil:
        case ItemId::strengtheningStone:
            return offer("btn_use", [this] { goToEquipment(); });
        case ItemId::medalFragment:
            return offerCompound(route::PetHecheng{}, fragmentsPerMedal, _TEXT("勋章碎片不足20，无法合成"));
        case ItemId::ore:
            return offerCompound(route::MiningCompound{}, orePerGem, _TEXT("矿石60个，无法合成"));
        case ItemId::mountStone:
            return offer("btn_use", [this] { advanceMount(); });
        case ItemId::skillBook:
            return offer("btn_use", [this] { showSkills(); });
        case ItemId::medalToken:
            return offer("btn_use", [this] { prayForMedals(); });
        default:
            return offer("btn_close1", [this] { close(); });
        }
    }

    // The stock is tested at the tap and not when the card opens. With 19 medal fragments the
    // shortage is toasted, with 20 the next dialog opens; nothing is deducted here.
    template <class Next>
    void offerCompound(Next route, int needed, const std::string& shortage) {
        // All are captured by value because the action outlives this call, and with it the string
        // that shortage refers to.
        offer("btn_build", [this, route, needed, shortage] {
            if (inventory().getItemCount(shown_.itemid) < needed)
                return toast(shortage);
            dialogs().showDialog(route);
        });
    }

    void upgradeGem(int gem) {
        if (!isUnlocked(ConfigData::cfg_playlv.gem, "人物等级{1}级开放宝石升级"))
            return;
        close();
        dialogs().showDialog(route::GemUp{gem});
    }

    // Each gem in the reply gets its own toast, 0.1 seconds after the one before. The bag's id is
    // captured, so the reply asks after the bag that was opened.
    void openGemBags(int bag, Whole count) {
        ask(command::OpenGem{bag, count}, [this, bag](const command::OpenGem::Reply& opened) {
            constexpr double secondsApart = 0.1;
            std::vector<MessageManager::Message> toasts;
            for (const int gem : opened.gems)
                toasts.push_back({_TEXT("获得{1}一个", cfg().getItemName(gem))});
            messages().showMessageDelay(toasts, secondsApart);
            paintPicture();
            // With the last bag gone the card would offer to open nothing.
            if (inventory().getItemCount(bag) == 0)
                close();
        });
    }

    // The card closes on either answer: a refusal then shows the server's message in an alert, a
    // success leads on to the new equipment's own card.
    void composeArtifact() {
        const auto refused = [this](const Value& payload) {
            close();
            alerts().ok(_TEXT("提 示"), plainMessage(payload.message()));
        };
        ask(command::ComposeArtifact{},
            [this](const command::ComposeArtifact::Reply& made) {
                close();
                toast(_TEXT("获得新装备：") + getEquipName(cfg(), made.artifact), UICommon::Red);
                dialogs().showDialog(route::EquipDetail{.equip = made.artifact});
            },
            {.onRefused = refused});
    }

    // Nothing is read from the reply, so the counter is raised here by the one ticket spent.
    void useBossTicket() {
        ask(command::UseBossTicket{}, [this](const Done&) {
            ++user().pvb;
            toast(_TEXT("使用成功"));
            paintPicture();
        });
    }

    void goToEquipment() {
        close();
        screens().switchTo(route::EquipUI{});
        // There may be no main bar, in which case there is no icon to remove.
        if (MainBtn* bar = contract<GameUI>().mainBtn())
            bar->removeGuideIcon("role");
    }

    void advanceMount() {
        if (!model().hero.mountRow())
            return toast(_TEXT("人物等级5级开启坐骑"));
        dialogs().showDialog(route::PetUpgrade{});
    }

    // The payload goes into the hero first, because the skill to show is read back from there. If
    // applyGetSkill returns false, no dialog opens.
    void showSkills() {
        ask(command::GetSkill{}, [this](const command::GetSkill::Reply& learned) {
            if (model().hero.applyGetSkill(learned.payload))
                dialogs().showDialog(route::SkillNew{model().hero.optionSkill()});
        });
    }

    // PartnerGetPet takes the seconds to the next free prayer in its route, so they are fetched
    // before it can be shown.
    void prayForMedals() {
        ask(command::GetPetHTime{}, [this](const command::GetPetHTime::Reply& wait) {
            dialogs().showDialog(route::PartnerGetPet{wait.secondsToFree});
        });
    }

    // A shop offer brings its own way to buy, the other two go through Purchases. The last branch
    // takes the offer to be a ClubOffer and std::get throws on anything else, so this may be bound
    // only while isOnSale is true, as onShow does. A new kind of offer needs its own branch.
    void buyGoods() {
        if (const auto* shop = std::get_if<ShopOffer>(&shown_.offer))
            shop->buy();
        else if (const auto* honour = std::get_if<HonourOffer>(&shown_.offer))
            buy(game, *honour);
        else
            buy(game, std::get<ClubOffer>(shown_.offer), shown_.itemid);
        close();
    }

    Route shown_;
};

} // namespace

void addItemDetail(DialogManager& dialogs) {
    dialogs.add<ItemDetail>();
}

} // namespace kestrel
