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
// Quick enough that the text is beside the bars before it rises to them.
constexpr double sidestepSeconds = 0.1;
// Where a side stands in two rows, the texts are smaller; their outlines keep their width.
constexpr float crowdedScale = 0.72F;
// A text that rises at an even speed falls behind one that eases out by up to this share of the way. Its
// place reaches down as far, so that the two never meet on the way up.
constexpr float evenRiseLag = 0.22F;

Rect boxOf(const Node& text, Point center, float growth) {
    const Size size{text.width() * growth, text.height() * growth};
    return {center - size.center(), size};
}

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
    Node& number = layer_.add<BitmapLabel>(fontOf(type), std::move(text)).setScale(scale());
    rise(place(number, tipPoint()), ease::sineOut);
}

void BattleTips::showHpTips(Whole value, std::string_view prefix) const {
    showChange(fmt::format("{}HP{:+}", prefix, value), value < 0 ? UICommon::Red : UICommon::Green);
}

void BattleTips::showMpTips(Whole value, std::string_view reason) const {
    showChange(fmt::format("{}MP{:+}", reason, value), value < 0 ? UICommon::Red : manaBlue);
}

void BattleTips::showCantFightTips(int buffId) const {
    if (const BuffRow* buff = config_.cfg_buff.find(buffId))
        hold(addText(
                 {edged(buff->bname, 25, {74, 255, 74}), edged(_TEXT("中，跳过战斗"), 25, {200, 200, 200})},
                 tipPoint()),
             1.5, TipRoom::Way::down);
}

void BattleTips::showSkillTips(int skillId) const {
    if (const SkillRow* skill = config_.cfg_skill.find(skillId); skill && !isNormalAttack(skillId))
        hold(addText({edged(skill->sname, 25, {0, 225, 0})}, namePoint()), 1, nameWay());
}

void BattleTips::showBuffTips(int buffId) const {
    const BuffRow* buff = config_.cfg_buff.find(buffId);
    if (buff && static_cast<BuffType1>(buff->type1) == BuffType1::BAD)
        hold(addText({edged(_TEXT("免疫{1}", buff->bname), 35, manaBlue)}, namePoint()), 1, nameWay());
}

void BattleTips::clearBuffLines() const {
    room_.clear(state_.buffSlots());
}

Point BattleTips::tipPoint() const {
    return role_.getPosition() + Point{0, 0.6 * role_.getRealHeight()};
}

// Over the head, and clear of the bars. Where two rows stand, the room over the head belongs to the unit
// behind, and the name stands under the bars and their buff lines instead.
Point BattleTips::namePoint() const {
    constexpr float halfLine = 14;
    return {role_.getPosition().x,
            state_.narrow() ? state_.buffSlots().bottom() - halfLine : state_.bounds().top() + halfLine};
}

TipRoom::Way BattleTips::nameWay() const {
    return state_.narrow() ? TipRoom::Way::down : TipRoom::Way::up;
}

void BattleTips::showChange(std::string text, Rgb color) const {
    rise(addText({edged(std::move(text), 30, color)}, tipPoint()));
}

// The unit's bars and buff lines lie in the way up. The text passes them on the side of the open field, or,
// where the neighbours leave no room for that, stops under them.
void BattleTips::rise(Node& text, Easing easing) const {
    const Rect bars = state_.bounds();
    const Point start = text.position();
    Point way{0, riseHeight};
    if (state_.narrow()) {
        const float ceiling = state_.buffSlots().bottom() - text.height() * text.scale().y / 2;
        const float lowest = std::min(start.y, ceiling - riseHeight / 8);
        text.setPosition({start.x, lowest});
        way.y = std::min(way.y, ceiling - lowest);
    } else {
        const float half = text.width() / 2;
        way.x = (role_.unit.isPlayerSide() ? bars.right() + half : bars.left() - half) - start.x;
        text.run(act::moveBy(sidestepSeconds, {way.x, 0}, ease::sineOut));
    }
    standAside(text, way, 1, TipRoom::Way::down, true, easing ? 0 : evenRiseLag * way.y);
    text.run(thenVanish(act::moveBy(1, {0, way.y}, std::move(easing))));
}

void BattleTips::hold(Node& text, double seconds, TipRoom::Way way) const {
    standAside(text, {}, 1, way, false);
    text.run(thenVanish(act::delay(seconds)));
}

void BattleTips::standAside(Node& text, Point rest, float growth, TipRoom::Way way, bool yields,
                            float trail) const {
    const Rect start = boxOf(text, text.position(), text.scale().y);
    Rect box = boxOf(text, text.position() + rest, growth * text.scale().y);
    box = Rect::fromEdges(box.left(), box.bottom() - trail, box.right(), box.top());
    // Where two rows stand, a text rises straight up from its start.
    Rect path = box;
    if (state_.narrow())
        path = Rect::fromEdges(std::min(start.left(), box.left()), std::min(start.bottom(), box.bottom()),
                               std::max(start.right(), box.right()), std::max(start.top(), box.top()));
    const Point shift = room_.offsetFor({start, box}, way, rest == Point{});
    text.setPosition(text.position() + shift);
    room_.hold(text, {box.origin + shift, box.size}, {path.origin + shift, path.size}, role_.unit.id, yields);
}

void BattleTips::showMark(DamageType type) const {
    const auto grow = [this](Runs runs, float growth) {
        Node& mark = addText(std::move(runs), role_.getPosition() + Point{0, 50}, growth);
        growth = growthOf(mark, growth);
        standAside(mark, {}, growth, TipRoom::Way::down, true);
        mark.run(thenVanish(act::scaleTo(1, growth)));
    };
    if (type == DamageType::CRITICAL_HIT)
        grow({edged(_TEXT("暴击"), 22, criticalYellow)}, 2);
    else if (type == DamageType::LUCKY_HIT)
        grow({edged(_TEXT("幸运一击"), 22, luckyPink)}, 2);
    else if (type == DamageType::LUCKY_AND_CRITICAL_HIT)
        grow({edged(spaced(_TEXT("幸运")), 25, luckyPink), edged(_TEXT("暴击"), 25, criticalYellow)}, 3);
}

float BattleTips::growthOf(const Node& mark, float growth) const {
    constexpr float margin = 8;
    if (!state_.narrow() || mark.width() <= 0)
        return growth;
    return std::clamp((state_.bounds().size.width + 2 * margin) / mark.width(), 1.F, growth);
}

// Where two rows stand, a text that does not grow is no wider than its unit's column, so that it stays out
// of the neighbours'. It is set smaller rather than scaled, so that its outline keeps its width.
Node& BattleTips::addText(Runs runs, Point point, float growth) const {
    constexpr float columnMargin = 12;
    for (RichTextElement& run : runs) {
        run.style.bold = true;
        run.style.size *= scale();
    }
    auto* text = &layer_.add<RichText>(runs);
    const float column = state_.bounds().size.width + 2 * columnMargin;
    if (state_.narrow() && growth == 1 && text->width() > column) {
        const float narrowing = column / text->width();
        for (RichTextElement& run : runs)
            run.style.size *= narrowing;
        text->removeFromParent();
        text = &layer_.add<RichText>(std::move(runs));
    }
    return place(*text, point, growth);
}

// Centres the text on the point, as far as the edges of the screen allow once it has grown.
Node& BattleTips::place(Node& text, Point point, float growth) const {
    const float half = std::min(text.width() * growth * text.scale().x, Stage::gameWidth) / 2;
    return text.setAnchor(anchor::center)
        .setPosition({std::clamp(point.x, half, Stage::gameWidth - half), point.y});
}

float BattleTips::scale() const {
    return state_.narrow() ? crowdedScale : 1;
}

} // namespace kestrel
