#include "tools/gallery/Inspection.h"

#include "engine/base/Strings.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/ScrollView.h"
#include "tools/drive/WidgetSearch.h"
#include "ui/ZOrder.h"

namespace kestrel {
namespace {

constexpr float slack = 2;
constexpr float smallestLegibleSize = 14;
// A line's box is this much higher than its glyphs, above and below.
constexpr float leading = 4;
// The language dialog names each language in its own script.
constexpr std::string_view ownScriptNames[] = {"繁體中文", "繁体中文"};

struct ShownText {
    const Node* node;
    Rect ink;
};

bool within(const Rect& inner, const Rect& outer) {
    const Rect room = outer.grown(slack);
    return inner.left() >= room.left() && inner.right() <= room.right() && inner.bottom() >= room.bottom() &&
           inner.top() <= room.top();
}

std::optional<Rect> textBounds(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return label->textBounds();
    if (const auto* text = dynamic_cast<const RichText*>(&node))
        return text->textBounds();
    return std::nullopt;
}

// A notice that names no language gives each of its lines in English first, and then in Chinese.
bool givesEnglishFirst(std::string_view text) {
    bool afterEnglish = false;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        if (containsChinese(line) && !afterEnglish)
            return false;
        afterEnglish = !line.empty() && !containsChinese(line);
        text.remove_prefix(std::min(text.size(), line.size() + 1));
    }
    return true;
}

bool hasPlaceholder(std::string_view text) {
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        const std::string_view rest = text.substr(at);
        const bool numbered = rest.size() > 2 && rest[0] == '{' &&
                              std::isdigit(static_cast<unsigned char>(rest[1])) && rest[2] == '}';
        if (numbered || rest.starts_with("%d") || rest.starts_with("%s") || rest.starts_with("{}"))
            return true;
    }
    return false;
}

// What scrolls, is dragged or passes by may lie partly outside.
bool mayLeaveItsPlace(const Node& node) {
    for (const Node* holder = node.parent(); holder; holder = holder->parent())
        if (holder->clips() || holder->width() > Stage::gameWidth || holder->name() == "img_broadcast")
            return true;
    return false;
}

// The panel that is meant to hold the text. A caption on a picture or a slot may hang over its edge.
const Node* backingOf(const Node& node) {
    for (const Node* holder = node.parent(); holder && !holder->clips(); holder = holder->parent())
        if (const auto* image = dynamic_cast<const Image*>(holder); image && !image->picture().empty())
            return image->kind() == "panel" ? image : nullptr;
    return nullptr;
}

// Toasts and float texts pass over everything.
bool isPassing(const Node& node) {
    if (node.parent() && node.parent()->name() == "layerTips")
        return true;
    const Node* layer = &node;
    while (layer->parent() && layer->parent()->parent())
        layer = layer->parent();
    return layer->order() == ZORDER::MESSAGE;
}

class Inspector {
public:
    Inspector(Size window, bool english) : window_{{}, window}, english_(english) {}

    void visit(const Node& node, const Painter& painter) {
        const Rect box = painter.transform.bounds({{}, node.size()});
        if (painter.opacity <= 0)
            return;
        if (node.hasClickHandler() && node.touchable() && !within(box, window_) && !mayLeaveItsPlace(node))
            fault(node, "lies outside the window");
        if (const auto* image = dynamic_cast<const Image*>(&node))
            coverTexts(*image, box.intersection(painter.clip));
        if (!node.shownText().empty()) {
            checkWording(node);
            checkFit(node, painter);
        }
    }

    std::vector<std::string> faults;

private:
    void fault(const Node& node, std::string_view what) {
        faults.push_back(fmt::format("{} \"{}\" {}", describe(node),
                                     encodeUtf8(decodeUtf8(node.shownText()).substr(0, 40)), what));
    }

    // Texts under a panel or a shade no longer collide with what is drawn over it.
    void coverTexts(const Image& image, const Rect& box) {
        if (image.picture().empty() && !(image.touchable() && within(window_, box)))
            return;
        std::erase_if(texts_, [&](const ShownText& text) {
            return !text.ink.intersection(box).empty() && (within(text.ink, box) || image.kind() == "panel");
        });
    }

    void checkWording(const Node& node) {
        const std::string text = node.shownText();
        if (english_ && containsChinese(text) && std::ranges::count(ownScriptNames, text) == 0 &&
            !givesEnglishFirst(text))
            fault(node, "is not in English");
        if (hasPlaceholder(text))
            fault(node, "has an unfilled placeholder");
        if (const auto* label = dynamic_cast<const Label*>(&node);
            label && label->drawnFontSize() < smallestLegibleSize)
            fault(node, "is too small to read");
    }

    void checkFit(const Node& node, const Painter& painter) {
        const auto bounds = textBounds(node);
        if (!bounds || isPassing(node))
            return;
        const Rect glyphs = Rect::fromEdges(bounds->left(), bounds->bottom() + leading, bounds->right(),
                                            bounds->top() - leading);
        const Rect ink = painter.transform.bounds(glyphs);
        const Node* backing = backingOf(node);
        if (!within(glyphs, {{}, node.size()}))
            fault(node, "overflows its box");
        else if (backing && !within(ink, backing->worldBounds()) &&
                 !ink.intersection(backing->worldBounds()).empty())
            fault(node, "overflows " + describe(*backing));
        else if (!within(ink, window_) && !mayLeaveItsPlace(node))
            fault(node, "lies outside the window");

        const Rect seen = ink.intersection(painter.clip);
        for (const ShownText& other : texts_)
            if (!seen.grown(-slack).intersection(other.ink).empty() && !node.isInside(*other.node))
                fault(node, fmt::format("collides with {}", describe(*other.node)));
        texts_.push_back({&node, seen});
    }

    Rect window_;
    bool english_;
    std::vector<ShownText> texts_;
};

} // namespace

std::vector<std::string> inspect(Stage& stage, bool english) {
    Inspector inspector(stage.gameSize(), english);
    visitInDrawOrder(stage.scene(), {.clip = {{}, stage.gameSize()}},
                     [&](const Node& node, const Painter& painter) { inspector.visit(node, painter); });
    return inspector.faults;
}

} // namespace kestrel
