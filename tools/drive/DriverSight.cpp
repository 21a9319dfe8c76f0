// What the driver sees.
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Snapshot.h"
#include "tools/drive/DriverParts.h"
#include "tools/drive/WidgetSearch.h"

namespace kestrel {
namespace {

// Empty texts are skipped, so no separator is doubled: "Gold", "" and "50" become "Gold | 50".
std::string textsIn(Node& root, std::string_view separator) {
    std::vector<std::string> texts;
    for (const Node* node : shownNodes(root))
        if (std::string text = node->shownText(); !text.empty())
            texts.push_back(std::move(text));
    return join(texts, separator);
}

} // namespace

// A single match is returned untested, and so is the first of several when all are obstructed.
// That way tap() can still name the obstacle instead of reporting that nothing is shown.
Node* Driver::match(std::string_view path) {
    const std::vector<Node*> matches = findShown(engine().stage.scene(), path);
    if (matches.size() > 1)
        for (Node* candidate : matches)
            if (tapObstacle(*candidate).empty())
                return candidate;
    return matches.empty() ? nullptr : matches.front();
}

Node& Driver::widget(std::string_view path) {
    if (Node* found = match(path))
        return *found;
    throw Error("No widget {} is shown. The screen says: {}", path, screenText());
}

bool Driver::isShown(std::string_view path) {
    return !findShown(engine().stage.scene(), path).empty();
}

// Gives false rather than throwing when nothing matches. Unlike tap(), it scrolls nothing and so
// judges the widget where it is now.
bool Driver::canTap(std::string_view path) {
    const Node* found = match(path);
    return found && tapObstacle(*found).empty();
}

std::string Driver::text(std::string_view path) {
    return textsIn(widget(path), " ");
}

std::string Driver::screenText() {
    return textsIn(engine().stage.scene(), " | ");
}

bool Driver::sees(std::string_view text) {
    // Searches the joined text, so words from two widgets match only with the " | " between them.
    return screenText().find(text) != std::string::npos;
}

bool Driver::toasted(std::string_view text) {
    return std::ranges::any_of(
        toasts_, [text](const std::string& toast) { return toast.find(text) != std::string::npos; });
}

void Driver::shot(const Path& file) {
    DrawList list;
    engine().stage.paint(list);
    // A bare file name has an empty parent path; made absolute first, it yields the working
    // folder.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    savePng(render(list), file);
    frame(0);
}

Json Driver::dump() {
    Json::Array widgets;
    for (const Node* node : shownNodes(engine().stage.scene())) {
        const Rect box = node->worldBounds();
        if (node->name().empty() && node->shownText().empty())
            continue;
        // Left, bottom, width and height are rounded separately, so sums can be off by one: left
        // 0.5 and width 10.5 become 1 and 11, though the right edge is at 11.
        const Json::Array rectangle{std::lround(box.left()), std::lround(box.bottom()),
                                    std::lround(box.size.width), std::lround(box.size.height)};
        widgets.push_back(Json::Object{{"name", node->name()},
                                       {"kind", node->kind()},
                                       {"text", node->shownText()},
                                       {"rectangle", rectangle}});
    }
    return widgets;
}

} // namespace kestrel
