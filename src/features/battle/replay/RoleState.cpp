#include "features/battle/replay/RoleState.h"

#include "engine/base/Strings.h"
#include "engine/widgets/Label.h"
#include "features/battle/replay/Role.h"
#include "model/ConfigData.h"
#include "ui/Colors.h"

namespace kestrel {
namespace {

struct BarLook {
    const char* trough;
    float troughBorder;
    float troughWidth;
    const char* fill;
    float fillWidth;
};

constexpr BarLook hpLook{"res/ui/images2/img_06.png", 10, 140, "res/ui/images2/img_07.png", 128};
constexpr BarLook bossLook{"res/ui/images2/img_49.png", 22, 230, "res/ui/images2/img_07.png", 190};
constexpr BarLook mpLook{"res/ui/images2/img_08.png", 10, 140, "res/ui/images2/img_09.png", 128};
constexpr float fillBorder = 3;
constexpr float teamBattleNarrowing = 0.72F;

// The display lies over every body, so that no unit hides another's bars.
constexpr int overBodies = 1;
constexpr float headroom = 14;
constexpr float longestName = 186;
constexpr Rgb numberColor{240, 240, 225};
constexpr Rgb nameColor{210, 210, 210};
constexpr Outline textEdge{2, {21, 21, 21}};

float narrowing(const Role& role) {
    return role.inTeamBattle ? teamBattleNarrowing : 1;
}

} // namespace

RoleState::RoleState(const Role& role, Node& layer, float ceiling, bool showNumbers)
    : role_(role), root_(layer.make<Node>()), buffs_(root_->addChild(layer.make<Node>(), 100)),
      height_(std::min(role.statusHeight(), ceiling - headroom - role.getPosition().y)) {
    root_->setName(fmt::format("state_{}", role.unit.id)).setPosition(role.getPosition());
    buffs_.setName("buffs");
    showHpBar(showNumbers);
    if (!role.unit.isBoss) {
        showMpBar(showNumbers);
        showNameAndLv();
    }
    layer.addChild(root_, overBodies);
}

float RoleState::top() const {
    return root_->position().y + height_ + hpTroughHeight_ / 2;
}

void RoleState::updateHpBar() {
    hp_.show(role_.unit.currentHp, role_.unit.maxHp);
}

void RoleState::updateMpBar() {
    if (mp_.fill)
        mp_.show(role_.unit.currentMp, role_.unit.maxMp);
}

void RoleState::showBuffState(const ConfigData& config) {
    constexpr float lineHeight = 20;
    buffs_.removeAllChildren();
    float y = role_.inTeamBattle ? 30 : 60;
    for (const auto& [buffId, turnsLeft] : role_.unit.buff) {
        const BuffRow* buff = config.cfg_buff.find(buffId);
        if (!buff)
            continue;
        const bool bad = static_cast<BuffType1>(buff->type1) == BuffType1::BAD;
        const std::string_view gap = containsChinese(buff->bname) ? "" : " ";
        addText(buffs_, fmt::format("[{}{}{}]", buff->bname, gap, turnsLeft), 16,
                bad ? UICommon::Red : UICommon::Green, y);
        y += lineHeight;
    }
}

void RoleState::Bar::show(std::int64_t current, std::int64_t maximum) const {
    const float share = maximum > 0 ? static_cast<float>(current) / static_cast<float>(maximum) : 0;
    const float width = fullWidth * std::clamp(share, 0.F, 1.F);
    fill->setWidth(width).setPosition({(width - fullWidth) / 2, fill->position().y}).setVisible(width > 0);
    if (number)
        number->setText(std::to_string(std::max<std::int64_t>(current, 0)));
}

void RoleState::showHpBar(bool showNumber) {
    const BarLook& look = role_.unit.isBoss ? bossLook : hpLook;
    hpTroughHeight_ =
        addStrip(look.trough, look.troughBorder, look.troughWidth, height_).setName("hp_trough").height();
    hp_.fill = &addStrip(look.fill, fillBorder, look.fillWidth, height_).setName("hp_fill");
    hp_.fullWidth = hp_.fill->width();
    if (showNumber)
        hp_.number = &addText(*root_, "", 20, numberColor, height_ + 2);
    updateHpBar();
}

void RoleState::showMpBar(bool showNumber) {
    if (role_.unit.maxMp <= 0)
        return;
    const float y = height_ - hpTroughHeight_ + 5;
    addStrip(mpLook.trough, mpLook.troughBorder, mpLook.troughWidth, y).setOrder(-1);
    mp_.fill = &addStrip(mpLook.fill, fillBorder, mpLook.fillWidth, y).setName("mp_fill");
    mp_.fullWidth = mp_.fill->width();
    if (showNumber)
        mp_.number = &addText(*root_, "", 18, numberColor, y);
    updateMpBar();
}

void RoleState::showNameAndLv() {
    const BattleUnit& unit = role_.unit;
    Label& name = addText(*root_, fmt::format("Lv.{} {}", unit.lv, unit.name), role_.inTeamBattle ? 18 : 20,
                          nameColor, height_ - (unit.maxMp > 0 ? 35.F : 20.F));
    name.setName("name");
    if (name.width() > longestName)
        name.setShrinks(true).setWidth(longestName);
}

Node& RoleState::addStrip(std::string_view picture, float border, float width, float y) {
    Image& strip = root_->add<Image>(picture).setSlices(Insets{.left = border, .right = border});
    return strip.setWidth(width * narrowing(role_)).setPosition({0, y});
}

Label& RoleState::addText(Node& parent, std::string text, float size, Rgb color, float y) {
    Label& label = parent.addChild(parent.make<Label>(std::move(text), size), 1).setOutline(textEdge);
    label.setColor(color).setPosition({0, y});
    return label;
}

} // namespace kestrel
