#pragma once

#include "engine/widgets/RichTextElement.h"

#include <deque>

namespace kestrel {

struct Game;

// Shows system broadcasts at the top of the window, one after another.
class BroadcastBanner {
public:
    explicit BroadcastBanner(Game& game) : game_(game) {}

    void enqueue(Runs elements);

private:
    void showNext();

    Game& game_;
    std::deque<Runs> waiting_;
    std::shared_ptr<Node> banner_;
};

} // namespace kestrel
