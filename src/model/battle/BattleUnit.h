#pragma once

#include "model/battle/BattleAction.h"

#include <map>
#include <string>

namespace kestrel {

struct RoleData {
    std::string name;
    int job = 0; // 0 for a monster
    int sex = 0;
    int lv = 0;
    Whole maxHp = 0;
    Whole currentHp = 0;
    Whole maxMp = 0;
    Whole currentMp = 0;
    bool isBoss = false;
    int picIndex = 0;
    int suit = 0;
    int horse = 0;
};

// The values of one fighter as the log changes them. `Role` is its picture.
struct BattleUnit : RoleData {
    Side side = SIDE_PLAYER;
    int id = roleId(SIDE_PLAYER, 0);
    std::map<int, int> buff = {}; // buff id to turns left

    bool isPlayerSide() const { return side == SIDE_PLAYER; }
    bool isEnemySide() const { return side == SIDE_ENEMY; }
    bool isEnemyPlayer() const { return isEnemySide() && job != 0; }
    bool isHeroRole() const;
    bool isRiding() const { return horse > 0; }
    bool isAlive() const { return currentHp > 0; }
    bool hasBuff(int buffId) const { return buff.contains(buffId); }

    void updateBuffState(int buffId, int leftTurn);
    // Signed amounts; the result stays between 0 and the maximum.
    void addHp(Whole hp);
    void addMp(Whole mp);

    void takeHit(const Hit& hit);
    void takeBuffEffect(BuffType2 working, Whole value);
};

} // namespace kestrel
