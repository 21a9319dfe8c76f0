// The two cards of a template: what a piece will be like before the player has it.
#include "contracts/bag.h"
#include "features/bag/Bag.h"
#include "model/Descriptions.h"
#include "ui/Details.h"
#include "ui/SlotPainters.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Draws a piece from its template row, as there is no record of an actual piece yet. Both dialogs
// share one layout and drawCard(), and both pass the star through shownQuality() first. The first
// adds a line on the random attributes and a button that buys or merely closes; the second hides
// that button.
constexpr auto cardLayout = "res/ui/shop_equip.json";

// The shop marks its artifacts with a star value of its own. It must be replaced before drawing,
// because frame, colour and text all follow from the star.
int shownQuality(int star) {
    return star == UICommon::shopArtifactStar ? Quality::orange : star;
}

// A template that the data lacks shows its id, and nothing of what it would be.
EquipRow templateRow(const ConfigData& cfg, int ceid) {
    if (const EquipRow* row = cfg.cfg_equip.find(ceid))
        return *row;
    // For a missing id of 4711 the card is named 4711, so the caller needs no case of its own for
    // lacking data.
    return {.eid = ceid, .ename = std::to_string(ceid)};
}

std::string mainAttribute(const ConfigData& cfg, const EquipRow& row) {
    // Least and greatest damage are two attributes but read as one range. Any other piece shows
    // its first attribute alone.
    if (row.p1 == Props::MIN_PHYSIC_DMG && row.p2 == Props::MAX_PHYSIC_DMG)
        return _TEXT("伤害 {1} - {2}", row.p1max, row.p2min);
    return getPropStr(cfg, row.p1, row.p1max);
}

void drawCard(const ConfigData& cfg, const WidgetDelegate& card, const EquipRow& row, int star,
              const Runs& lastLines = {}) {
    const Whole level = shownEquipLevel(row.lv);
    card.image("item_img").setPicture(UICommon::qualityFrame(star, row.ismain != 0));
    card.image("item").setPicture(UICommon::equipPicture(row.picindex));
    card.setText("lbl_level", fmt::format("Lv.{}", level));

    Runs runs{RTE(fmt::format("Lv.{} {}\n", level, row.ename), 30, starToColor(star))};
    if (row.ejob != JobId::any)
        runs.push_back(UICommon::jobLimitLine(row.ejob));
    runs.push_back(RTE(mainAttribute(cfg, row) + "\n", 25, UICommon::White));
    runs.insert(runs.end(), lastLines.begin(), lastLines.end());
    Node& panel = card["pnl_equip_props"];
    // The text is laid out first and the panel then takes its height, since the number of lines
    // depends on the piece.
    panel.setHeight(UICommon::showDetailText(panel, std::move(runs)).textSize().height);
}

class EquipBriefDetail final : public Dialog<route::EquipBriefDetail> {
    using Dialog::Dialog;

    void create() override {
        loadLayout(cardLayout);
        onClick("btn_buy", [this] { buyOrClose(); });
    }

    void onShow(const Route& route) override {
        const EquipRow row = templateRow(cfg(), route.ceid);
        const int star = shownQuality(route.star);
        drawCard(cfg(), ui, row, star, {RTE(_TEXT("随机{1}个副属性", star), 20, starToColor(star))});

        // A template with ismain other than 0 is not sold from this card, even if the route brings
        // an offer. The button then reads as closing, in step with buyOrClose().
        offer_ = row.ismain == 0 ? route.offer : std::nullopt;
        ui.button("btn_buy")
            .setFace(offer_ ? "res/ui/theme/button-main.png" : "res/ui/button/btn_102.png")
            .setTitle(offer_ ? _TEXT("购买") : _TEXT("关闭"));
    }

    // The card closes either way; an offer is bought first.
    void buyOrClose() {
        if (offer_)
            offer_->buy();
        close();
    }

    // Set anew at each showing, so an offer from an earlier card cannot be bought from a later
    // one.
    std::optional<ShopOffer> offer_;
};

class EquipRonglianBriefDetail final : public Dialog<route::EquipRonglianBriefDetail> {
    using Dialog::Dialog;

    void create() override {
        loadLayout(cardLayout);
        ui.setVisible("btn_buy", false);
    }

    void onShow(const Route& route) override {
        drawCard(cfg(), ui, templateRow(cfg(), route.ceid), shownQuality(route.star));
    }
};

} // namespace

void addEquipBriefDetails(DialogManager& dialogs) {
    dialogs.add<EquipBriefDetail>();
    dialogs.add<EquipRonglianBriefDetail>();
}

} // namespace kestrel
