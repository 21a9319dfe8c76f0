#pragma once

#include "features/battle/replay/BattleTips.h"
#include "features/battle/replay/Role.h"
#include "features/battle/replay/RoleState.h"
#include "model/battle/BattleProtocol.h"

#include <list>

namespace kestrel {

class ShadowLayer;
struct EffectRow;

// Everything that is drawn of one fight: shadows, units, effects, status displays and floating texts, in that
// order, so that neither a body nor an effect hides a bar.
class BattleField {
public:
    struct Place {
        Point position;
        std::optional<float> bodyScale = {}; // only in a single row

        bool twoRows() const { return !bodyScale; }
    };

    // A unit as it stands on the field.
    struct Actor {
        Actor(BattleField& field, BattleUnit& unit, const Place& place, std::optional<BattleType> btype);

        void updateBars();
        void stepBack(float distance);

        Role role;
        RoleState state;
        BattleTips tips;
    };

    BattleField(ReplayContext& context, Node& parent, int zorder);
    ~BattleField();
    BattleField(const BattleField&) = delete;
    BattleField& operator=(const BattleField&) = delete;

    // Where the unit at `position` (from 0) of a side of `count` stands.
    static Place placeOf(Side side, int position, int count, const Rect& visibleRect);
    // For the top left corner of the background picture.
    static Point getBackgroundPosition(const Rect& visibleRect);
    // Fills the five slots "Image_prize1" to "Image_prize5" of the panel, and shows it.
    static void showPrize(const ConfigData& config, const BattlePrize& prize, Node& panel);

    Node& root() const { return *root_; }
    // Replaces the units on the field. The list must stay as long as they are shown.
    void showRole(RoleList& roleList, const Rect& visibleRect, std::optional<BattleType> btype);
    // Null when the field has no such unit.
    Actor* find(int id);
    void showSkillEffect(const Actor& user, const EffectRow& effect, const Actor& target);
    void hideAllAliveEnemy();

private:
    void cutEffectsOffBelow(float bottom);
    void openUpRow(Side side, float ceiling);

    ReplayContext& context_;
    NodePtr root_;
    ShadowLayer& layerShadow_;
    Node& layerRole_;
    Node& layerEffect_;
    Node& layerState_;
    Node& layerTips_;
    TipRoom tipRoom_;
    std::list<Actor> actors_;
};

} // namespace kestrel
