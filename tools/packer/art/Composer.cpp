/*
 * Builds one SVG document from the layers of a drawing and has Bitmap render it. Each layer is an
 * icon or a template file; compose fits it into a box, paints it and wraps it in transforms and
 * filters. Templates can name further layers, so expandFile and carryOut call each other, and
 * compose, recursively. The id counter, the nesting depth and the parsed templates are shared by
 * all these calls, so one Composer must not be used by two threads at once.
 */
#include "tools/packer/art/Composer.h"

#include "engine/base/Error.h"
#include "tools/packer/art/Effects.h"

#include <set>

namespace kestrel::packer {
namespace {

// Counts files open inside one another: the sixteenth is still expanded, the seventeenth throws.
constexpr int deepestNesting = 16;
constexpr auto nowhere = std::string_view::npos;

// Gives the ids that the elements define a suffix, so that two layers never share one.
std::string withOwnIds(std::string_view elements, std::string_view suffix) {
    // The leading blank keeps attributes such as data-id from being taken for definitions.
    constexpr std::string_view definition = " id=\"";
    const auto nameAt = [&](std::size_t start) {
        return elements.substr(start, elements.find_first_of("\")", start) - start);
    };
    std::set<std::string_view> defined;
    for (auto at = elements.find(definition); at != nowhere; at = elements.find(definition, at + 1))
        defined.insert(nameAt(at + definition.size()));

    // Where each name ends, for definitions and references alike. The set sorts them, as the
    // copying below goes through the text once from front to back, while the search goes lead by
    // lead. References to names not defined here are left alone.
    std::set<std::size_t> nameEnds;
    for (const std::string_view lead : {definition, {"url(#"}, {"href=\"#"}})
        for (auto at = elements.find(lead); at != nowhere; at = elements.find(lead, at + 1))
            if (const std::string_view name = nameAt(at + lead.size()); defined.contains(name))
                nameEnds.insert(at + lead.size() + name.size());

    std::string renamed;
    std::size_t copied = 0;
    // With the suffix "layer1", id="a" becomes id="alayer1" and url(#a) becomes url(#alayer1).
    for (const std::size_t end : nameEnds) {
        renamed.append(elements.substr(copied, end - copied)).append(suffix);
        copied = end;
    }
    return renamed.append(elements.substr(copied));
}

// The root element becomes a group, which keeps its presentation attributes.
std::string asGroup(std::string_view document) {
    // Whatever stands before the root is dropped. `<svg fill="red"><path/></svg>` gives `<g
    // fill="red"><path/></g>`; searching backwards for the end leaves nested <svg> elements whole.
    const std::size_t open = document.find("<svg");
    const std::size_t close = document.rfind("</svg>");
    if (open == nowhere || close == nowhere)
        throw Error("there is no <svg> element");
    return fmt::format("<g{}</g>", document.substr(open + 4, close - open - 4));
}

// The four numbers of the root's viewBox, or none.
Words viewBoxOf(std::string_view group) {
    constexpr std::string_view attribute = "viewBox=\"";
    // Looks no further than the first tag, so a viewBox on an inner element does not count.
    const std::string_view root = group.substr(0, group.find('>'));
    const std::size_t at = root.find(attribute);
    if (at == nowhere)
        return {};
    const std::string_view value = root.substr(at + attribute.size());
    return splitWords(value.substr(0, value.find('"')));
}

} // namespace

Bitmap Composer::render(const Drawing& drawing) {
    const auto [width, height] = drawing.size;
    // Puts the origin in the middle, where compose centres each layer. A size of 80x40 gives the
    // viewBox "-40 -20 80 40".
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" )"
                                  R"(xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="{} {} {} {}">)",
                                  -width / 2, -height / 2, width, height);
    for (const Layer& layer : drawing.layers)
        svg += compose(layer, drawing.size);
    try {
        return Bitmap::render(svg + "</svg>", static_cast<int>(width), static_cast<int>(height));
    } catch (const Error& failure) {
        // The layers are one document by now, so a failure here cannot be pinned on one of them
        // and all are named.
        Words sources;
        for (const Layer& layer : drawing.layers)
            sources.push_back(layer.source);
        throw Error("{}: {}", fmt::join(sources, " + "), failure.what());
    }
}

std::string Composer::compose(const Layer& layer, Extent defaultBox) try {
    const bool isIcon = layer.source.find(':') != nowhere;
    Variables placement = layer.settings;
    if (!isIcon) {
        const SvgTemplate& file = templateOf(locate(layer));
        // A setting that the file declares as a parameter belongs to the file alone. If it
        // declares scale, then scale=2 reaches the template but does not enlarge the layer here.
        std::erase_if(placement, [&](const auto& setting) { return file.hasParameter(setting.first); });
    }
    Options options(std::move(placement));
    const std::string size = options.text("size");
    const Extent box = size.empty() ? defaultBox : Extent::parse(size);

    Figure figure;
    if (isIcon) {
        const Icon& icon = icons_.find(layer.source, inputs_);
        figure = {icon.body, 0, 0, {icon.width, icon.height}};
    } else {
        figure = fileFigure(layer, box);
    }
    // The smaller ratio keeps the whole figure inside the box without distortion: 20x20 in 80x40
    // gives min(4, 2) = 2.
    const double fit = std::min(box.width / figure.size.width, box.height / figure.size.height);
    const double scale = fit * options.number("scale", 1);
    const double scaleX = scale * options.number("scale_x", 1) * (isTrue(options.text("flip")) ? -1 : 1);
    const double scaleY = scale * options.number("scale_y", 1);
    // A scale of zero, or one that is infinite or not a number because a size was zero, draws
    // nothing. This return comes before the remaining settings are looked at.
    if (!std::isnormal(scaleX * scaleY))
        return "";

    // A nested layer was composed earlier and has its own suffix already; it gets this one as
    // well, on definitions and references alike.
    std::string elements = withOwnIds(figure.elements, freshId());
    if (isIcon && elements.find("currentColor") != nowhere)
        elements = paintIcon(elements, std::abs(scale), freshId(), options);
    // Transforms work from right to left: the figure's centre moves to the origin, then it is
    // scaled, turned about that centre and shifted. For a 24x24 figure at 0 0 the first step is
    // translate(-12 -12).
    elements = fmt::format(
        R"svg(<g transform="translate({} {}) rotate({}) scale({} {}) translate({} {})">{}</g>)svg",
        options.number("x", 0), options.number("y", 0), options.number("rotate", 0), scaleX, scaleY,
        -figure.left - figure.size.width / 2, -figure.top - figure.size.height / 2, elements);
    // Filters go outside the transform, so their widths are not scaled with the figure. Opacity
    // goes outside both and fades glow and shadow too.
    elements = applyFilters(std::move(elements), freshId(), options);
    const double opacity = options.number("opacity", 1);
    options.refuseOthers();
    return fmt::format(R"(<g opacity="{}">{}</g>)", opacity, elements);
} catch (const Error& failure) {
    // Each level of nesting puts its source in front, so the message reads as a path from the
    // outer layer to the inner one.
    throw Error("{}: {}", layer.source, failure.what());
}

Composer::Figure Composer::fileFigure(const Layer& layer, Extent box) {
    Variables variables =
        overlaid(layer.variables, {{"width", toText(box.width)}, {"height", toText(box.height)}});
    std::string group = expandFile(locate(layer), overlaid(std::move(variables), layer.settings), box);
    const Words view = viewBoxOf(group);
    // Without a viewBox the file's coordinates are taken to be those of the box, which makes the
    // fit 1.
    if (view.empty())
        return {std::move(group), 0, 0, box};
    if (view.size() != 4)
        throw Error("a viewBox is four numbers with blanks between");
    return {std::move(group), toNumber(view[0]), toNumber(view[1]), {toNumber(view[2]), toNumber(view[3])}};
}

std::string Composer::expandFile(const Path& name, const Variables& variables, Extent box) {
    if (++depth_ > deepestNesting)
        throw Error("it draws itself");
    const std::string document =
        templateOf(name).expand(variables, [&](WordSpan words, const Variables& inForce) {
            // Files named inside this one are looked for first in its own folder.
            return carryOut(words, name.parent_path(), inForce, box);
        });
    --depth_;
    return asGroup(document);
}

std::string Composer::carryOut(WordSpan instruction, const Path& folder, const Variables& variables,
                               Extent box) {
    const std::string& keyword = instruction.front();
    if (keyword != "draw" && keyword != "include")
        throw Error("there is no instruction <?{}?>", keyword);
    const Layer layer = Layer::parse(instruction.subspan(1), folder, variables);
    // A drawn layer is fitted, centred and given effects. An included one is inserted as a plain
    // group in the coordinates of the file around it, and gets its id suffix together with that
    // file.
    if (keyword == "draw")
        return compose(layer, box);
    try {
        return expandFile(locate(layer), overlaid(variables, layer.settings), box);
    } catch (const Error& failure) {
        throw Error("{}: {}", layer.source, failure.what());
    }
}

Path Composer::locate(const Layer& layer) const {
    // Both candidates are relative to the art folder. Normalising turns "cards/../ui/a.svg" into
    // "ui/a.svg", so different ways of writing a path share one template.
    for (const Path& name : {(layer.folder / layer.source).lexically_normal(), Path(layer.source)})
        if (std::filesystem::is_regular_file(artFolder_ / name))
            return name;
    throw Error("there is no such file");
}

const SvgTemplate& Composer::templateOf(const Path& name) {
    // The read runs on each call, but only a new name is parsed. References into a std::map
    // survive insertions, which matters because nested files are added while an outer template is
    // still being expanded.
    return templates_.try_emplace(name, inputs_.read(artFolder_ / name)).first->second;
}

} // namespace kestrel::packer
