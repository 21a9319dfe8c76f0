/*
 * Paints one card of the shop in two steps. paintGoods sets the name, the picture and the mark for
 * a better piece; setItemInfo then adds the price, the discount badge and the background, which
 * depend on the price rules. Cards are reused for other goods, so each part is set or hidden on
 * every call, and a new part must have its empty state set too.
 */
#include "features/shop/ShopCard.h"

#include "model/Amounts.h"
#include "model/Appearance.h"
#include "model/Model.h"
#include "ui/SlotPainters.h"
#include "ui/UICommon.h"

namespace kestrel {
namespace {

constexpr auto plainCard = "res/ui/images/img_206.png";
constexpr auto seniorCard = "res/ui/images/img_207.png";

// Only these three discounts have a picture. Null for the others makes setItemInfo hide the badge.
const char* discountBadge(int tenths) {
    switch (tenths) {
    case 8:
        return "res/ui/images/img_208.png";
    case 5:
        return "res/ui/images/img_209.png";
    case 1:
        return "res/ui/images/img_210.png";
    default:
        return nullptr;
    }
}

// Whether it beats what the hero, or the mercenary of its job, wears in the first slot of its type.
bool isImprovement(const Model& model, const EquipRow& row) {
    // An empty slot counts as 0, so any piece with a positive score beats it. A worn piece counts
    // with its upgrades, the offered one with its base score alone, and an equal score is no
    // improvement.
    const Whole score = equipBaseScore(row.etype, row.lv, row.ismain != 0);
    const auto beats = [score](const EquipRecord* worn) {
        return score > (worn ? saturatingAdd(worn->basescore, worn->upscore) : 0);
    };
    if (row.ejob == model.user.ujob && beats(model.user.wornPiece(row.etype)))
        return true;
    // Without a mercenary of the piece's job there is nobody left to compare with, and the answer
    // is no.
    const PartnerRecord* partner = model.partners.ofJob(row.ejob);
    return partner && beats(model.user.partnerPiece(partner->partnerid, row.etype));
}

void paintGoods(const WidgetDelegate& card, const Model& model, const ShopGoods& goods) {
    // Null for an item, but also for a piece missing from the configuration. Such a piece gets an
    // empty name and no improvement mark.
    const EquipRow* row = goods.isItem ? nullptr : model.cfg.cfg_equip.find(goods.ceid);
    card.setText("lbl_name", goods.isItem ? model.cfg.getItemName(goods.ceid)
                             : row        ? row->ename
                                          : "")
        .setColor(starToColor(goods.star));

    // Each kind has a slot of its own, since a painter clears only its own decorations.
    card.setVisible("item_img", goods.isItem);
    card.setVisible("equip_img", !goods.isItem);
    if (goods.isItem)
        return UICommon::setItemImg(model.cfg, card.image("item_img"), goods.ceid, goods.num,
                                    {.showName = false, .quality = goods.star});
    // The player does not own the piece yet, so a sample record with just its id and star stands
    // in for the painter.
    EquipRecord sample;
    sample.ceid = goods.ceid;
    sample.star = goods.star;
    UICommon::setEquipImg(model.cfg, card.image("equip_img"), &sample, {.shop = true});
    UICommon::setGuidIcon(card["equip_img"], row && isImprovement(model, *row));
}

} // namespace

void setItemInfo(const WidgetDelegate& card, const Model& model, const ShopGoods& goods, PriceRules rules) {
    paintGoods(card, model, goods);

    // Goods may have no price under the given rules. The cost is then left empty and the currency
    // picture hidden.
    const auto price = goods.price(model.cfg, rules, model.user.ulv);
    card.setText("txt_cost", price ? std::to_string(*price) : "");
    card.image("img_currency")
        .setPicture(goods.forDiamonds ? "res/ui/icon/icon_02.png" : "res/ui/theme/coin.png")
        .setVisible(price.has_value());

    const char* badge = rules == PriceRules::old ? discountBadge(goods.discount) : nullptr;
    card.image("img_cheap").setPicture(badge ? badge : "").setVisible(badge != nullptr);
    // The label shows what is taken off, not what is left to pay: if the full price is 10, a
    // discount of 8 reads -20%.
    card.setText("lbl_cheap", fmt::format("-{}%", (ShopGoods::fullPrice - goods.discount) * 10));

    // Senior places stand out under the old rules only; under the current ones every card is
    // plain.
    const bool senior = rules == PriceRules::old && goods.isSeniorPlace();
    card.image("pnl_card").setPicture(senior ? seniorCard : plainCard);
    card.setVisible("img_vip", senior);
}

} // namespace kestrel
