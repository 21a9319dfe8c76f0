/*
 * Turns the name of a widget's kind and the widget's keys into a scene node. makeWidget looks the
 * name up in a table of maker functions, and the maker builds the widget and fills in a default
 * where a key is absent. Makers of widgets with a picture go through pictured, and those that lay
 * out children go through readFlow, so these keys mean the same across kinds. Reading a key
 * through WidgetKeys also marks it as read, so a key that the maker passes over stays open to
 * refusal by refuseUnread.
 */
#include "engine/layout/WidgetKinds.h"

#include "engine/base/Error.h"
#include "engine/widgets/BitmapLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/TextInput.h"

namespace kestrel {
namespace {

// The share of the spare room that goes before the item. With 40 units to spare, start leaves 0
// before it, center 20 and end 40.
float fraction(Align align) {
    return align == Align::start ? 0 : align == Align::center ? 0.5F : 1;
}

// Builds a widget that has the setters of an Image and reads the keys for them. Further arguments
// go to the constructor after the assets, as the direction of a scroll view does.
template <class Kind, class... Args>
std::shared_ptr<Kind> pictured(Assets& assets, WidgetKeys& keys, Args... args) {
    auto image = std::make_shared<Kind>(assets, args...);
    image->setPicture(keys.string("picture").value_or("")).setSlices(keys.insets("slices"));
    // The position in this list is cast to the enum, so the names must stay in the order of
    // Image::Fit. An absent key gives 0, which is "stretch".
    image->setFit(static_cast<Image::Fit>(keys.choice("fit", {"stretch", "contain", "cover"}).value_or(0)));
    image->setFlipped(keys.flag("flipX").value_or(false), keys.flag("flipY").value_or(false));
    image->setBlend(keys.flag("additive").value_or(false) ? Blend::additive : Blend::normal);
    // Kinds not derived from Panel do not read these keys, and "alpha" is read only beside a
    // "background", so on its own it stays unread.
    if constexpr (std::is_base_of_v<Panel, Kind>)
        if (const auto color = keys.color("background"))
            image->setBackground(*color, keys.number("alpha").value_or(1));
    return image;
}

// Reads the layout keys shared by rows, columns, grids, scroll views and lists. Both wrap flags
// are set, so Arranger fits the node to its children in a direction until a size is given there.
Flow readFlow(Flow::Direction direction, WidgetKeys& keys) {
    constexpr int mostColumns = 64;
    Flow flow{.direction = direction, .wrapsWidth = true, .wrapsHeight = true};
    // Values out of range are pulled in, not refused: 0 becomes 1 and 100 becomes 64.
    flow.columns = std::clamp(keys.integer("columns").value_or(1), 1, mostColumns);
    flow.gap = keys.number("gap").value_or(8);
    // A "gap" of 12 without a "lineGap" puts 12 between the lines too.
    flow.lineGap = keys.number("lineGap").value_or(flow.gap);
    flow.align = fraction(keys.align("align").value_or(Align::center));
    flow.justify = fraction(
        keys.align("justify").value_or(direction == Flow::Direction::column ? Align::start : Align::center));
    return flow;
}

// The direction is a template argument so that the instances have the plain signature that the
// table of makers holds.
template <Flow::Direction direction>
NodePtr makeFlow(Assets& assets, WidgetKeys& keys) {
    auto panel = pictured<Panel>(assets, keys);
    panel->setFlow(readFlow(direction, keys));
    return panel;
}

NodePtr makeLabel(Assets& assets, WidgetKeys& keys) {
    auto label = std::make_shared<Label>(assets);
    label->setStyle(keys.textStyle()).setShrinks(keys.flag("shrink").value_or(false));
    label->setAlign(keys.align("align").value_or(Align::center),
                    keys.align("valign").value_or(Align::center));
    label->setText(keys.caption().value_or(""));
    return label;
}

NodePtr makeBitmapLabel(Assets& assets, WidgetKeys& keys) {
    return std::make_shared<BitmapLabel>(assets, keys.string("font").value_or(""),
                                         keys.caption().value_or(""));
}

// Reads no caption: a "text" key stays unread here. The optional ground color is handed on as it
// is, absent or not.
NodePtr makeRichText(Assets& assets, WidgetKeys& keys) {
    auto text = std::make_shared<RichText>(assets);
    text->setAlign(keys.align("align").value_or(Align::start), keys.align("valign").value_or(Align::start));
    text->setLineGap(keys.number("lineGap").value_or(0));
    text->setGround(keys.color("ground"));
    text->setElides(keys.flag("ellipsis").value_or(false));
    return text;
}

NodePtr makeButton(Assets& assets, WidgetKeys& keys) {
    auto button = pictured<Button>(assets, keys);
    const auto face = [&keys](std::string_view key) { return keys.string(key).value_or(""); };
    // pictured has read "picture" already, and it is read again here because the faces include the
    // normal one. A face without a key is passed as an empty string.
    button->setFaces(
        {face("picture"), face("pressedPicture"), face("disabledPicture"), face("selectedPicture")});

    // The three are read before the test, since reading them inside it would stop at the first hit
    // and leave the others marked as unread. The title is touched only if one of them says
    // something.
    const TextStyle style = keys.textStyle();
    const auto textColor = keys.color("textColor");
    const auto caption = keys.caption();
    if (caption || textColor || style != TextStyle{})
        button->title().setStyle(style).setText(caption.value_or("")).setColor(textColor.value_or(Rgb{}));
    button->setEnabled(keys.flag("enabled").value_or(true))
        .setSelected(keys.flag("selected").value_or(false));
    return button;
}

NodePtr makeCheckBox(Assets& assets, WidgetKeys& keys) {
    auto box = pictured<CheckBox>(assets, keys);
    box->setMark(keys.string("mark").value_or("")).setChecked(keys.flag("checked").value_or(false));
    return box;
}

NodePtr makeBar(Assets& assets, WidgetKeys& keys) {
    auto bar = pictured<ProgressBar>(assets, keys);
    bar->setFill(keys.string("fill").value_or("")).setPercent(keys.number("percent").value_or(0));
    return bar;
}

NodePtr makeInput(Assets& assets, WidgetKeys& keys) {
    auto input = pictured<TextInput>(assets, keys);
    input->setFontSize(keys.number("fontSize").value_or(TextStyle{}.size))
        .setTextColor(keys.color("textColor").value_or(Rgb{}));
    input->setPlaceholder(keys.translated("placeholder").value_or(""))
        .setPlaceholderColor(keys.color("placeholderColor"))
        .setMaxLength(keys.integer("maxLength").value_or(0));
    input->setPassword(keys.flag("password").value_or(false))
        .setMultiline(keys.flag("multiline").value_or(false));
    return input;
}

// As with "fit", the order of the names must match the enum; an absent key means vertical.
ScrollView::Direction readDirection(WidgetKeys& keys) {
    return static_cast<ScrollView::Direction>(
        keys.choice("direction", {"vertical", "horizontal"}).value_or(0));
}

NodePtr makeScroll(Assets& assets, WidgetKeys& keys) {
    // Read ahead of the other keys because the constructor needs it.
    const ScrollView::Direction direction = readDirection(keys);
    auto scroll = pictured<ScrollView>(assets, keys, direction);
    scroll->setBounces(keys.flag("bounce").value_or(true)).setPaging(keys.flag("paging").value_or(false));
    // A given inner size replaces the flow, whose keys are then not read: "gap" beside "inner"
    // stays unread. Without it the content is laid out along the direction of scrolling.
    if (const auto inner = keys.point("inner")) {
        scroll->setInnerSize({inner->x, inner->y});
    } else {
        const bool vertical = direction == ScrollView::Direction::vertical;
        scroll->setContentFlow(readFlow(vertical ? Flow::Direction::column : Flow::Direction::row, keys));
    }
    scroll->content().setPadding(keys.insets("padding").value_or(Insets{}));
    return scroll;
}

NodePtr makeList(Assets& assets, WidgetKeys& keys) {
    // The flow serves here as a reader of keys; its columns and two gaps go on into the spacing.
    const Flow flow = readFlow(Flow::Direction::grid, keys);
    const ListView::Spacing spacing{flow.columns, flow.gap, flow.lineGap,
                                    keys.insets("padding").value_or(Insets{})};
    auto list = pictured<ListView>(assets, keys, readDirection(keys), spacing);
    list->setBounces(keys.flag("bounce").value_or(true));
    return list;
}

// Gives pictured the return type and signature that the table needs, for kinds without keys of
// their own.
template <class Kind>
NodePtr makePlain(Assets& assets, WidgetKeys& keys) {
    return pictured<Kind>(assets, keys);
}

// A new kind becomes known to makeWidget by an entry here. Names are compared exactly, capitals
// included.
constexpr std::pair<std::string_view, NodePtr (*)(Assets&, WidgetKeys&)> makers[] = {
    {"panel", makePlain<Panel>},
    {"row", makeFlow<Flow::Direction::row>},
    {"column", makeFlow<Flow::Direction::column>},
    {"grid", makeFlow<Flow::Direction::grid>},
    {"image", makePlain<Image>},
    {"label", makeLabel},
    {"bitmapLabel", makeBitmapLabel},
    {"richText", makeRichText},
    {"button", makeButton},
    {"checkBox", makeCheckBox},
    {"bar", makeBar},
    {"input", makeInput},
    {"scroll", makeScroll},
    {"list", makeList},
};

} // namespace

NodePtr makeWidget(std::string_view kind, Assets& assets, WidgetKeys& keys) {
    for (const auto& [name, maker] : makers)
        if (name == kind)
            return maker(assets, keys);
    throw Error("unknown kind \"{}\"; a widget's first key is its kind", kind);
}

} // namespace kestrel
