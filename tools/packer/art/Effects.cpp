/*
 * Writes the SVG markup for colours and effects. paintIcon replaces the placeholder colour of an
 * icon with a gradient or a fill and puts an outline beneath. applyFilters chains filter
 * primitives, colour changes first and backings after, each working on the result of the one
 * before. An effect whose setting is missing adds no markup.
 */
#include "tools/packer/art/Effects.h"

#include "tools/packer/recipe/Functions.h"

namespace kestrel::packer {
namespace {

struct Metal {
    std::string_view name;
    std::array<std::string, 4> topToBottom;
};

const Metal metals[] = {
    {"gold", {"#fff9d9", "#ffd766", "#e39a2b", "#a85c14"}},
    {"silver", {"#ffffff", "#e4eaf0", "#aab6c4", "#6f7c8e"}},
    {"steel", {"#e9f3fa", "#a9c0d2", "#6d879e", "#41546a"}},
    {"bronze", {"#ffe0b5", "#e0a062", "#ad6a35", "#6e3c1c"}},
    {"iron", {"#cfcac4", "#96908a", "#66605c", "#403b39"}},
    {"wood", {"#e2b67c", "#b98249", "#8a5a2e", "#5c3a1c"}},
    {"ivory", {"#ffffff", "#fff3c4", "#efdcb2", "#c9a870"}},
    {"ruby", {"#ffd0c4", "#ff6f5c", "#d42c30", "#841424"}},
    {"emerald", {"#e2ffd0", "#7fe06a", "#2fa548", "#17632f"}},
    {"sapphire", {"#dcf4ff", "#6cc0ff", "#2f78dc", "#1d3f94"}},
    {"amethyst", {"#f6dcff", "#cf8cff", "#9448dc", "#552494"}},
    {"fire", {"#fffbc2", "#ffc43a", "#ff6f1f", "#c2261a"}},
    {"ice", {"#ffffff", "#cdf6ff", "#7fd4f2", "#3f93c9"}},
};

// A metal of the list, or one made from a colour.
std::array<std::string, 4> shadesOf(const std::string& metal) {
    // A name that is not in the list is passed on as a colour, from which two lighter and two
    // darker shades are made in the same order, top to bottom.
    const auto* known = std::ranges::find(metals, metal, &Metal::name);
    if (known != std::end(metals))
        return known->topToBottom;
    return {callFunction("lighten", {metal, "0.75"}), callFunction("lighten", {metal, "0.25"}),
            callFunction("darken", {metal, "0.12"}), callFunction("darken", {metal, "0.45"})};
}

std::string filled(std::string_view body, std::string_view paint) {
    constexpr std::string_view placeholder = "currentColor";
    std::string result(body);
    for (auto at = result.find(placeholder); at != std::string::npos; at = result.find(placeholder, at))
        result.replace(at, placeholder.size(), paint);
    return result;
}

// Puts a coloured, blurred and strengthened copy of the picture so far behind it.
std::string backing(std::string_view colour, double blur, double strength, double drop) {
    // The first feOffset moves nothing; it only names the picture so far, so that the last step
    // can lay it over the coloured shape. Strength multiplies the alpha of the blurred copy: at 9
    // an alpha of 0.2 is capped at 1, which gives a firm edge, while at 0.6 it falls to 0.12.
    // Later backings reuse the names, which refer to the nearest earlier result.
    return fmt::format(
        R"(<feOffset result="front"/><feGaussianBlur stdDeviation="{}"/><feOffset dy="{}"/>)"
        R"(<feComponentTransfer result="shape"><feFuncA type="linear" slope="{}"/>)"
        R"(</feComponentTransfer><feFlood flood-color="{}"/><feComposite operator="in" in2="shape"/>)"
        R"(<feComposite in="front"/>)",
        blur, drop, strength, colour);
}

std::string colourFilters(Options& options) {
    std::string filters;
    // The filter takes the saturation that remains, so grey=0.25 gives 0.75 and grey=1 leaves no
    // colour.
    if (const double grey = options.number("grey", 0); grey != 0)
        filters += fmt::format(R"(<feColorMatrix type="saturate" values="{}"/>)", 1 - grey);
    if (const double hue = options.number("hue", 0); hue != 0)
        filters += fmt::format(R"(<feColorMatrix type="hueRotate" values="{}"/>)", hue);
    // Asked for before the test, so it counts as read whether or not there is a tint.
    const double amount = options.number("tint_amount", 0.5);
    if (const std::string tint = options.text("tint"); !tint.empty())
        filters += fmt::format(R"(<feOffset result="plain"/><feFlood flood-color="{}" flood-opacity="{}"/>)"
                               R"(<feComposite operator="atop" in2="plain"/>)",
                               tint, amount);
    if (const double blur = options.number("blur", 0); blur > 0)
        filters += fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", blur);
    return filters;
}

// The order matters: the glow surrounds the outlined picture, and the shadow falls from both.
std::string backingFilters(Options& options) {
    std::string filters;
    const double outlineWidth = options.number("outline_width", 2);
    if (const std::string outline = options.text("outline"); !outline.empty())
        filters += backing(outline, outlineWidth * 0.6, 9, 0);
    const double glowWidth = options.number("glow_width", 4);
    if (const std::string glow = options.text("glow"); !glow.empty())
        filters += backing(glow, glowWidth, 1.6, 0);
    // One number sets both blur and drop: shadow=5 blurs by 3 and moves the copy down by 5.
    if (const double shadow = options.number("shadow", 0); shadow > 0)
        filters += backing("#000", shadow * 0.6, 0.6, shadow);
    return filters;
}

} // namespace

std::string paintIcon(std::string_view body, double scale, const std::string& id, Options& options) {
    const std::array<std::string, 4> shades = shadesOf(options.text("metal", "gold"));
    // The gradient spans the bounding box of each shape it fills, running down and slightly to the
    // right.
    std::string painted = fmt::format(
        R"(<linearGradient id="{}" x2="0.25" y2="1"><stop stop-color="{}"/><stop offset="0.35" stop-color="{}"/>)"
        R"(<stop offset="0.7" stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient>)",
        id, shades[0], shades[1], shades[2], shades[3]);

    const std::string fill = options.text("fill");
    // An icon with a plain fill has no outline unless one is asked for.
    const std::string outline = options.text("outline", fill.empty() ? "#1c1009" : "none");
    const double outlineWidth = options.number("outline_width", 2);
    // A stroke lies half inside its shape, where the fill drawn later covers it, hence the
    // doubling. Dividing by scale turns pixels into icon units: width 2 at scale 4 gives a stroke
    // of 1 unit, or 4 pixels, of which 2 show.
    painted += fmt::format(R"(<g stroke="{}" stroke-width="{}" stroke-linejoin="round">{}</g>)", outline,
                           2 * outlineWidth / scale, filled(body, "none"));
    return painted + filled(body, fill.empty() ? "url(#" + id + ")" : fill);
}

std::string applyFilters(std::string elements, const std::string& id, Options& options) {
    std::string filters = colourFilters(options);
    filters += backingFilters(options);
    if (filters.empty())
        return elements;
    // The region reaches one full width and height beyond the picture on each side, leaving room
    // for blur, glow and shadow. Filters work in linear RGB by default; sRGB mixes the colours as
    // they are written.
    return fmt::format(
        R"(<filter id="{0}" x="-1" y="-1" width="3" height="3" color-interpolation-filters="sRGB">)"
        R"svg({1}</filter><g filter="url(#{0})">{2}</g>)svg",
        id, filters, elements);
}

} // namespace kestrel::packer
