#pragma once

#include "ui/View.h"

namespace kestrel {

// The loading view, and the steps of entering the game that run behind it. When a reply that a step waits for
// fails, the view stays, and the back key leads out.
class GameLoading final : public View {
public:
    using View::View;

    void create() override;
    void start();
    // Clamped to 0..100.
    void setPercent(double percent);

private:
    void showStep(const std::string& text, double percent);

    // In the order in which they run.
    void buildScreens();
    void loadBag();
    void loadEquipment();
    void startGame();
    void showAutoUI();
    void startGuides();
};

} // namespace kestrel
