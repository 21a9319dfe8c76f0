#pragma once

#include "core/Scheduler.h"
#include "features/guide/TutorialSteps.h"
#include "ui/View.h"

namespace kestrel {

// The tutorial of one login. Its overlay swallows every touch, and one widget of the real screens at a time
// is lifted above it. However the tutorial ends, the overlay goes.
class NewPlayerGuide final : public View {
public:
    // At the first step of the player's stage.
    NewPlayerGuide(Game& context, Node& layer);
    ~NewPlayerGuide() override;

    void create() override;
    // Enters the current step.
    void show();
    bool hasFinish() const { return tutorialSteps(currentStage_).empty(); }

private:
    const TutorialStep& step() const { return tutorialSteps(currentStage_)[currentStep_ - 1]; }
    std::string missionId() const;

    void showText();
    void showWait(const std::string& text);
    void awaitWeapon();
    void awaitFightResult();

    Node* findTarget();
    void offerTarget();
    void watchTarget();
    void releaseTarget();

    void onButtonClicked(const Node& widget);
    void skipStage();
    void nextStage();
    void exitWithError();
    void end();

    NodePtr layer_;
    NodePtr target_;
    Point textBoxHome_;
    int currentStage_;
    int currentStep_ = 1;
    TimerSlot timer_{scheduler()};
};

} // namespace kestrel
