// Forges the orange piece or the artifact on offer from the three materials, and makes the player's own one.
#include "contracts/bag.h"
#include "contracts/forge.h"
#include "contracts/guide.h"
#include "engine/graphics/Assets.h"
#include "features/forge/Forge.h"
#include "features/forge/ForgingCommands.h"
#include "model/Appearance.h"
#include "model/Descriptions.h"
#include "model/EquipRules.h"
#include "model/ForgeRules.h"
#include "model/Model.h"
#include "ui/Charge.h"
#include "ui/SlotPainters.h"
#include "ui/Tabs.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

constexpr int materialsTab = 2; // the tabs count from 0: orange piece, artifact, materials

// What a tap on the main button does. refreshUI() chooses it together with the caption.
enum class MainAction { forge = 1, request = 2 };

// The same index k is used for the arrays of needOf(), so the order of forgingMaterials and that
// of the needs must agree. at() throws for an index beyond the last material.
int materialAt(std::size_t k) {
    return ItemId::forgingMaterials.at(k);
}

// An item without a row or a picture shows none.
void paintItemPicture(Image& picture, const ItemRow* item) {
    const std::string file = item ? fmt::format("res/item/{}.png", item->picindex) : "";
    // Without a row the file name is empty, and the test on item keeps it from being looked up.
    const bool shown = item && picture.assets().exists(file);
    picture.setVisible(shown);
    if (shown)
        picture.setPicture(file);
}

// Route and screen state are taken over in onShow(): the own material, the two others and the
// offers by kind. From then on tabs, replies and the request list all end in refreshUI(), which
// works out the selected tab afresh. Changes to points or offers are written back to the smelting
// screen, where the next showing finds them.
class ForgingDialog final : public Dialog<route::EquipRonglianDazao>, public EquipRonglianDazao {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/equip-ronglian-dazaonew.json");
        ui.list("cailiao_list").setRowTemplate(loadPart("res/ui/equip-ronglian-dazaonew-item.json"));
        // The index is ignored because refreshUI() asks the tabs themselves which one is selected.
        tabs_.wire(game, ui["tabs_forge"], {&ui["pnl_orange"], &ui["pnl_artifact"], &ui["pnl_materials"]},
                   [this](int) { refreshUI(); });
        onClick(
            "btn_DazaoAndRequest", [this] { doGetNewEquip(); }, noClickSound);
        // The caption is a label of its own, which the game reaches by name.
        ui.button("btn_DazaoAndRequest").title().setName("lbl_btnname");
        onClick("btn_reset", [this] { resetForge(); });
        onClick("btn_requestlist", [this] { openRequests(requestlist_[0]); });
        onClick("btn_changerecord", [this] { dialogs().showDialog(route::EquipRonglianChangeRecord{}); });
        onClick("equip1_img", [this] { showBrief(ForgeOffer::orange); });
        onClick("equip2_img", [this] { showBrief(ForgeOffer::artifact); });
        helpOnClick(HelpTopic::helpDaZao);
        onClick("btn_close", [this] { leave(); });
    }

    void onShow(const Route& route) override {
        const int own = forgeInfo().itemid;
        mymeterial_ = own;
        std::size_t other = 0;
        // Collects the materials other than the own one, in item order: with the second of three
        // as the own one, the list holds the first and the third. If the own material matches none
        // of them, the size check stops after two instead of running past the array.
        for (const int material : ItemId::forgingMaterials)
            if (material != own && other < requestlist_.size())
                requestlist_.at(other++) = material;
        if (const EquipRonglian* screen = smelting())
            for (const EquipRecord& piece : screen->dazaoequips)
                offers_[offerOf(piece)] = piece;
        tabs_.show(route.artifactTab ? 1 : 0);
        refreshUI();
    }

    void leave() {
        close();
        // The screen prints its points from its own forgeInfo, which making a material here has
        // changed.
        if (EquipRonglian* screen = screens().find<EquipRonglian>())
            screen->refreshFrogePoint();
    }

    // Also called from outside: the request list runs it on leaving when an exchange went through,
    // since the counts held may then differ.
    void refreshUI() override {
        ui.setText("lbl_ronglian", points());
        const bool onMaterials = tabs_.selected() == materialsTab;
        ui.setVisible("btn_reset", !onMaterials);
        ui.setVisible("btn_DazaoAndRequest", !onMaterials);
        ui.setVisible("btn_changerecord", onMaterials);
        if (onMaterials)
            return showMaterials();
        const std::optional<EquipRecord> piece = shownPiece();
        // Overrides the line for the other tabs above: with no offer of this kind there is nothing
        // to forge or to request.
        ui.setVisible("btn_DazaoAndRequest", piece.has_value());
        const bool lacking = piece && isLacking(*piece);
        // Remembered so that a tap does what the caption promised at the last painting, even if
        // the counts have moved since.
        action_ = lacking ? MainAction::request : MainAction::forge;
        ui.setText("btn_DazaoAndRequest/lbl_btnname", lacking ? _TEXT("一键请求") : _TEXT("打造"));
        if (tabs_.selected() == 0)
            showOrange(piece);
        else
            showArtifact(piece);
    }

    // The screen that holds the forge's state. The dialog is opened from it, but copes without it: it then
    // offers nothing and counts no points.
    EquipRonglian* smelting() const { return screens().find<EquipRonglian>(); }

    // Gives a copy, so changing it would not reach the screen. Code that spends points has to go
    // through smelting().
    ForgeInfo forgeInfo() const {
        const EquipRonglian* screen = smelting();
        return screen ? screen->forgeInfo.value_or(ForgeInfo{}) : ForgeInfo{};
    }

    Whole points() const { return forgeInfo().forgepoint; }
    Whole held(int material) const { return model().inventory.getItemCount(material); }

    // Any tab but the artifact's counts as orange, the materials tab included. The two buttons
    // that act on the shown offer are hidden there.
    ForgeOffer shownOffer() const {
        return tabs_.selected() == 1 ? ForgeOffer::artifact : ForgeOffer::orange;
    }

    std::optional<EquipRecord> shownPiece() const {
        const auto found = offers_.find(shownOffer());
        return found == offers_.end() ? std::nullopt : std::optional(found->second);
    }

    // The need depends on the kind of the offer and on the type of the piece.
    std::array<Whole, 3> needOf(const EquipRecord& piece) const {
        return forgingNeed(offerOf(piece), piece.etype);
    }

    // One short material is enough. If the need is 10, 0 and 5 and the player holds 12, 0 and 4,
    // the third falls short, as 4 < 5. Holding exactly the need suffices, and a need of 0 can't
    // fall short.
    bool isLacking(const EquipRecord& piece) const {
        const std::array<Whole, 3> need = needOf(piece);
        for (std::size_t k = 0; k < need.size(); ++k)
            if (held(materialAt(k)) < need.at(k))
                return true;
        return false;
    }

    // The slot is marked when the piece would improve the hero.
    void paintPiece(const std::string& slotName, const std::string& markName,
                    const std::optional<EquipRecord>& piece) {
        Image& slot = ui.image(slotName);
        UICommon::setEquipImg(cfg(), slot, piece ? &*piece : nullptr);
        // Without a piece the type passed is 0, but the result then goes unused: the line below
        // tests the piece first.
        const EquipRecord* worn = model().marks.worn(heroWearer, piece ? piece->etype : 0);
        const bool better = piece && piece->isJobFit(user().ujob) && equipCompare(cfg(), &*piece, worn);
        // Called with false as well, so that a mark made for the former offer does not stay on the
        // slot.
        UICommon::setGuidIcon(slot, better);
        if (better)
            UICommon::showGuidIcon(slot).setName(markName);
    }

    void paintMaterial(int row, int material, Whole need, bool redWhenNone) {
        const ItemRow* item = cfg().cfg_item.find(material);
        // The widget's name depends on the selected tab: row 1 is cailiao1_item for the orange
        // piece and cailiao2_1_item for the artifact. The right tab must therefore be selected
        // before a row is painted.
        paintItemPicture(ui.image(fmt::format("cailiao{}_item", rowName(row))), item);
        ui.setText(fmt::format("lbl_name{}", rowName(row)), item ? item->name : std::to_string(material));
        const Whole count = held(material);
        // With 2 held of 3 needed the row is red either way. With 0 held and 0 needed the first
        // test fails, and only redWhenNone turns it red.
        const bool short_ = count < need || (redWhenNone && count == 0);
        ui.setText(fmt::format("lbl_num{}", rowName(row)), fmt::format("({}/{})", count, need))
            .setColor(short_ ? UICommon::Red : UICommon::White);
    }

    // The artifact's rows are named "2_1" to "2_3".
    std::string rowName(int row) const {
        return tabs_.selected() == 1 ? fmt::format("2_{}", row) : std::to_string(row);
    }

    // Only the materials that the piece needs, in item order.
    void showOrange(const std::optional<EquipRecord>& piece) {
        paintPiece("equip1_img", "Image_new1", piece);
        // Without a piece all needs are zero, so the loop paints no row and the last loop hides
        // all three.
        const std::array<Whole, 3> need = piece ? needOf(*piece) : std::array<Whole, 3>{};
        int row = 0;
        for (std::size_t k = 0; k < need.size(); ++k)
            if (need.at(k) > 0)
                paintMaterial(++row, materialAt(k), need.at(k), false);
        for (int unused = 1; unused <= 3; ++unused)
            ui.setVisible(fmt::format("img_cailiao{}", unused), unused <= row);
    }

    void showArtifact(const std::optional<EquipRecord>& piece) {
        paintPiece("equip2_img", "Image_new2", piece);
        const std::array<Whole, 3> need = piece ? needOf(*piece) : std::array<Whole, 3>{};
        // Unlike the orange piece, the artifact keeps a fixed row for each material, even where
        // the need is 0. A material the player has none of is then shown in red.
        for (std::size_t k = 0; k < need.size(); ++k)
            paintMaterial(static_cast<int>(k) + 1, materialAt(k), need.at(k), true);
    }

    // The own material first.
    void showMaterials() {
        std::vector<int> materials{mymeterial_, requestlist_[0], requestlist_[1]};
        ListView& list = ui.list("cailiao_list");
        list.removeAllChildren();
        list.showRows(materials, [this](Node& row, const int& material) { setItemInfo(row, material); });
    }

    void setItemInfo(Node& rowNode, int material) {
        const WidgetDelegate row = rowNode;
        const ItemRow* item = cfg().cfg_item.find(material);
        row.setText("lbl_meterialname", item ? item->name : std::to_string(material));
        row.setText("lbl_detail", item ? item->desc : "");
        row.setText("lbl_num", _TEXT("数量:{1}", held(material)));
        paintItemPicture(row.image("img_meterial"), item);
        const bool own = material == mymeterial_;
        row.setText("btn_dazao1", own ? _TEXT("打造") : _TEXT("兑换"));
        // Both values are captured by copy, since the tap comes long after this method has
        // returned.
        onClick(row["btn_dazao1"], [this, own, material] {
            if (own)
                return makeMaterial();
            // From a row the dialog closes before the requests open, while btn_requestlist leaves
            // it open. The request list must therefore cope with finding no forging dialog.
            close();
            openRequests(material);
        });
    }

    void showBrief(ForgeOffer offer) {
        const auto found = offers_.find(offer);
        if (found != offers_.end())
            dialogs().showDialog(route::EquipRonglianBriefDetail{found->second.ceid, found->second.star});
    }

    void doGetNewEquip() {
        const std::optional<EquipRecord> piece = shownPiece();
        if (!piece)
            return;
        // A request asks other players for what is lacking and changes nothing here. Only forging
        // brings a piece.
        if (action_ == MainAction::request)
            return ask(command::OneKeyRequest{piece->eid},
                       [this](const Done&) { toast(_TEXT("请求已发送，请等待其他玩家与你交换")); });
        ask(command::DazaoEquip{piece->eid},
            [this](const command::DazaoEquip::Reply& reply) { onForged(reply); });
    }

    void onForged(const command::DazaoEquip::Reply& reply) {
        refreshUI();
        EquipRecord piece = reply.piece;
        toast(_TEXT("获得新装备:") + getEquipName(cfg(), piece), starToColor(piece.star));
        // Moved last, because the toast above still reads the name and the stars from it.
        model().inventory.addEquipToBag(std::move(piece), /*isNew=*/true);
        sound().playEffect("newequip");
    }

    void resetForge() {
        const ForgeOffer offer = shownOffer();
        // The price belongs to the kind of offer and is sent along with it.
        ask(command::RandEquip{offer, forgeRerollPrice(offer)},
            [this](const command::RandEquip::Reply& reply) { onRerolled(reply); });
    }

    void onRerolled(const command::RandEquip::Reply& reply) {
        // Only the kinds in the reply are replaced, and an offer of the other kind stays as it
        // was.
        for (const EquipRecord& piece : reply.offers)
            offers_[offerOf(piece)] = piece;
        if (EquipRonglian* screen = smelting()) {
            // The screen's list is rebuilt from the offers held here. Otherwise the next onShow()
            // would bring back the pieces from before the reroll.
            screen->dazaoequips.clear();
            for (const ForgeOffer offer : {ForgeOffer::artifact, ForgeOffer::orange})
                if (offers_.contains(offer))
                    screen->dazaoequips.push_back(offers_.at(offer));
        }
        refreshUI();
    }

    void makeMaterial() {
        ask(command::ChangeItem{}, [this](const command::ChangeItem::Reply& reply) {
            const int material = reply.made.itemid;
            const Whole count = reply.made.count;
            if (EquipRonglian* screen = smelting()) {
                // The cost is taken off the local total without waiting for a new record. If that
                // total stood below the cost, it stops at 0 instead of turning negative.
                if (screen->forgeInfo)
                    screen->forgeInfo->forgepoint =
                        std::max<Whole>(0, screen->forgeInfo->forgepoint - smeltingPointsPerMaterial);
                screen->refreshFrogePoint();
            }
            toast(_TEXT("成功打造{1}{2}个", cfg().getItemName(material), count));
            toast(_TEXT("消耗{1}熔炼值", smeltingPointsPerMaterial));
            refreshUI();
        });
    }

    // The request list gets both foreign materials for its tabs and the own one as the price, so
    // it needs nothing more from this dialog.
    void openRequests(int material) {
        dialogs().showDialog(route::EquipRonglianRequestList{material, requestlist_, mymeterial_});
    }

    Tabs tabs_;
    // 0 until onShow() reads it from the record.
    int mymeterial_ = 0;
    // The two forging materials that are not the player's own, filled by onShow().
    std::array<int, 2> requestlist_{};
    // At most one offer of each kind. A missing kind means that there is nothing to show on its
    // tab.
    std::map<ForgeOffer, EquipRecord> offers_;
    MainAction action_ = MainAction::forge;
};

} // namespace

void addEquipRonglianDazao(DialogManager& dialogs) {
    dialogs.add<ForgingDialog>();
}

} // namespace kestrel
