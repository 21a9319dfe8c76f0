#pragma once

#include "contracts/growth.h"
#include "contracts/shell.h"
#include "ui/Toolkit.h"

namespace kestrel {

// The hub of the game: the town, the player's numbers and the ways to everything else.
class MainPage final : public Screen<route::MainUI>, public MainUI {
public:
    using Screen::Screen;

    // MainUI.cpp
    void create() override;
    void onShow(const Route&) override;
    Node& widget(std::string_view name) override { return ui[name]; }
    void refreshUinfoDisplay() override;
    void setBattleRate(double rate) override;
    void battleFinish(Whole coin, Whole exp) override;

    // MainUITown.cpp
    void setGuideIcon(std::string_view mark) override;
    bool checkGuideIcon(std::string_view mark) override;
    void removeGuideIcon(std::string_view mark) override;
    void entryActivityList() override;

    // MainUINotices.cpp
    void askEntryNotices();
    void showImg() override;
    void getRonglian() override;
    void freeEffect(bool giftWaits) override;
    void DelectBtnFree() override { ui.setVisible("btn_free", false); }

private:
    void wireSideControls();
    void wireOffers();
    void paintNewcomerBonus();

    void buildTown();
    void animateTown();
    Node* buildingOf(std::string_view mark) const;
    void enterShop();
    void enterSmithy();
    void enterHallOfFame();
    void enterHomestead();
    void enterDarkTower();
    void enterArena();
    void enterClub();

    void ActivityImg();
    void showNoticeDots();
    void DelectImg();
    void activityEffect();
    void openMilestones(const LevelGiftState& gifts);

    bool shownBefore_ = false;
    // The level at which the milestone button was last asked about.
    int oldLv_ = 0;
};

} // namespace kestrel
