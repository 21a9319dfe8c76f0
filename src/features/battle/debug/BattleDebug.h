#pragma once

#include "engine/scene/Node.h"
#include "model/battle/BattleProtocol.h"

namespace kestrel {

class BattleField;
class BattleSheets;
class Role;

// Developer aids. The switches are set in code only, and are all off in the shipped game.
class BattleDebug {
public:
    static constexpr int fieldRectTag = 113321;
    static constexpr int backgroundRectTag = 103727;

    bool enableHeroDebug = false;
    bool enablePvpDebug = false;
    bool enableHoreseDebug = false;
    bool enableMapDebug = false;
    bool enableForeverFighting = false;
    bool enableNoHurt = false;
    bool enableMonsterDebug = false;
    bool enableDrawSpriteRect = false;
    bool enableDrawBattleFieldRect = false;
    bool enableDrawBattleBgRect = false;
    bool DISABLE_PVE = false;

    // The field of the running idle fight, or null.
    using FieldFinder = std::function<BattleField*()>;

    // Each of these does what the switches that are on ask for, and so nothing in the shipped game.
    void dressUp(RoleList& roles) const;
    void decorate(Role& role, const ConfigData& config) const;
    void decorateField(Node& field, const Rect& visibleRect);
    void decorateBackground(Node& background) const;
    // As an idle fight starts: touches that step through jobs, and the mount buttons.
    void attachToIdlePage(Node& background, const ConfigData& config, const FieldFinder& findField);

    void changeHorse(int id) { horse_ = id; }
    std::string getHorseAniName(const BattleUnit& unit, const BattleSheets& sheets) const;
    void changeMonsterIndex(int index) { monster_ = index; }
    int getMonsterIndex() const { return monster_; }

    static void drawRect(int tag, const Rect& rect, Node& node, Rgb color = {0, 255, 0}, float size = 0.5F,
                         float borderSize = 0);

private:
    void showMountButtons(Node& page);

    int horse_ = 1;
    int monster_ = 1;
};

} // namespace kestrel
