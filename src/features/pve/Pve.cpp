/*
 * Gives the rest of the game its way to the map list through PveContract, and registers this
 * feature's dialog and screens. The list lives from createMapList() until logout.
 */
#include "features/pve/Pve.h"

#include "contracts/pve.h"
#include "features/pve/Map.h"
#include "ui/Game.h"

namespace kestrel {
namespace {

class Pve final : public PveContract {
public:
    explicit Pve(Game& game) : game_(game) {
        game.events.loggedOut.connect(lifetime_, [this] { map_.reset(); });
    }

    void createMapList(Node& holder) override {
        // Replaces any earlier list, which is destroyed first.
        map_.emplace(game_).create();
        holder.addChild(map_->root().shared_from_this());
        map_->draw();
    }

    void refreshBossAttempts() override {
        if (map_)
            map_->refreshAttempts();
    }

    Node* getPkBossButton() override { return map_ ? &map_->getPkBossButton() : nullptr; }

    // Needs a list: value() throws when there is none, unlike the two methods above.
    void buyMopNum() override { map_.value().buyMopNum(std::nullopt); }

private:
    Game& game_;
    std::optional<Map> map_;
    Lifetime lifetime_;
};

} // namespace

void installPve(Game& game) {
    game.contracts.provide<PveContract, Pve>(game);
    addInfoDialogBattleOffline(game.dialogs);
    addSkyTower(game.screens);
    addWorldBoss(game.screens);
}

} // namespace kestrel
