#include "tools/stress/Monkey.h"

#include "engine/Engine.h"
#include "engine/graphics/Snapshot.h"
#include "tools/drive/WidgetSearch.h"
#include "tools/stress/Journal.h"

namespace kestrel {
namespace {

constexpr const char* typedTexts[] = {"1",
                                      "0",
                                      "25",
                                      "-3",
                                      "99999999999999999999",
                                      "Wren",
                                      " ",
                                      "龘鷹",
                                      "😀\u202e",
                                      "%s{1}%n",
                                      "a&b=c,\"d\"\\",
                                      "<b>#1|",
                                      "x\ny\t",
                                      "The quick brown kestrel hovers over the lazy field mouse again"};
constexpr Key keys[] = {Key::backspace, Key::erase, Key::left,  Key::right,
                        Key::home,      Key::end,   Key::enter, Key::tab};

// Tells the "btn_ok" of one view from that of another, but not one row of a list from the next.
std::string placeOf(const Node& control) {
    std::string place;
    for (const Node* node = &control; node; node = node->parent())
        place += node->name() + "/";
    std::erase_if(place, [](unsigned char letter) { return std::isdigit(letter); });
    return place;
}

} // namespace

void Monkey::step() {
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    static constexpr Habit habits[] = {
        {640, &Monkey::tapControl}, {70, &Monkey::tapInHaste},      {110, &Monkey::tapAnywhere},
        {70, &Monkey::drag},        {15, &Monkey::turnWheel},       {8, &Monkey::pressBack},
        {45, &Monkey::wait},        {12, &Monkey::visitBackground}, {2, &Monkey::logOut}};

    if (player_.engine().quitRequested()) {
        journal::noteStep("start the game again");
        return player_.relaunch();
    }
    if (player_.engine().stage.focus() && random_.chance(0.6))
        return type();

    int total = 0;
    const Habit* chosen = nullptr;
    for (const Habit& habit : habits)
        if (random_.between(1, total += habit.weight) <= habit.weight)
            chosen = &habit;
    (this->*chosen->act)();
    look();
}

Node* Monkey::pickControl() {
    const std::vector<Node*> shown = shownNodes(player_.engine().stage.scene());
    std::vector<std::pair<double, Node*>> controls;
    for (Node* node : shown) {
        if (!node->touchable())
            continue;
        const bool isControl =
            node->hasClickHandler() || node->kind() == "input" || node->kind() == "checkBox";
        const double boredom = (1 + uses_[placeOf(*node)]) * (isControl ? 1 : 10);
        controls.emplace_back(boredom * -std::log(1 - random_.unit()), node);
    }
    std::ranges::stable_sort(controls, {}, &std::pair<double, Node*>::first);
    for (const auto& [rank, control] : controls)
        if (const auto point = tapPoint(*control); point && control->stage()->nodeAt(*point) == control) {
            ++uses_[placeOf(*control)];
            return control;
        }
    return nullptr;
}

Point Monkey::pickPoint() {
    const Size size = player_.engine().stage.gameSize();
    return {static_cast<float>(random_.between(0, static_cast<int>(size.width))),
            static_cast<float>(random_.between(0, static_cast<int>(size.height)))};
}

// Drawing has faults of its own, but drawing every frame would take most of the time.
void Monkey::look() {
    if (!random_.chance(0.1))
        return;
    DrawList list;
    player_.engine().stage.paint(list);
    render(list);
}

void Monkey::tapControl() {
    const Node* control = pickControl();
    if (!control)
        return tapAnywhere();
    journal::noteStep("tap " + describe(*control));
    player_.tapAt(*tapPoint(*control));
}

// A second tap, on the same spot or another, before anything has come of the first.
void Monkey::tapInHaste() {
    const Node* control = pickControl();
    if (!control)
        return tapAnywhere();
    const bool twice = random_.chance(0.5);
    journal::noteStep(fmt::format("tap {} {}", describe(*control), twice ? "twice" : "and go on at once"));
    const Point point = *tapPoint(*control);
    player_.touch(TouchPhase::began, point);
    player_.touch(TouchPhase::ended, point);
    if (twice)
        player_.tapAt(point);
}

void Monkey::tapAnywhere() {
    const Point point = pickPoint();
    journal::noteStep(fmt::format("tap at {},{}", point.x, point.y));
    player_.tapAt(point);
}

void Monkey::drag() {
    const Point from = pickPoint();
    const Point to = pickPoint();
    journal::noteStep(fmt::format("drag from {},{} to {},{}", from.x, from.y, to.x, to.y));
    player_.drag(from, to);
}

void Monkey::turnWheel() {
    const Point point = pickPoint();
    const auto notches = static_cast<float>(random_.between(-9, 9));
    journal::noteStep(fmt::format("turn the wheel by {} at {},{}", notches, point.x, point.y));
    player_.engine().stage.wheel(point, {0, notches});
    player_.settle();
}

void Monkey::type() {
    if (random_.chance(0.3)) {
        const Key key = random_.pick(keys);
        journal::noteStep(fmt::format("press key {}", static_cast<int>(key)));
        player_.engine().stage.pressKey(key);
        return player_.frame();
    }
    const std::string text = random_.pick(typedTexts);
    journal::noteStep("type " + Json(text).dump());
    player_.type(text);
}

void Monkey::pressBack() {
    journal::noteStep("back");
    player_.back();
}

// No frames run meanwhile, as on a phone.
void Monkey::visitBackground() {
    constexpr double longestReplySeconds = 40;
    constexpr int absences[] = {1, 5, 40, 600, 8 * 3600};
    const int seconds = random_.pick(absences);
    journal::noteStep(fmt::format("go to the background for {} s", seconds));
    player_.background();
    player_.engine().http->waitUntilIdle(longestReplySeconds);
    player_.clock().advance(seconds);
    player_.foreground();
}

void Monkey::wait() {
    const int seconds = random_.between(1, 8);
    journal::noteStep(fmt::format("wait {} s", seconds));
    player_.wait(seconds);
}

void Monkey::logOut() {
    journal::noteStep("log out");
    player_.back();
    if (player_.canTap("btn_yes"))
        player_.tap("btn_yes");
}

} // namespace kestrel
