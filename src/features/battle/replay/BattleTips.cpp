#include "features/battle/replay/BattleTips.h"

#include "engine/scene/Stage.h"
#include "engine/widgets/BitmapLabel.h"
#include "engine/widgets/RichText.h"
#include "features/battle/replay/Lettering.h"
#include "features/battle/replay/Role.h"
#include "features/battle/replay/RoleState.h"
#include "model/ConfigData.h"
#include "ui/Colors.h"

namespace kestrel {
namespace {

constexpr Rgb criticalYellow{255, 255, 0};
constexpr Rgb luckyPink{255, 54, 255};
constexpr Rgb manaBlue{0, 0, 255};
constexpr float riseHeight = 100;
constexpr double sidestepSeconds = 0.25;

RichTextElement edged(std::string text, float size, Rgb color) {
    return RTE2(std::move(text), size, color, edgeFor(color));
}

Action thenVanish(Action motion) {
    return act::sequence(std::move(motion), act::fadeOut(0.5), act::removeSelf());
}

std::string_view fontOf(DamageType type) {
    switch (type) {
    case DamageType::CRITICAL_HIT:
        return "res/ui/bmtfont.proj/battleyellow.fnt";
    case DamageType::HEAL_HP:
        return "res/ui/bmtfont.proj/battlegreen.fnt";
    case DamageType::HEAL_MP:
        return "res/ui/bmtfont.proj/battleblue.fnt";
    default:
        return "res/ui/bmtfont.proj/battlered.fnt";
    }
}

// Empty when there is nothing to show.
std::string damageText(Whole damage, DamageType type) {
    using enum DamageType;
    if (type == MISS)
        return "MISS";
    if (type == HEAL_HP || type == HEAL_MP)
        return fmt::format("+{}", damage);
    return damage > 0 || type == CRITICAL_HIT || type == MAGIC_SHILD ? fmt::format("-{}", damage) : "";
}

} // namespace

void BattleTips::showDamageTips(Whole damage, DamageType type) const {
    std::string text = damageText(damage, type);
    if (text.empty())
        return;
    showMark(type);
    rise(place(layer_.add<BitmapLabel>(fontOf(type), std::move(text)), tipPoint()), ease::sineOut);
}

void BattleTips::showHpTips(Whole value, std::string_view prefix) const {
    showChange(fmt::format("{}HP{:+}", prefix, value), value < 0 ? UICommon::Red : UICommon::Green);
}

void BattleTips::showMpTips(Whole value, std::string_view reason) const {
    showChange(fmt::format("{}MP{:+}", reason, value), value < 0 ? UICommon::Red : manaBlue);
}

void BattleTips::showCantFightTips(int buffId) const {
    if (const BuffRow* buff = config_.cfg_buff.find(buffId))
        addText({edged(buff->bname, 25, {74, 255, 74}), edged(_TEXT("中，跳过战斗"), 25, {200, 200, 200})},
                tipPoint())
            .run(thenVanish(act::delay(1.5)));
}

void BattleTips::showSkillTips(int skillId) const {
    if (const SkillRow* skill = config_.cfg_skill.find(skillId); skill && !isNormalAttack(skillId))
        addText({edged(skill->sname, 25, {0, 225, 0})}, namePoint()).run(thenVanish(act::delay(1)));
}

void BattleTips::showBuffTips(int buffId) const {
    const BuffRow* buff = config_.cfg_buff.find(buffId);
    if (buff && static_cast<BuffType1>(buff->type1) == BuffType1::BAD)
        addText({edged(_TEXT("免疫{1}", buff->bname), 35, manaBlue)}, namePoint())
            .run(thenVanish(act::delay(1)));
}

Point BattleTips::tipPoint() const {
    return role_.getPosition() + Point{0, 0.6 * role_.getRealHeight()};
}

// Over the head, and clear of the bars.
Point BattleTips::namePoint() const {
    constexpr float halfLine = 14;
    return {role_.getPosition().x, state_.bounds().top() + halfLine};
}

void BattleTips::showChange(std::string text, Rgb color) const {
    rise(addText({edged(std::move(text), 30, color)}, tipPoint()));
}

// The unit's bars lie in the way up. The text passes them on the side of the open field, or, where the
// neighbours leave no room for that, stops under them.
void BattleTips::rise(Node& text, Easing easing) const {
    const Rect bars = state_.bounds();
    const Point start = text.position();
    float height = riseHeight;
    if (state_.narrow()) {
        const float ceiling = bars.bottom() - text.height() / 2;
        const float lowest = std::min(start.y, ceiling - riseHeight / 4);
        text.setPosition({start.x, lowest});
        height = std::min(height, ceiling - lowest);
    } else {
        const float half = text.width() / 2;
        const float beside = role_.unit.isPlayerSide() ? bars.right() + half : bars.left() - half;
        text.run(act::moveBy(sidestepSeconds, {beside - start.x, 0}, ease::sineOut));
    }
    text.run(thenVanish(act::moveBy(1, {0, height}, std::move(easing))));
}

void BattleTips::showMark(DamageType type) const {
    const auto grow = [this](Runs runs, float growth) {
        addText(std::move(runs), role_.getPosition() + Point{0, 50}, growth)
            .run(thenVanish(act::scaleTo(1, growth)));
    };
    if (type == DamageType::CRITICAL_HIT)
        grow({edged(_TEXT("暴击"), 22, criticalYellow)}, 2);
    else if (type == DamageType::LUCKY_HIT)
        grow({edged(_TEXT("幸运一击"), 22, luckyPink)}, 2);
    else if (type == DamageType::LUCKY_AND_CRITICAL_HIT)
        grow({edged(spaced(_TEXT("幸运")), 25, luckyPink), edged(_TEXT("暴击"), 25, criticalYellow)}, 3);
}

Node& BattleTips::addText(Runs runs, Point point, float growth) const {
    for (RichTextElement& run : runs)
        run.style.bold = true;
    return place(layer_.add<RichText>(std::move(runs)), point, growth);
}

// Centres the text on the point, as far as the edges of the screen allow once it has grown.
Node& BattleTips::place(Node& text, Point point, float growth) const {
    const float half = std::min(text.width() * growth, Stage::gameWidth) / 2;
    return text.setAnchor(anchor::center)
        .setPosition({std::clamp(point.x, half, Stage::gameWidth - half), point.y});
}

} // namespace kestrel
