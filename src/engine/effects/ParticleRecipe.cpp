/*
 * Turns a parsed effect file into a recipe, starting from the struct's defaults and replacing what
 * the file names. The texture and maxParticles are required. Unknown keys are refused once
 * everything has been read, and the limits that the emitter's arithmetic relies on are checked
 * last.
 */
#include "engine/effects/ParticleRecipe.h"

#include "engine/base/Error.h"
#include "engine/effects/Fields.h"

#include <charconv>

namespace kestrel {
namespace {

// Accepts a pair or a single number, and leaves the default if the key is absent. A single 8
// becomes the range 8 to 8, because high starts out as low.
void readRange(Fields& fields, std::string_view key, ParticleRecipe::Range& range) {
    const Json* const value = fields.find(key);
    if (value && value->isArray())
        range = {Fields::toPoint(*value).x, Fields::toPoint(*value).y};
    else if (value)
        range = {Fields::toNumber(*value)};
}

Rgb readColor(Fields& fields, std::string_view key, Rgb fallback) {
    const Json* const value = fields.find(key);
    if (!value)
        return fallback;
    const std::string& text = value->string();
    const char* const end = text.data() + text.size();
    unsigned rgb = 0;
    // The length is tested first, so text[0] exists. Parsing stops at the first character that is
    // not a hex digit, and only a stop at the very end passes: "#12x456" is refused.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end)
        throw Error("{} must look like #ffcc66", key);
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
}

PositionType readPositionType(const Json* value) {
    if (!value || value->string() == "free")
        return PositionType::free;
    if (value->string() == "relative")
        return PositionType::relative;
    if (value->string() == "grouped")
        return PositionType::grouped;
    throw Error("unknown positionType \"{}\"", value->string());
}

} // namespace

ParticleRecipe ParticleRecipe::parse(const Json& file) {
    Fields fields(file);
    ParticleRecipe recipe{.texture = fields.at("texture").string(),
                          .blend = fields.blend(),
                          .positionType = readPositionType(fields.find("positionType")),
                          .maxParticles = fields.at("maxParticles").integer(),
                          .duration = fields.number("duration", endless)};
    readRange(fields, "life", recipe.life);
    readRange(fields, "x", recipe.x);
    readRange(fields, "y", recipe.y);
    readRange(fields, "angle", recipe.angle);
    readRange(fields, "speed", recipe.speed);
    readRange(fields, "rotation", recipe.rotation);
    readRange(fields, "spin", recipe.spin);
    readRange(fields, "size", recipe.size);
    recipe.gravity = fields.point("gravity", recipe.gravity);
    // The emitter raises 1 - drag to a fractional power, and a base below 0 would give NaN.
    recipe.drag = std::clamp(fields.number("drag", recipe.drag), 0.F, 1.F);
    recipe.growth = fields.number("growth", recipe.growth);
    recipe.startColor = readColor(fields, "startColor", recipe.startColor);
    // Falls back to the start colour just read, so this must follow it: a file with only
    // startColor keeps that colour for a particle's whole life.
    recipe.endColor = readColor(fields, "endColor", recipe.startColor);
    recipe.startOpacity = fields.number("startOpacity", recipe.startOpacity);
    recipe.endOpacity = fields.number("endOpacity", recipe.endOpacity);
    fields.refuseOthers();

    if (recipe.maxParticles < 1 || recipe.maxParticles > mostParticles)
        throw Error("maxParticles must be from 1 to {}", mostParticles);
    // A particle's age is divided by its life when it is drawn. Both ends are tested, as a pair
    // may be written with the larger number first.
    if (std::min(recipe.life.low, recipe.life.high) <= 0)
        throw Error("life must be above 0");
    return recipe;
}

} // namespace kestrel
