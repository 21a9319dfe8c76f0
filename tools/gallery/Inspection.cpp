#include "tools/gallery/Inspection.h"

#include "engine/base/Contrast.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/BitmapLabel.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
#include "tools/drive/WidgetSearch.h"
#include "tools/gallery/Legibility.h"
#include "ui/EmptyList.h"
#include "ui/ZOrder.h"

namespace kestrel {
namespace {

constexpr float slack = 2;
constexpr float smallestLegibleSize = 14;
// A line's box is this much higher than its glyphs, above and below.
constexpr float leading = 4;
// The language dialog names each language in its own script.
constexpr std::string_view ownScriptNames[] = {"繁體中文", "繁体中文"};
// A letter of a short word: what hides this much of a text in sight cuts it.
constexpr double cuttingShare = 0.1;

// The first quad that a node drew, in the order of drawing.
struct DrawnNode {
    std::size_t begin = 0;
    const Node* node = nullptr;
};

const Node* drawerOf(std::span<const DrawnNode> drawn, std::size_t quad) {
    const auto after = std::ranges::upper_bound(drawn, quad, {}, &DrawnNode::begin);
    return after == drawn.begin() ? nullptr : std::prev(after)->node;
}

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

// The child of the scene that holds the node.
const Node* layerOf(const Node& node) {
    const Node* layer = &node;
    while (layer->parent() && layer->parent()->parent())
        layer = layer->parent();
    return layer;
}

// The numbers and notices that float over the units of a fight.
bool isFightText(const Node& node) {
    return node.parent() && node.parent()->name() == "layerTips";
}

// Toasts and float texts pass over everything.
bool isPassing(const Node& node) {
    return isFightText(node) || layerOf(node)->order() == ZORDER::MESSAGE;
}

// A text's size and outline as drawn, and how many of its node's first quads draw something else.
struct TextLook {
    float fontSize = 0;
    float outlineWidth = 0;
    std::size_t otherQuads = 0;
    bool hasOwnEdge = false;
};

// Of its runs as laid out: the smallest size and the thinnest outline, where they have one.
TextLook lookOf(const RichText& text) {
    TextLook look{.fontSize = TextLayout::unbounded};
    for (const TextLayout::Line& line : text.textLayout().lines())
        for (const TextLayout::Piece& piece : line.pieces) {
            const TextLayout::Span& span = text.textLayout().spanOf(piece);
            if (span.box)
                continue;
            look.fontSize = std::min(look.fontSize, span.style.size);
            const float outline = span.style.outline.width;
            if (outline > 0)
                look.outlineWidth = look.outlineWidth > 0 ? std::min(look.outlineWidth, outline) : outline;
        }
    return look;
}

std::size_t faceQuads(TextInput& input, const Painter& painter) {
    DrawList spare;
    Painter face = painter;
    face.list = &spare;
    input.Image::draw(face);
    return spare.quads.size();
}

std::optional<TextLook> lookOf(Node& node, const Painter& painter) {
    if (node.shownText().empty())
        return std::nullopt;
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return TextLook{.fontSize = label->drawnFontSize(), .outlineWidth = label->style().outline.width};
    if (const auto* text = dynamic_cast<const RichText*>(&node))
        return lookOf(*text);
    if (auto* input = dynamic_cast<TextInput*>(&node))
        return TextLook{.fontSize = input->style().size,
                        .outlineWidth = input->style().outline.width,
                        .otherQuads = faceQuads(*input, painter)};
    if (dynamic_cast<const BitmapLabel*>(&node))
        return TextLook{.fontSize = node.height(), .hasOwnEdge = true};
    return std::nullopt;
}

// Draws the node as the stage does, and notes the quads of its text.
void drawNoting(Node& node, const Painter& painter, std::vector<TextQuads>& texts) {
    if (painter.opacity <= 0 || painter.clip.empty())
        return;
    const std::size_t begin = painter.list->quads.size();
    try {
        node.draw(painter);
    } catch (const std::exception&) {
        // The stage reports it when it draws.
        return;
    }
    const auto look = lookOf(node, painter);
    if (!look)
        return;
    const Transform& t = painter.transform;
    const float zoom = std::hypot(t.a, t.b) * painter.list->pixelsPerPoint;
    texts.push_back({.node = &node,
                     .begin = begin + look->otherQuads,
                     .end = painter.list->quads.size(),
                     .fontSize = look->fontSize * zoom,
                     .outlineWidth = look->outlineWidth * zoom,
                     .atFullStrength = isPassing(node),
                     .hasOwnEdge = look->hasOwnEdge});
}

// The title on a dialog's or a screen's plate, which has one line.
bool isTitle(const Node& node) {
    return node.name() == "lbl_title" || (node.parent() && node.parent()->name() == "img_title");
}

bool wraps(const Label& label) {
    return label.textBounds().size.height > 1.5F * TextLayout::lineHeight(label.drawnFontSize());
}

// A row of a list: a child of its content.
bool isListRow(const Node& node) {
    const Node* content = node.parent();
    return content && content->parent() && dynamic_cast<const ListView*>(content->parent());
}

// A text with words, or a picture that is not the ground of the whole row.
bool showsSomething(const Node& node, const Node& row) {
    if (!node.visible() || node.opacity() <= 0)
        return false;
    if (!node.shownText().empty())
        return true;
    if (const auto* image = dynamic_cast<const Image*>(&node);
        image && &node != &row && !image->picture().empty() &&
        (node.width() < row.width() - slack || node.height() < row.height() - slack))
        return true;
    return std::ranges::any_of(node.children(),
                               [&](const NodePtr& child) { return showsSomething(*child, row); });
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
        if (!node.shownText().empty()) {
            checkWording(node);
            checkFit(node, painter);
        }
        if (const auto* label = dynamic_cast<const Label*>(&node); label && isTitle(node) && wraps(*label))
            fault(node, "wraps onto a second line");
        if (const auto* input = dynamic_cast<const TextInput*>(&node);
            input && input->showsPlaceholder() && !within(input->textBounds(), input->textArea()))
            fault(node, "cuts its placeholder off");
        if (isListRow(node) && within(box, window_) && node.tag() != keptEmptyRowTag &&
            !showsSomething(node, node))
            fault(node, "is a row with nothing in it");
        if (isPassing(node))
            return;
        if (const Node* layer = layerOf(node); layer != contentLayer_) {
            contentLayer_ = layer;
            content_.clear();
        }
        if (!node.shownText().empty() || isContentPicture(node, box))
            content_.push_back(box);
    }

    void judge(const std::vector<ReadText>& texts, std::span<const DrawnNode> drawn) {
        for (auto text = texts.begin(); text != texts.end(); ++text) {
            if (!text->seen)
                continue;
            const Node& node = *text->text->node;
            checkCut(*text, drawerOf(drawn, text->hiddenBy));
            const double needed = legibleContrast(text->text->fontSize);
            if (text->contrast < needed)
                // Rounded down, so that a figure just under the bar never shows as the bar itself.
                fault(node, fmt::format("is hard to read: {:.1f}:1 against what lies under it, under {}:1",
                                        std::floor(text->contrast * 10) / 10, needed));
            if (!isPassing(node) || isFightText(node))
                checkOverlaps(*text, {texts.begin(), text});
            else
                checkToast(*text);
        }
    }

    std::vector<std::string> faults;

private:
    // With the earlier texts. A text inside another is part of it. A fight's floating text also meets the
    // others in the air: each must be read while it passes.
    void checkOverlaps(const ReadText& text, std::span<const ReadText> earlier) {
        const Node& node = *text.text->node;
        for (const ReadText& other : earlier) {
            const Node& otherNode = *other.text->node;
            const bool meetsHere = !isPassing(otherNode) || (isFightText(node) && isFightText(otherNode));
            if (other.seen && meetsHere && !node.isInside(otherNode) && !otherNode.isInside(node) &&
                inkMeets(text.ink, other.ink))
                fault(node, fmt::format("collides with {}", describe(otherNode)));
        }
    }

    // By a button, a picture or a panel of its own view drawn over part of it, as a text too long for its
    // place runs under the button beside it. What passes by, a dialog over a screen, and what fades in and
    // out over the text, taking turns with it, as a guide's mark does, are left alone.
    void checkCut(const ReadText& text, const Node* hider) {
        const Node& node = *text.text->node;
        if (text.hiddenShare >= cuttingShare && hider && !isPassing(node) && !isPassing(*hider) &&
            layerOf(*hider) == layerOf(node) && !hider->isInside(node) && !hider->hasActions())
            fault(node, fmt::format("is partly hidden by {}", describe(*hider)));
    }

    // A picture of the view's own, as an icon or the picture of an empty list, not a panel or a backdrop.
    bool isContentPicture(const Node& node, const Rect& box) const {
        const auto* image = dynamic_cast<const Image*>(&node);
        return image && !image->picture().empty() && image->kind() == "image" &&
               box.size.width < window_.size.width / 2 && box.size.height < window_.size.height / 4;
    }

    // A toast that stands over the words or the pictures of the view, as one shown on opening it does.
    void checkToast(const ReadText& text) {
        const Node& node = *text.text->node;
        if (node.parent() == nullptr || node.parent()->name() != "toasts")
            return;
        const Rect toast = node.parent()->worldBounds();
        for (const Rect& each : content_)
            if (!toast.intersection(each).empty())
                return fault(node, "is a toast over the view's content");
    }

    static bool inkMeets(const std::vector<Box>& one, const std::vector<Box>& other) {
        return std::ranges::any_of(one, [&](const Box& box) {
            const Box inner{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
            return std::ranges::any_of(other,
                                       [&](const Box& each) { return !inner.intersection(each).empty(); });
        });
    }

    void fault(const Node& node, std::string_view what) {
        faults.push_back(fmt::format("{} \"{}\" {}", describe(node),
                                     encodeUtf8(decodeUtf8(node.shownText()).substr(0, 40)), what));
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
    }

    Rect window_;
    bool english_;
    // What the topmost view shows, in the last layer drawn but for what passes by: where a toast must not
    // stand.
    const Node* contentLayer_ = nullptr;
    std::vector<Rect> content_;
};

} // namespace

std::vector<std::string> inspect(Stage& stage, bool english) {
    Inspector inspector(stage.gameSize(), english);
    DrawList list{.size = stage.gameSize()};
    std::vector<TextQuads> texts;
    std::vector<DrawnNode> drawn;
    visitInDrawOrder(stage.scene(), {.list = &list, .clip = {{}, stage.gameSize()}},
                     [&](Node& node, const Painter& painter) {
                         inspector.visit(node, painter);
                         drawn.push_back({list.quads.size(), &node});
                         drawNoting(node, painter, texts);
                     });
    inspector.judge(readTexts(list, texts), drawn);
    return inspector.faults;
}

} // namespace kestrel
