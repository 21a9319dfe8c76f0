#pragma once

#include "features/chat/ChatRuns.h"

#include <deque>

namespace kestrel {

// The latest lines of chat on the main page.
class LatestStrip {
public:
    explicit LatestStrip(Game& game) : game_(game) {}

    // Does nothing while another screen shows.
    void show(const ChatMessage& message);

private:
    struct Line {
        Runs runs;
        int tag = 0;
    };

    void addLine(Node& host, int place) const;

    Game& game_;
    // Newest first.
    std::deque<Line> lines_;
    double lastArrival_ = 0;
};

} // namespace kestrel
