#pragma once

#include "contracts/GameUI.h"
#include "core/Command.h"

namespace kestrel {

class GameScene;
struct Game;
struct LevelChange;

// GameShell.cpp enters and leaves the game; PlayerRecord.cpp keeps the record and the hint guides fresh.
class GameShell final : public GameUI {
public:
    explicit GameShell(Game& game);
    ~GameShell() override;
    static GameShell& of(Game& game);

    void doEnterGame() override;
    bool inGame() const override;
    void exitGame() override;
    void doExitGame(const ExitPlan& plan) override;

    Node& layer(Layer layer) override;
    MainBtn* mainBtn() override;
    void setMainHeaderVisible(bool visible) override;
    void refreshMainHeader() override;

    void loadUinfo() override;
    void onLoadUinfo(const Value& uinfo) override;
    void onActive() override;
    void refreshSuitCondition() override;
    void discount(Callback onLoaded) override;

    void loadGuide();
    void setGuide(std::string_view type) override;
    void showGuide(std::string_view type, bool onlyAdvance) override;
    void setGuideIcon(std::string_view mark) override;

    // The last one the main page showed; it outlives a login.
    std::optional<double> battleWinRate;

private:
    void tearDown();
    void leave(const ExitPlan& plan);
    void runLevelHooks(const LevelChange& change);
    // Ignores a refusal. The transport drops a reply that arrives after the logout.

    Game& game_;
    std::unique_ptr<GameScene> scene_;
    bool logoutFailed_ = false;
    Lifetime thisLogin_;
    Lifetime lifetime_;
};

} // namespace kestrel
