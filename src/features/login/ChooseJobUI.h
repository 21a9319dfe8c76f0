#pragma once

#include "ui/View.h"

namespace kestrel {

// Character creation: three jobs in two sexes, on a strip of cards and a row of portraits.
class ChooseJobUI final : public View {
public:
    ChooseJobUI(Game& context, Callback onCreated) : View(context), onCreated_(std::move(onCreated)) {}

    void create() override;

private:
    void buildCards();
    // Portraits count from 1. The strip follows in that many seconds.
    void choose(int portrait, double seconds);
    void onArrow(int step);
    void onSwipe(int direction);
    void createCharacter();

    Callback onCreated_;
    int chooseNum_ = 1;
    bool swipeLocked_ = false;
};

} // namespace kestrel
