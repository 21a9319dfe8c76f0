// What the driver does with its hands.
#include "engine/base/Error.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
#include "tools/drive/DriverParts.h"
#include "tools/drive/WidgetSearch.h"

namespace kestrel {
namespace {

// Climbs from the widget towards the root and has each touchable scroll view on the way reveal the
// widget itself, the innermost first. The climb ends at the first node with a global order above
// 0, so scroll views beyond it stay as they are.
void scrollIntoView(const Node& widget) {
    for (const Node* node = &widget; node->parent() && node->globalOrder() <= 0; node = node->parent())
        if (auto* scroll = dynamic_cast<ScrollView*>(node->parent()); scroll && scroll->touchable())
            scroll->reveal(widget);
}

} // namespace

void Driver::touch(TouchPhase phase, Point point) {
    // Callers give points relative to the stage's global origin, so none of them may add it too.
    engine().stage.touch(phase, point + engine().stage.globalOrigin());
}

void Driver::tap(std::string_view path) {
    tap(widget(path));
}

void Driver::tap(Node& widget) {
    // Scrolling comes before the check, as it can change what covers the widget and where its tap
    // point lies.
    scrollIntoView(widget);
    if (const std::string obstacle = tapObstacle(widget); !obstacle.empty())
        throw Error("Cannot tap {}: {}. The screen says: {}", describe(widget), obstacle, screenText());
    tapAt(tapPoint(widget).value());
}

void Driver::tapAt(Point point) {
    touch(TouchPhase::began, point);
    touch(TouchPhase::ended, point);
    settle();
}

void Driver::drag(Point from, Point to) {
    constexpr int steps = 12;
    touch(TouchPhase::began, from);
    for (int step = 1; step <= steps; ++step) {
        // From x = 0 to 120 each move adds 10, and the twelfth lands exactly on the end. Without
        // the cast, 1 / 12 would be 0 in whole numbers.
        touch(TouchPhase::moved, from + (to - from) * (static_cast<float>(step) / steps));
        frame();
    }
    touch(TouchPhase::ended, to);
    settle();
}

void Driver::type(std::string_view text) {
    if (!engine().stage.focus())
        throw Error("No input has the focus");
    engine().stage.insertText(text);
    frame();
}

void Driver::fillIn(std::string_view path, std::string_view text) {
    auto* input = dynamic_cast<TextInput*>(&widget(path));
    if (!input)
        throw Error("{} is not an input", path);
    // The tap gives the input the focus that type() insists on.
    tap(*input);
    input->setText("");
    type(text);
}

void Driver::back() {
    app().escapeKeyPressed();
    settle();
}

void Driver::background() {
    app().applicationOnDeactive();
    frame();
}

void Driver::foreground() {
    app().applicationOnActive();
    settle();
}

} // namespace kestrel
