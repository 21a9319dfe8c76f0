/*
 * Reads a skeleton file into bones, each with a resting pose and frames, and movements, each a set
 * of keyed tracks, and works out a track's value at a given progress. Bones are read first,
 * because parents and tracks name them and are stored as indices. Each object is read through a
 * reader that refuses unknown keys, so a misspelt property stops the load.
 */
#include "engine/effects/Skeleton.h"

#include "engine/base/Error.h"
#include "engine/effects/Fields.h"
#include "engine/graphics/Assets.h"
#include "engine/io/SearchPath.h"

namespace kestrel {
namespace {

using Bone = Skeleton::Bone;
using Track = Skeleton::Track;

// A name's place is its Property value, as parseTracks casts the index; neutralPose and a bone's
// rest pose follow the same order, so all must change together.
constexpr std::array<std::string_view, Skeleton::propertyCount> propertyNames{
    "x", "y", "rotation", "scale", "scaleX", "scaleY", "opacity", "frame"};
constexpr Skeleton::Pose neutralPose{0, 0, 0, 1, 1, 1, 1, 1};

// Searching only the bones read so far puts every parent before its children, which also rules out
// cycles.
std::size_t boneIndex(const std::vector<Bone>& bones, const std::string& name) {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    if (found == bones.end())
        throw Error("no bone \"{}\" comes before its use", name);
    return found - bones.begin();
}

// The frame of that name, or else "name/1", "name/2" and so on.
std::vector<SpriteFrame> findFrames(const std::string& name, const Assets& assets) {
    std::vector<SpriteFrame> frames;
    // Counting ends at the first gap: with "walk/1", "walk/2" and "walk/4", two frames are found.
    // The plain name is looked up only if there is no "walk/1".
    while (const SpriteFrame* const next = assets.findFrame(fmt::format("{}/{}", name, frames.size() + 1)))
        frames.push_back(*next);
    return frames.empty() ? std::vector{assets.frame(name)} : frames;
}

Bone parseBone(const Json& entry, const std::vector<Bone>& earlier, const Assets& assets) {
    Fields fields(entry);
    Bone bone{.name = fields.at("name").string(),
              .anchor = fields.point("anchor", anchor::center),
              .blend = fields.blend()};
    if (const Json* const parent = fields.find("parent"))
        bone.parent = boneIndex(earlier, parent->string());
    if (const Json* const picture = fields.find("picture"))
        bone.frames = findFrames(picture->string(), assets);
    for (std::size_t property = 0; property < propertyNames.size(); ++property)
        bone.rest[property] = fields.number(propertyNames[property], neutralPose[property]);
    fields.refuseOthers();
    return bone;
}

// Plain values are spread evenly; frames each get an equal share of the time, the last one too.
std::vector<Track::Key> parseKeys(const Json::Array& entries, Skeleton::Property property) {
    if (entries.empty())
        throw Error("a track has no keys");
    // Three plain values fall at 0, 0.5 and 1, but three frames at 0, 1/3 and 2/3. At least 1, so
    // that a single value does not divide by zero.
    const auto steps = static_cast<float>(
        property == Skeleton::frame ? entries.size() : std::max<std::size_t>(entries.size() - 1, 1));
    std::vector<Track::Key> keys;
    for (const Json& entry : entries) {
        // A pair states its own time. A bare number takes its time from its place in the list,
        // counting any pairs before it.
        const Point key = entry.isArray()
                              ? Fields::toPoint(entry)
                              : Point{static_cast<float>(keys.size()) / steps, Fields::toNumber(entry)};
        // Equal times pass, and make the value jump at that moment.
        if (key.x < (keys.empty() ? 0 : keys.back().time) || key.x > 1)
            throw Error("the times of keys must rise from 0 to 1");
        keys.push_back({key.x, key.y});
    }
    return keys;
}

// One entry may key several properties, which then share its easing, repeat and phase; each
// becomes a track of its own.
void parseTracks(const Json& entry, std::size_t bone, std::vector<Track>& tracks) {
    Fields fields(entry);
    Track track{.bone = bone,
                .eased = fields.flag("ease", false),
                .repeat = fields.number("repeat", 1),
                .phase = fields.number("phase", 0)};
    for (std::size_t property = 0; property < propertyNames.size(); ++property)
        if (const Json* const keys = fields.find(propertyNames[property])) {
            track.property = static_cast<Skeleton::Property>(property);
            track.keys = parseKeys(keys->array(), track.property);
            tracks.push_back(track);
        }
    fields.refuseOthers();
}

Skeleton::Movement parseMovement(const std::string& name, const Json& entry, const std::vector<Bone>& bones) {
    Fields fields(entry);
    Skeleton::Movement movement{name, Fields::toNumber(fields.at("seconds")), fields.flag("loop", true)};
    if (movement.seconds <= 0)
        throw Error("the movement \"{}\" takes no time", name);
    // A bone may have a single group or a list of them, so that its properties can repeat at
    // different rates. A lone group is wrapped into a list of one.
    for (const auto& [bone, tracks] : fields.at("tracks").object())
        for (const Json& group : tracks.isArray() ? tracks.array() : Json::Array{tracks})
            parseTracks(group, boneIndex(bones, bone), movement.tracks);
    fields.refuseOthers();
    return movement;
}

} // namespace

float Skeleton::Track::valueAt(double progress) const {
    const double turns = progress * repeat + phase;
    // Above 0, the time falls in (0, 1], so a finished turn shows the last key instead of jumping
    // back to the first: 2 turns give 1, and 1.25 give 0.25. From 0 down it falls in [0, 1), so
    // that 0 is the start and -0.25 gives 0.75.
    const auto time =
        static_cast<float>(turns > 0 ? turns - std::ceil(turns) + 1 : turns - std::floor(turns));
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Before the first key its value holds, as the last key's does after the end.
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    // Frames are numbers of pictures, so they switch at a key and are not blended.
    if (next == keys.end() || property == frame)
        return last.value;
    // The divisor is above 0 even where keys share a time, because next is strictly later than the
    // time and last is not. Easing turns a share of 0.25 into about 0.156.
    const float share = (time - last.time) / (next->time - last.time);
    return std::lerp(last.value, next->value, eased ? share * share * (3 - 2 * share) : share);
}

Skeleton Skeleton::parse(const Json& file, const Assets& assets) {
    Fields fields(file);
    Skeleton skeleton;
    // The bone is parsed before it is added, so it cannot name itself as its parent.
    for (const Json& entry : fields.at("bones").array())
        skeleton.bones.push_back(parseBone(entry, skeleton.bones, assets));
    for (const auto& [name, entry] : fields.at("movements").object())
        skeleton.movements.push_back(parseMovement(name, entry, skeleton.bones));
    if (skeleton.movements.empty())
        throw Error("a skeleton needs a movement");
    fields.refuseOthers();
    return skeleton;
}

std::shared_ptr<const Skeleton> Skeleton::load(Assets& assets, std::string_view stem) {
    const std::string file = fmt::format("{}.skeleton.json", stem);
    return assets.cached<Skeleton>(file, [&] {
        // The sheet has to be added before parsing, which looks up the bones' pictures by name.
        // The stem "hero" stands for "hero.skeleton.json", "hero0.plist" and "hero0.png".
        assets.addSheet(fmt::format("{}0.plist", stem), fmt::format("{}0.png", stem));
        return parse(Json::parse(assets.files().read(file)), assets);
    });
}

} // namespace kestrel
