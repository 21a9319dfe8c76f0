/*
 * Gives developers marks, labels and controls on top of a battle, as far as the switches ask for
 * them. dressUp changes units before they are shown, the decorate methods add marks to nodes, and
 * attachToIdlePage wires touches and mount buttons to the page. Marks, labels and buttons hang on
 * their node under fixed tags, so putting one up again replaces it instead of stacking a second.
 * The chosen mount and monster are only stored here, for others to ask for.
 */
#include "features/battle/debug/BattleDebug.h"

#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "features/battle/replay/BattleField.h"
#include "model/ConfigData.h"
#include "model/battle/RoleAnimationConfig.h"
#include "ui/Colors.h"

namespace kestrel {
namespace {

constexpr int onTop = 100;
constexpr float inputBorder = 16;
// Two aids on the same node must not share a tag, or putting up one would remove the other.
constexpr int jobLabelTag = 17222;
constexpr int spriteMarksTag = 17223;
constexpr int mountButtonsTag = 17226;
constexpr int firstPlayer = roleId(SIDE_PLAYER, 0);
constexpr int firstEnemy = roleId(SIDE_ENEMY, 0);

// A child of `node` that draws by a function, in place of an earlier one with its tag.
class Sketch : public Node {
public:
    using Draw = std::function<void(const Painter&)>;

    Sketch(Assets& assets, Draw how) : Node(assets), draw_(std::move(how)) {}
    void draw(const Painter& painter) override { draw_(painter); }

    static void put(Node& node, int tag, Draw how) {
        node.removeChildByTag(tag);
        node.addChild(node.make<Sketch>(std::move(how)), onTop, tag);
    }

private:
    Draw draw_;
};

// Each edge begins as a rectangle without height or without width and gets its thickness only from
// being grown by size.
void outline(const Painter& painter, const Rect& rect, Rgb color, float size) {
    for (const float y : {rect.bottom(), rect.top()})
        painter.fill(Rect::fromEdges(rect.left(), y, rect.right(), y).grown(size), color);
    for (const float x : {rect.left(), rect.right()})
        painter.fill(Rect::fromEdges(x, rect.bottom(), x, rect.top()).grown(size), color);
}

// The visible part of the sprite's frame, with dots on its centre and on the frame's.
void drawTextureRect(Image& sprite) {
    // The sketch may hold the sprite by reference because it is the sprite's own child. It reads
    // the frame at each drawing, so the marks follow an animation from frame to frame.
    Sketch::put(sprite, spriteMarksTag, [&sprite](const Painter& painter) {
        const Size visible = sprite.frame().source.size;
        // The corner is the centre less half the size: a visible part of 40 by 60 centred on (50,
        // 50) starts at (30, 20).
        outline(painter, {sprite.visibleCenter() - visible.center(), visible}, UICommon::Green, 0.5F);
        painter.fill(Rect{sprite.size().center(), {}}.grown(3), UICommon::Red);
        painter.fill(Rect{sprite.visibleCenter(), {}}.grown(3), UICommon::Blue3);
    });
}

void showJobLabel(Role& role, const ConfigData& config) {
    const BattleUnit& unit = role.unit;
    const std::string text = fmt::format("[{}]{}/{}", unit.job, config.cfg_jobs[unit.job],
                                         unit.sex == Sex::male ? _TEXT("男") : _TEXT("女"));
    role.ui_root->removeChildByTag(jobLabelTag);
    role.ui_root->addChild(role.ui_root->make<Label>(text, 20), onTop, jobLabelTag)
        .setOutline({2})
        .setPosition({0, -16});
}

// The sex flips each time and the job moves on only when it comes back to male. From job 1 male
// the steps are 1 female, 2 male, 2 female, 3 male, 3 female and 1 male again, so six touches show
// every pair. An actor that was not found is passed over.
void stepJobAndSex(BattleField::Actor* actor, const ConfigData& config) {
    if (!actor)
        return;
    BattleUnit& unit = actor->role.unit;
    unit.sex = unit.sex == Sex::male ? Sex::female : Sex::male;
    if (unit.sex == Sex::male)
        unit.job = unit.job % 3 + 1;
    showJobLabel(actor->role, config);
}

} // namespace

// The duel switch makes the first unit of either side a male of job 1. The mount switch alone
// seats just the first player; with both on, the first enemy rides too.
void BattleDebug::dressUp(RoleList& roles) const {
    for (BattleUnit& unit : roles) {
        const bool duellist = enablePvpDebug && (unit.id == firstPlayer || unit.id == firstEnemy);
        if (duellist)
            unit.job = unit.sex = 1;
        // Only heroes have riding sheets.
        if (enableHoreseDebug && (duellist || unit.id == firstPlayer) && unit.isHeroRole())
            unit.horse = 1;
    }
}

void BattleDebug::decorate(Role& role, const ConfigData& config) const {
    if (enableHeroDebug && role.unit.job != 0)
        showJobLabel(role, config);
    if (enableDrawSpriteRect)
        drawTextureRect(role.ui_role);
}

void BattleDebug::decorateField(Node& field, const Rect& visibleRect) {
    if (enableDrawBattleFieldRect)
        drawRect(fieldRectTag, visibleRect, field);
    if (!enableMonsterDebug)
        return;
    TextInput& box = field.add<TextInput>().setText(_TEXT("输入怪物id"));
    box.setPicture("res/ui/theme/input.png")
        .setSlices(Insets{inputBorder, inputBorder, inputBorder, inputBorder});
    box.setName("input_monster").setSize({240, 48}).setPosition(visibleRect.center());
    // Any event of the box rereads the whole text, whatever its kind. The handler also keeps this
    // object, which must therefore outlive the field.
    box.onEvent([this, &box](TextInput::Event) { changeMonsterIndex(toInt(toWhole(box.text()))); });
}

void BattleDebug::decorateBackground(Node& background) const {
    if (enableDrawBattleBgRect)
        drawRect(backgroundRectTag, {{}, background.size()}, background);
}

void BattleDebug::attachToIdlePage(Node& background, const ConfigData& config, const FieldFinder& findField) {
    // Stands before the early return because the mount buttons depend on their own switch and not
    // on the two tested next.
    if (enableHoreseDebug)
        showMountButtons(background);
    if (!enableHeroDebug && !enablePvpDebug)
        return;
    // findField is copied and asked again at each touch, since the running fight changes while the
    // page stays. config is kept by reference and must outlive the handler.
    background.setTouchable(true).onTouch([this, &config, findField](const Touch& touch) {
        // Only the start of a touch counts; its later phases would step the units again within one
        // tap. Between fights the finder gives null and the touch does nothing.
        BattleField* field = touch.phase == TouchPhase::began ? findField() : nullptr;
        if (!field)
            return;
        stepJobAndSex(field->find(firstPlayer), config);
        if (enablePvpDebug)
            stepJobAndSex(field->find(firstEnemy), config);
    });
}

// Some mounts have a sheet for each side, others one for both. For mount 7 on the player's side
// horse_007_b is tried first, and horse_007 is the fallback.
std::string BattleDebug::getHorseAniName(const BattleUnit& unit, const BattleSheets& sheets) const {
    const std::string plain = fmt::format("horse_{:03}", horse_);
    const std::string sided = plain + (unit.isPlayerSide() ? "_b" : "_f");
    return sheets.unit(sided).exists() ? sided : plain;
}

// A positive borderSize moves the outline inwards. Everything is captured by value, since the
// sketch goes on drawing after this call has returned.
void BattleDebug::drawRect(int tag, const Rect& rect, Node& node, Rgb color, float size, float borderSize) {
    Sketch::put(node, tag,
                [=](const Painter& painter) { outline(painter, rect.grown(-borderSize), color, size); });
}

void BattleDebug::showMountButtons(Node& page) {
    page.removeChildByTag(mountButtonsTag);
    Node& row = page.addChild(page.make<Node>(), onTop, mountButtonsTag)
                    .setPosition({page.width() / 2, page.height() - 200});
    Label& number = row.add<Label>(fmt::format("horse: {}", horse_)).setOutline({2});
    const auto addButton = [&](const std::string& caption, int step) {
        Button& button = row.add<Button>("res/ui/button2/btn_01.png").setTitle(caption);
        // The step also serves as direction and place: 1 puts the button 160 to the right of the
        // number, -1 as far to the left.
        button.setName(step > 0 ? "btn_nextMount" : "btn_previousMount").setPosition({step * 160, 0});
        button.onClick([this, step, &number] {
            constexpr int mounts = RoleAnimationConfig::mountCount;
            number.stage()->setTimeScale(1);
            // Keeps the mount within 1 to mounts, wrapping at both ends. With 9 mounts, next from
            // 9 gives (9 + 1 + 8) % 9 + 1 = 1, and previous from 1 gives (1 - 1 + 8) % 9 + 1 = 9.
            // Adding mounts - 1 also keeps the left side of % from going negative.
            changeHorse((horse_ + step + mounts - 1) % mounts + 1);
            number.setText(fmt::format("horse: {}", horse_));
        });
    };
    addButton(_TEXT("坐骑+"), 1);
    addButton(_TEXT("坐骑-"), -1);
}

} // namespace kestrel
