/*
 * Puts the battle page behind the battle contract. The service looks the page up anew on each call
 * and keeps only the replay context itself, so it never holds a page that has gone. Device and
 * level events are dropped while there is no page, whereas starting a battle or asking for the
 * overlay throws. installBattle has to run before replayContextOf, which finds the context through
 * the service registered there.
 */
#include "features/battle/Battle.h"

#include "engine/base/Error.h"
#include "features/battle/idle/BattlePage.h"
#include "features/battle/replay/HeroFigure.h"
#include "features/battle/replay/ReplayContext.h"
#include "ui/DialogManager.h"
#include "ui/Game.h"

namespace kestrel {
namespace {

// The loop and the overlay belong to the page, and so begin and end with a login.
class BattleService final : public BattleContract {
public:
    explicit BattleService(Game& game) : replay(std::make_shared<ReplayContext>(game)), game_(game) {}

    void startNextBattle() override { page().loop().startNextBattle(); }

    void onDeviceActive() override {
        if (BattlePage* built = findPage())
            built->loop().onDeviceActive();
    }

    void onLvChange(int oldLevel, int newLevel) override {
        if (BattlePage* built = findPage())
            built->overlay().onLvChange(oldLevel, newLevel);
    }

    GlobalFighting& overlay() override { return page().overlay(); }

    std::shared_ptr<HeroPreview> createHeroPreview(const HeroLook& look) override {
        return makeHeroPreview(*replay, look);
    }

    const std::shared_ptr<ReplayContext> replay;

private:
    BattlePage* findPage() const { return game_.screens.find<BattlePage>(); }

    BattlePage& page() const {
        if (!findPage())
            throw Error("There are no battles outside the game");
        return *findPage();
    }

    Game& game_;
};

} // namespace

// The cast relies on installBattle providing BattleService for this contract; any other
// implementation would make it throw std::bad_cast.
std::shared_ptr<ReplayContext> replayContextOf(Game& game) {
    return dynamic_cast<BattleService&>(game.contract<BattleContract>()).replay;
}

void installBattle(Game& game) {
    game.contracts.provide<BattleContract, BattleService>(game);
    game.screens.add<BattlePage>();
    addBattleSet(game.dialogs);
    addBattleReport(game.dialogs);
    addBattleOfflineDetail(game.dialogs);
    addBossFall(game.dialogs);
}

} // namespace kestrel
