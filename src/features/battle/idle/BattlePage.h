/*
 * Declares the idle battle screen, which is also the BattleUI for other features and the page the
 * loop draws on. IdleLoop::Page is a private base, so outside code cannot call its overrides
 * through the screen, and create passes it to the loop with a cast.
 */
#pragma once

#include "contracts/battle.h"
#include "features/battle/idle/BattleStatistics.h"
#include "features/battle/idle/IdleHints.h"
#include "features/battle/idle/IdleLoop.h"
#include "features/battle/idle/SearchView.h"
#include "features/battle/overlay/BattleOverlay.h"
#include "ui/ScreenManager.h"

namespace kestrel {

// The screen on which the idle battles play. They go on while it is hidden.
class BattlePage final : public Screen<route::BattleUI>, public BattleUI, private IdleLoop::Page {
public:
    explicit BattlePage(Game& context);

    void create() override;
    void onShow(const Route& route) override;
    void onLoginOut() override;

    // Throws std::bad_optional_access before create and after onLoginOut, as overlay does.
    IdleLoop& loop() { return loop_.value(); }
    BattleOverlay& overlay() { return overlay_.value(); }

    Node& getSwitchMapButton() override;
    void showChallengeBoss() override;
    void hideChallengeBoss() override;
    void resetStatistics() override;

    void setGuideIcon(std::string_view mark) override;
    bool checkGuideIcon(std::string_view mark) override;
    bool removeGuideIcon(std::string_view mark) override;

    std::optional<StatisticsData> battleStatisticsData() const override;
    const BattleReply& battleData() const override;

private:
    Node& fieldParent() override { return root(); }
    Rect visibleRect() const override;
    void showBattleOpening() override;
    void showBattleEnd(const std::optional<ResultData>& result) override;
    void showStatistics(const StatisticsData& statistics, double piecesPerHour) override;
    void showRest(const std::string& message, int secondsLeft) override;

    void wireButtons();
    void createBackground();
    void updateMap();
    void showMapList(bool shown);
    void toggleMapList();
    void toggleStatistics();
    void quickBattle();
    void openEliteDungeon();
    Node* buttonOfMark(std::string_view mark) const;

    // Declared ahead of the views and the loop made from it, so the page lets go of it after they
    // are destroyed.
    const std::shared_ptr<ReplayContext> replay_;
    IdleHints hints_;
    // Empty until the first updateMap, which makes the first map count as a change.
    std::optional<int> lastMapId_;
    std::optional<SearchView> searchView_;
    // Empty until the player first asks for the statistics.
    std::optional<BattleStatistics> battleStatisticsUI_;
    std::optional<BattleOverlay> overlay_;
    // Declared last and so destroyed first, in the same order as onLoginOut.
    std::optional<IdleLoop> loop_;
};

} // namespace kestrel
