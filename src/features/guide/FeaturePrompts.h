#pragma once

#include "ui/View.h"

#include <functional>

namespace kestrel {

// The feature prompts of one login: one at a time, in the order of the levels that open them, each with a
// button that takes the player there. The server keeps the index of the next; a press reports the prompt
// used, and the next player record brings the index that follows.
class NewActivityGuide final : public View {
public:
    // Hidden on `layer`; `tutorialRunning` keeps them quiet while it holds.
    NewActivityGuide(Game& context, Node& layer, std::function<bool()> tutorialRunning);

    void create() override;
    // Shows the prompt of the player's index, if it may show now.
    void show();

private:
    struct Prompt;
    static const Prompt* promptAt(int index);
    bool mayShow(const Prompt& prompt) const;
    void report();

    NodePtr layer_;
    std::function<bool()> tutorialRunning_;
    const Prompt* shown_ = nullptr;
    // A press is on its way to the server: another would skip a prompt for good.
    bool reporting_ = false;
};

} // namespace kestrel
