#pragma once

#include "engine/base/Random.h"
#include "tools/drive/Driver.h"

namespace kestrel {

// Plays at random, and is drawn to the controls it has used least.
class Monkey {
public:
    Monkey(Driver& player, std::uint64_t seed) : player_(player), random_(seed) {}

    void step();

private:
    void tapControl();
    void tapInHaste();
    void tapAnywhere();
    void drag();
    void turnWheel();
    void type();
    void pressBack();
    void visitBackground();
    void wait();
    void logOut();
    void enterCountry();

    // Null when none can be reached.
    Node* pickControl();
    // Where to tap it, once it is brought into view; none when it cannot be.
    std::optional<Point> aimAt(Node& control);
    void swipeToward(const Node& place);
    Point pickPoint();
    void look();

    Driver& player_;
    Random random_;
    std::map<std::string, int> uses_;
};

} // namespace kestrel
