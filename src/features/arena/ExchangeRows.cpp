/*
 * Paints one row of goods from its record and builds the counted name that goes into it. The
 * caller makes the name first and passes it in, so one string can serve both the row and the
 * question asked before an exchange. Whether the goods are an artifact decides the picture's
 * folder, the glow, and the button's title and face. Nothing is remembered between calls, so a row
 * can be painted again for other goods.
 */
#include "features/arena/ExchangeRows.h"

#include "core/Lang.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "ui/Rewards.h"
#include "ui/UICommon.h"

#include <fmt/format.h>

namespace kestrel::arena {
namespace {

constexpr int glowTag = 4101;
constexpr int secondGlowTag = 4102;
constexpr float glowScale = 0.9F;

// The tag is the handle by which paintGoodsPicture() takes the glow off again.
void addGlow(Image& picture, int tag, const UICommon::AnimationSheet& sheet) {
    Image& glow = picture.addChild(UICommon::createAnimation(picture.assets(), sheet), 1, tag);
    glow.setScale(glowScale).setPosition(picture.size().center());
}

void paintGoodsPicture(Image& picture, const Goods& goods) {
    // Both glows go first, whatever the goods: a row painted before may still carry them, and a
    // plain item returns early below.
    picture.removeChildByTag(glowTag);
    picture.removeChildByTag(secondGlowTag);
    if (!goods.isArtifact()) {
        picture.setPicture(fmt::format("res/item/{}.png", goods.pic));
        return;
    }
    picture.setPicture(fmt::format("res/equip/{}.png", goods.pic));
    addGlow(picture, glowTag, {"res/effects/main-equip", "_%03d.png", 25});
    if (goods.artifact == ArtifactKind::doubleAttribute)
        addGlow(picture, secondGlowTag, {"res/effects/main-equip3", "adv3_%03d.png", 30});
}

} // namespace

std::string goodsName(const Goods& goods, int level) {
    const std::string name = _TEXT(goods.name);
    // Goods without a growing count keep the bare name. Where the level does not open the goods,
    // goodsCount() has no value and the name counts 0.
    return goods.levelsEach == 0 ? name : UICommon::countedName(name, goodsCount(goods, level).value_or(0));
}

void paintGoodsRow(const WidgetDelegate& row, const Goods& goods, const std::string& name,
                   std::string_view costText) {
    paintGoodsPicture(row.image("img_goods"), goods);
    row.setText("lbl_name", name);
    row.setText("lbl_info", _TEXT(goods.tip));
    row.setText("lbl_cost", _TEXT(costText, goods.cost));
    Button& open = row.button("btn_open");
    open.setTitle(_TEXT(goods.isArtifact() ? "查看" : "兑换"));
    open.setFace(goods.isArtifact() ? "res/ui/button/btn_151.png" : "res/ui/button/btn_184.png");
}

} // namespace kestrel::arena
