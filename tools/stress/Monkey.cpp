/*
 * Plays the client at random, one action for each call of step(). The action is drawn by weight
 * and noted in the journal before it is carried out through the Driver, so the journal still names
 * it when it throws. Aimed taps pass through pickControl(), which favours what has been used
 * least, and aimAt(), which may first swipe a place into view; when either comes to nothing, a tap
 * anywhere takes their turn. The draws come from one Random, so adding or reordering one changes
 * what a seed plays.
 */
#include "tools/stress/Monkey.h"

#include "contracts/GameUI.h"
#include "contracts/country.h"
#include "contracts/shell.h"
#include "engine/Engine.h"
#include "engine/graphics/Snapshot.h"
#include "tools/drive/WidgetSearch.h"
#include "tools/stress/Journal.h"
#include "ui/AlertManager.h"
#include "ui/DialogManager.h"
#include "ui/ScreenManager.h"

namespace kestrel {
namespace {

// Plain entries beside ones that strain parsing and layout: a number beyond 64 bits, format
// placeholders, separators, markup and line breaks.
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
    // Rows named "row_3" and "row_12" both become "row_" and so share one count in uses_. The
    // letter is taken as unsigned char because isdigit is undefined for negative values, which the
    // bytes of a non-ASCII name may be.
    std::erase_if(place, [](unsigned char letter) { return std::isdigit(letter); });
    return place;
}

// A named picture on a panel that takes the touches itself and tells its places apart, as the town does its
// buildings: a player taps the picture, not the panel.
bool isPlaceOnSurface(const Node& node) {
    const Node* surface = node.parent();
    return !node.name().empty() && surface && surface->touchable() && !surface->hasClickHandler() &&
           node.kind() == "image" && surface->kind() == "image";
}

// A touch on an untouchable picture falls to its surface, so the parent counts as a hit too. The
// control must be on a stage, which isInView() checks first.
bool takesTapAt(const Node& control, Point point) {
    const Node* hit = control.stage()->nodeAt(point);
    return hit == &control || (!control.touchable() && hit == control.parent());
}

// A swipe may have led elsewhere, and taken the place off the stage.
bool isInView(const Node& control) {
    if (!control.stage() || !control.isShown())
        return false;
    const auto point = tapPoint(control);
    return point && takesTapAt(control, *point);
}

// A place that lies beyond the window's edge is reached by swiping its surface, when that is in view.
bool isWithinReach(const Node& control) {
    return isInView(control) || (isPlaceOnSurface(control) && isInView(*control.parent()));
}

} // namespace

void Monkey::step() {
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    // The weights are relative. They add up to 978, so tapControl comes up in about 65 of 100
    // draws.
    static constexpr Habit habits[] = {{640, &Monkey::tapControl},  {70, &Monkey::tapInHaste},
                                       {110, &Monkey::tapAnywhere}, {70, &Monkey::drag},
                                       {15, &Monkey::turnWheel},    {8, &Monkey::pressBack},
                                       {45, &Monkey::wait},         {12, &Monkey::visitBackground},
                                       {2, &Monkey::logOut},        {6, &Monkey::enterCountry}};

    if (player_.engine().quitRequested()) {
        journal::noteStep("start the game again");
        return player_.relaunch();
    }
    // Typing needs the focus. It takes 6 in 10 steps while a field has it, and the others may tap
    // elsewhere. This return skips look().
    if (player_.engine().stage.focus() && random_.chance(0.6))
        return type();

    // A weighted choice in one pass: each habit replaces the choice so far with the chance that
    // its weight has in the running total. The first is taken for certain, 640 of 640, so chosen
    // is never null below; the second takes over in 70 of 710 cases.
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
        if (!node->touchable() && !isPlaceOnSurface(*node))
            continue;
        // A touchable node without a handler is still picked at times, but counts as ten times as
        // boring.
        const bool isControl = !node->touchable() || node->hasClickHandler() || node->kind() == "input" ||
                               node->kind() == "checkBox";
        // The rank is an exponential draw with boredom as its mean, so the chance to come first
        // goes with 1 / boredom: an unused control beats one used three times in 4 of 5 cases.
        const double boredom = (1 + uses_[placeOf(*node)]) * (isControl ? 1 : 10);
        controls.emplace_back(boredom * -std::log(1 - random_.unit()), node);
    }
    std::ranges::stable_sort(controls, {}, &std::pair<double, Node*>::first);
    // Reach is tested in order of rank, and only until one passes. The use is counted before
    // aimAt() is tried, so a place that no swipe brings into view grows boring as well.
    for (const auto& [rank, control] : controls)
        if (isWithinReach(*control)) {
            ++uses_[placeOf(*control)];
            return control;
        }
    return nullptr;
}

std::optional<Point> Monkey::aimAt(Node& control) {
    if (isInView(control))
        return tapPoint(control);
    // The game may drop the control in answer to the swipe; the shared pointer keeps it alive for
    // the checks that follow.
    const NodePtr kept = control.shared_from_this();
    swipeToward(control);
    if (!isInView(*kept))
        return std::nullopt;
    return tapPoint(*kept);
}

// Sideways across the surface, by as much as brings the place to the middle of the window.
void Monkey::swipeToward(const Node& place) {
    constexpr float margin = 16;
    const float width = player_.engine().stage.gameSize().width;
    const float longest = width - 2 * margin;
    const Point middle = place.unclippedBounds().center();
    // In a window 640 wide, a place centred at 1000 asks for -680, which is cut to -608: the
    // finger goes from 624 to 16, and both ends keep the margin.
    const float distance = std::clamp(width / 2 - middle.x, -longest, longest);
    // Has a value because isWithinReach() let the place through only with its surface in view.
    const float height = tapPoint(*place.parent())->y;
    const Point from{distance < 0 ? width - margin : margin, height};
    const Point to{from.x + distance, height};
    journal::noteStep(
        fmt::format("swipe toward {} from {},{} to {},{}", describe(place), from.x, from.y, to.x, to.y));
    player_.drag(from, to);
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
    Node* control = pickControl();
    // Taken before aimAt(), since after a swipe the pointer may no longer lead to a node.
    const std::string name = control ? describe(*control) : "";
    const auto point = control ? aimAt(*control) : std::nullopt;
    if (!point)
        return tapAnywhere();
    journal::noteStep("tap " + name);
    player_.tapAt(*point);
}

// A second tap, on the same spot or another, before anything has come of the first.
void Monkey::tapInHaste() {
    Node* control = pickControl();
    const std::string name = control ? describe(*control) : "";
    const auto aimed = control ? aimAt(*control) : std::nullopt;
    if (!aimed)
        return tapAnywhere();
    // If it is not to be twice, the second tap is left to whatever the next step does.
    const bool twice = random_.chance(0.5);
    journal::noteStep(fmt::format("tap {} {}", name, twice ? "twice" : "and go on at once"));
    const Point point = *aimed;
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
    // Relies on step(), which comes here only while a field has the focus.
    if (random_.chance(0.3)) {
        const Key key = random_.pick(keys);
        journal::noteStep(fmt::format("press key {}", static_cast<int>(key)));
        player_.engine().stage.pressKey(key);
        return player_.frame();
    }
    const std::string text = random_.pick(typedTexts);
    // Written as JSON, so that line breaks and quotes stay escaped in the journal.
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
    // Requests under way get up to 40 s to finish before the clock jumps. Through a Network this
    // only gathers the replies; their completions run in a later poll().
    player_.engine().http->waitUntilIdle(longestReplySeconds);
    player_.clock().advance(seconds);
    player_.foreground();
}

void Monkey::wait() {
    const int seconds = random_.between(1, 8);
    journal::noteStep(fmt::format("wait {} s", seconds));
    player_.wait(seconds);
}

// The main page's country entry, which no control calls; a citizen reaches his country's page only so.
void Monkey::enterCountry() {
    Game& game = player_.game();
    // Asked afresh each time, because the tap on btn_main may change the answer.
    const auto isOnMainPage = [&game] {
        return game.contract<GameUI>().inGame() && !game.dialogs.isShowing() && !game.alerts.isShowing() &&
               game.screens.getCurUIName() == route::MainUI::name;
    };
    if (!isOnMainPage() && player_.canTap("btn_main")) {
        journal::noteStep("tap btn_main");
        player_.tap("btn_main");
    }
    // The page is opened by a direct call, which no dialog or alert would stop as it stops a tap,
    // so the state is checked here. Elsewhere the step turns into a wait.
    if (!isOnMainPage())
        return wait();
    journal::noteStep("enter the country");
    game.contract<CountryContract>().openCountryScreen();
    player_.settle();
}

void Monkey::logOut() {
    journal::noteStep("log out");
    player_.back();
    // When back brings up no btn_yes that can be tapped, the step has done no more than
    // pressBack().
    if (player_.canTap("btn_yes"))
        player_.tap("btn_yes");
}

} // namespace kestrel
