#pragma once

#include "engine/widgets/Image.h"
#include "model/battle/BattleType.h"
#include "model/battle/BattleUnit.h"
#include "ui/BattleSheets.h"

namespace kestrel {

struct ReplayContext;

// The picture of one unit: body, mount and wings, standing on the origin of `ui_root`.
// The centre of every frame of a unit's sheets is that point on the ground.
class Role {
public:
    // `values` must outlive the role. A team-battle replay draws its units smaller.
    Role(ReplayContext& context, BattleUnit& values, std::optional<BattleType> btype = {});
    ~Role();
    Role(const Role&) = delete;
    Role& operator=(const Role&) = delete;

    void addToScene(Node& parent, int zorder = 0) { parent.addChild(ui_root, zorder); }
    void removeFromScene() { ui_root->removeFromParent(Cleanup::no); }
    Point getPosition() const { return ui_root->position(); }
    void setPosition(Point position) { ui_root->setPosition(position); }

    // Sizes are those of the visible part of the current frame.
    float getRealHeight() const;
    float getHorseHeight() const;
    // The middle of the visible body, moved by `offset` in the body's own pixels.
    Point pointOnBody(Point offset = {}) const;
    // Where projectiles start.
    Point getPositionOfRectCenter() const;
    // How far above the ground the HP bar belongs. The male leader's stands higher, given the room.
    float statusHeight(bool crowded) const;

    // A pose lasts until the next one.
    void showIdleAnimation();
    void showAttackAnimation();
    // Attacks for ever.
    void showAttackAnimation2();
    void showUnderAttackAnimation();
    void showDeadAnimation();
    void showDeadFrame();
    void showIdleFrame();

    BattleUnit& unit;
    const bool inTeamBattle;
    const NodePtr ui_root;
    Image& ui_shadow;
    Image& ui_horse;
    Image& ui_role;
    Image& ui_wing;

private:
    struct Figure {
        Image* sprite;
        BattleSheet sheet;
    };

    void playOnceThenIdle(const std::string& kind);

    // The body first, then the mount and the wings if it has them.
    std::vector<Figure> figures_;
};

} // namespace kestrel
