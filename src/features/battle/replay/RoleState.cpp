/*
 * Draws the plate above a unit, with its HP and MP bars, name and level, and the buff lines that
 * hang below it. The bars and the text sit on plate_ and the buffs on their own node, both under
 * root_, which stands at the role's position. Values are read from the role's unit whenever an
 * update method is called. spreadOut() moves plates that overlap, and buff lines follow a moved
 * plate only when showBuffState() runs again.
 */
#include "features/battle/replay/RoleState.h"

#include "engine/widgets/Label.h"
#include "features/battle/replay/Lettering.h"
#include "features/battle/replay/Role.h"
#include "model/ConfigData.h"
#include "ui/Colors.h"

namespace kestrel {
namespace {

// The borders are the left and right ends that keep their width when the strip is stretched.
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
// Shrinks strips where space is short: an HP fill of 128 becomes about 92.
constexpr float narrowing = 0.72F;

constexpr float fallenOpacity = 0.8F;
// Most units carry no more buffs at once; where two rows stand, there is room for fewer.
constexpr int reservedBuffLines = 2;
constexpr int reservedNarrowBuffLines = 1;
constexpr float longestName = 196;
constexpr float longestNarrowName = 118;
constexpr Rgb numberColor{240, 240, 225};
constexpr Rgb nameColor{210, 210, 210};

} // namespace

RoleState::RoleState(const Role& role, Node& layer, bool twoRows, bool showNumbers)
    : role_(role), narrow_(twoRows || role.inTeamBattle), root_(layer.make<Node>()),
      plate_(root_->add<Node>().setPosition({0, role.statusHeight(narrow_)})), buffs_(root_->add<Node>()) {
    root_->setName(fmt::format("state_{}", role.unit.id)).setPosition(role.getPosition());
    buffs_.setName("buffs");
    // The HP bar comes first because the MP bar is placed by the height of its trough. A boss gets
    // the HP bar alone.
    showHpBar(showNumbers);
    if (!role.unit.isBoss) {
        showMpBar(showNumbers);
        showNameAndLv();
    }
    layer.addChild(root_);
}

// Joins the rectangles of everything on the plate and moves the result by the plate's and the
// root's positions, so that states under the same layer can be compared.
Rect RoleState::bounds() const {
    Rect all;
    for (const NodePtr& piece : plate_.children()) {
        const Rect rect = piece->toParent().bounds({{}, piece->size()});
        all = Rect::fromEdges(std::min(all.left(), rect.left()), std::min(all.bottom(), rect.bottom()),
                              std::max(all.right(), rect.right()), std::max(all.top(), rect.top()));
    }
    return {all.origin + plate_.position() + root_->position(), all.size};
}

Rect RoleState::buffSlots() const {
    const Rect bars = bounds();
    const float height = buffLineHeight() * static_cast<float>(buffLines());
    return Rect::fromEdges(bars.left(), bars.bottom() - height, bars.right(), bars.bottom());
}

int RoleState::buffLines() const {
    // Room is kept even without buffs: a wide state reserves two lines, and three buffs make it
    // three.
    return std::max(narrow_ ? reservedNarrowBuffLines : reservedBuffLines,
                    static_cast<int>(buffs_.children().size()));
}

// The lines are listed one by one besides their slots, because a long buff name can be wider than
// the bars.
std::vector<Rect> RoleState::fixtures() const {
    std::vector<Rect> all{bounds(), buffSlots()};
    for (const NodePtr& line : buffs_.children()) {
        const Rect rect = line->toParent().bounds({{}, line->size()});
        all.push_back({rect.origin + buffs_.position() + root_->position(), rect.size});
    }
    return all;
}

// Works in two passes. If the lower plate spans 100 to 140 and the upper 120 to 160, the first
// pass lifts the upper to 140 to 180. With a ceiling of 170, the second lowers it to 130 to 170
// and then the lower one to 90 to 130. The list is taken by value, so sorting leaves the caller's
// order alone.
void RoleState::spreadOut(std::vector<RoleState*> states, float ceiling) {
    const auto sameColumn = [](const RoleState* a, const RoleState* b) {
        return a->bounds().left() < b->bounds().right() && b->bounds().left() < a->bounds().right();
    };
    std::ranges::stable_sort(states, {}, [](const RoleState* state) { return state->root_->position().y; });
    // Goes from the bottom up, so the plates below have settled before one is lifted over them.
    for (auto upper = states.begin(); upper != states.end(); ++upper)
        for (auto lower = states.begin(); lower != upper; ++lower)
            if (sameColumn(*upper, *lower))
                (*upper)->raise(std::max(0.F, (*lower)->bounds().top() - (*upper)->bounds().bottom()));

    // Goes from the top down, each plate limited by the ceiling and by those already placed above
    // it. It only ever lowers plates.
    for (auto lower = states.rbegin(); lower != states.rend(); ++lower) {
        float limit = ceiling;
        for (auto upper = states.rbegin(); upper != lower; ++upper)
            if (sameColumn(*upper, *lower))
                limit = std::min(limit, (*upper)->bounds().bottom());
        (*lower)->raise(std::min(0.F, limit - (*lower)->bounds().top()));
    }
}

void RoleState::raise(float distance) {
    plate_.setPosition(plate_.position() + Point{0, distance});
}

void RoleState::updateHpBar() {
    hp_.show(role_.unit.currentHp, role_.unit.maxHp);
    plate_.setOpacity(role_.unit.isAlive() ? 1 : fallenOpacity);
}

void RoleState::updateMpBar() {
    // There is no MP bar for a boss or for a unit without MP.
    if (mp_.fill)
        mp_.show(role_.unit.currentMp, role_.unit.maxMp);
}

void RoleState::showBuffState(const ConfigData& config) {
    // Where two rows stand, the lines are smaller and leave more of the body to the floating numbers.
    const float size = narrow_ ? 15 : 16;
    // The lines are built anew each time. They are not on the plate, so removing them does not
    // alter bounds().
    buffs_.removeAllChildren();
    // The lines hang from the bars, the first nearest, so that each keeps its place as others come and go.
    float y = bounds().bottom() - root_->position().y - buffLineHeight() / 2;
    for (const auto& [buffId, turnsLeft] : role_.unit.buff) {
        // An unknown buff is skipped before y moves, so it leaves no gap.
        const BuffRow* buff = config.cfg_buff.find(buffId);
        if (!buff)
            continue;
        const bool bad = static_cast<BuffType1>(buff->type1) == BuffType1::BAD;
        addText(buffs_, fmt::format("[{}{}]", spaced(buff->bname), turnsLeft), size,
                bad ? UICommon::Red : UICommon::Green, y);
        y -= buffLineHeight();
    }
}

void RoleState::Bar::show(std::int64_t current, std::int64_t maximum) const {
    // A maximum of zero or less counts as an empty bar, which also avoids dividing by zero.
    const float share = maximum > 0 ? static_cast<float>(current) / static_cast<float>(maximum) : 0;
    const float width = fullWidth * std::clamp(share, 0.F, 1.F);
    // Strips are placed by their middle, so the fill moves left as it shrinks to keep its left end
    // still. Half of 128 is 64 wide at x = -32, and its left end stays at -64.
    fill->setWidth(width).setPosition({(width - fullWidth) / 2, fill->position().y}).setVisible(width > 0);
    if (number)
        number->setText(std::to_string(std::max<std::int64_t>(current, 0)));
}

void RoleState::showHpBar(bool showNumber) {
    const BarLook& look = role_.unit.isBoss ? bossLook : hpLook;
    hpTroughHeight_ =
        addStrip(look.trough, look.troughBorder, look.troughWidth, 0).setName("hp_trough").height();
    hp_.fill = &addStrip(look.fill, fillBorder, look.fillWidth, 0).setName("hp_fill");
    // Taken after narrowing and before the first update, since later updates change the width of
    // the fill.
    hp_.fullWidth = hp_.fill->width();
    if (showNumber)
        hp_.number = &addText(plate_, "", 20, numberColor, 2);
    updateHpBar();
}

void RoleState::showMpBar(bool showNumber) {
    if (role_.unit.maxMp <= 0)
        return;
    // Placed relative to the HP trough, so a taller trough pushes the bar down: a height of 30
    // gives -25.
    const float y = 5 - hpTroughHeight_;
    addStrip(mpLook.trough, mpLook.troughBorder, mpLook.troughWidth, y).setOrder(-1);
    mp_.fill = &addStrip(mpLook.fill, fillBorder, mpLook.fillWidth, y).setName("mp_fill");
    mp_.fullWidth = mp_.fill->width();
    if (showNumber)
        mp_.number = &addText(plate_, "", 18, numberColor, y);
    updateMpBar();
}

void RoleState::showNameAndLv() {
    const BattleUnit& unit = role_.unit;
    // The name moves down from -20 to -35 when an MP bar stands in between.
    Label& name = addText(plate_, fmt::format("Lv.{} {}", unit.lv, unit.name), narrow_ ? 18 : 20, nameColor,
                          unit.maxMp > 0 ? -35 : -20);
    name.setName("name");
    // Only a name that is too long gets a fixed width and shrinks to it; shorter ones keep their
    // size.
    if (const float room = narrow_ ? longestNarrowName : longestName; name.width() > room)
        name.setShrinks(true).setWidth(room);
}

Node& RoleState::addStrip(std::string_view picture, float border, float width, float y) {
    Image& strip = plate_.add<Image>(picture).setSlices(Insets{.left = border, .right = border});
    return strip.setWidth(width * (narrow_ ? narrowing : 1)).setPosition({0, y});
}

Label& RoleState::addText(Node& parent, std::string text, float size, Rgb color, float y) {
    // Order 1 keeps the text in front of the strips.
    Label& label = parent.addChild(parent.make<Label>(std::move(text), size), 1);
    label.setStyle({.size = size, .bold = true, .outline = edgeFor(color)});
    label.setColor(color).setPosition({0, y});
    return label;
}

} // namespace kestrel
