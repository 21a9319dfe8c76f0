/*
 * Attaches touch behaviour to nodes: plain clicks, clicks that send a command first, swipes, and a
 * draggable panel with tappable areas. The two click helpers play their sound before anything
 * else. The swipe and panel listeners keep state between the phases of a touch in a shared object
 * that their callbacks own together.
 */
#include "ui/Listeners.h"

#include "core/Sound.h"
#include "ui/Game.h"
#include "ui/View.h"

namespace kestrel {
namespace {

constexpr float flickStep = 10;
constexpr float swipeDistance = 160;

// A quick last step decides before the total distance does: a last step of 12 gives 1 even if the
// touch ended 50 to the left. A slow touch needs more than 160, so a step of 3 with a distance of
// 100 gives 0.
int swipeDirection(float lastStep, float distance) {
    if (std::abs(lastStep) > flickStep)
        return lastStep > 0 ? 1 : -1;
    if (std::abs(distance) > swipeDistance)
        return distance > 0 ? 1 : -1;
    return 0;
}

// Holds at most one pressed area during a touch; pressed_ is set exactly while that area's widget
// is enlarged.
class DragAndTap {
public:
    DragAndTap(Node& panel, std::vector<TapArea> areas) : panel_(panel), areas_(std::move(areas)) {}

    void press(const Touch& touch) {
        // Areas move with the panel: a touch at x 300 on a panel at -200 is tested at 500. Where
        // areas overlap, the last one in the list wins.
        const Point point{touch.point.x - panel_.position().x, touch.point.y};
        for (int index = 0; index < std::ssize(areas_); ++index)
            if (areas_[index].area.contains(point))
                pressed_ = index;
        if (pressed_)
            areas_[*pressed_].widget->setScale(pressedScale);
    }

    void move(const Touch& touch) {
        panel_.setPosition(
            {std::clamp(panel_.position().x + touch.step.x, leftmost, 0.F), panel_.position().y});
        // Small jitter keeps the press. Only a step over 1 that has also carried the touch more
        // than 8 sideways turns it into a drag, which can't end as a tap.
        if (std::abs(touch.step.x) > 1 && std::abs(touch.point.x - touch.start.x) > tapTolerance)
            letGo();
    }

    // The area that was still held.
    std::optional<int> letGo() {
        if (pressed_)
            areas_[*pressed_].widget->setScale(1);
        // Emptying pressed_ here lets a press be reported once; later calls return nothing.
        return std::exchange(pressed_, std::nullopt);
    }

private:
    static constexpr float pressedScale = 1.2F;
    static constexpr float leftmost = -608;
    static constexpr float tapTolerance = 8;

    Node& panel_;
    std::vector<TapArea> areas_;
    std::optional<int> pressed_;
};

} // namespace

void ui_add_click_listener(Game& game, Node& widget, Callback handler, std::string_view sound) {
    // The sound name is copied, since the view passed in may be gone by the time of a click.
    widget.onClick([&game, &widget, handler = std::move(handler), sound = std::string(sound)] {
        game.sound.playEffect(sound);
        handler();
        game.events.buttonClicked(widget);
    });
}

void ui_add_click_listenerMsg(Game& game, Node& widget, ReplyHandler handler, const std::string& cmd,
                              bool condition, const Params& param, std::string_view sound) {
    widget.onClick([&game, handler = std::move(handler), cmd, condition, param, sound = std::string(sound)] {
        game.sound.playEffect(sound);
        // An empty command counts like a false condition: the handler runs directly.
        if (condition && !cmd.empty())
            game.commands.sendCommandAlert(cmd, param, toastingRefusals(game, handler));
        else
            handler({});
    });
}

void ui_add_click_listener3(Node& node, std::function<void(int)> handler) {
    const auto lastStep = std::make_shared<float>();
    node.listen({
        .began =
            [lastStep](const Touch&) {
                *lastStep = 0;
                return true;
            },
        .moved = [lastStep](const Touch& touch) { *lastStep = touch.step.x; },
        .ended =
            [lastStep, handler = std::move(handler)](const Touch& touch) {
                handler(swipeDirection(*lastStep, touch.point.x - touch.start.x));
            },
    });
}

void ui_add_click_listenerNew(Node& panel, std::vector<TapArea> areas, std::function<void(int)> handler) {
    const auto state = std::make_shared<DragAndTap>(panel, std::move(areas));
    panel.listen({
        .began =
            [state](const Touch& touch) {
                // Resets an area still held from an earlier touch before a new one can be pressed.
                state->letGo();
                state->press(touch);
                return true;
            },
        .moved = [state](const Touch& touch) { state->move(touch); },
        .ended =
            [state, handler = std::move(handler)](const Touch&) {
                // Nothing is held if the touch began outside the areas or became a drag.
                if (const auto tapped = state->letGo())
                    handler(*tapped);
            },
        .cancelled = [state](const Touch&) { state->letGo(); },
        .swallows = true,
    });
}

} // namespace kestrel
