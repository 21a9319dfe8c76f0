/*
 * Records the quads that nodes would draw, and paints them into textures only when the picture
 * itself is drawn. The quads are first sorted into islands whose boxes do not overlap, and each
 * island becomes one small texture. An island with the same quads as one from the last time takes
 * over its texture. Capturing and clearing just mark the picture as undeveloped, so several
 * captures in a row cost one development.
 */
#include "engine/effects/RenderTexture.h"

#include "engine/graphics/Assets.h"
#include "engine/graphics/Compositor.h"
#include "engine/scene/DrawOrder.h"

namespace kestrel {
namespace {

Box boxAround(const Quad& quad) {
    const Rect rect = quad.transform.bounds({{}, {1, 1}}).grown(1).intersection(quad.clip);
    if (rect.empty())
        return {};
    // The casts cut toward zero, which rounds down for edges that are not negative; the clip that
    // capture sets begins at 0. The upper edges are rounded up, so the box covers all of the quad.
    return {static_cast<int>(rect.left()), static_cast<int>(rect.bottom()),
            static_cast<int>(std::ceil(rect.right())), static_cast<int>(std::ceil(rect.top()))};
}

Rect toRect(const Box& box) {
    return {{box.left, box.top}, {box.width(), box.height()}};
}

// Works on its own copy of the quads: the island keeps the unshifted ones, which the next
// development compares.
TexturePtr flatten(std::vector<Quad> quads, const Box& box) {
    const Transform shift = Transform::translation(toRect(box).origin * -1);
    for (Quad& quad : quads) {
        // The box's lower left corner becomes the small picture's origin. The clip has to shift
        // along, or it would cut in the wrong place.
        quad.transform = shift * quad.transform;
        quad.clip = shift.bounds(quad.clip);
    }
    Pixels pixels = Pixels::filled(box.width(), box.height());
    Compositor(Compositor::clear).draw({.quads = std::move(quads)}, Canvas::of(pixels));
    return std::make_shared<Texture>(std::move(pixels));
}

} // namespace

RenderTexture::RenderTexture(Assets& assets, Size size) : Node(assets) {
    setSize(size);
}

RenderTexture& RenderTexture::clear() {
    captured_.quads.clear();
    developed_ = false;
    return *this;
}

RenderTexture& RenderTexture::capture(Node& node) {
    // The pictures that it is the first to need are made side by side while the rest is captured.
    captured_.jobs = &assets().jobs();
    visitInDrawOrder(node, {.list = &captured_, .clip = {{}, size()}},
                     [](Node& each, const Painter& painter) { each.draw(painter); });
    developed_ = false;
    return *this;
}

void RenderTexture::draw(const Painter& painter) {
    if (!std::exchange(developed_, true))
        develop();
    for (const Island& island : islands_)
        painter.draw(SpriteFrame::whole(island.texture), toRect(island.box));
}

std::vector<RenderTexture::Island> RenderTexture::findIslands() const {
    std::vector<Island> islands;
    for (const Quad& quad : captured_.quads) {
        Island joined{boxAround(quad)};
        if (joined.box.empty())
            continue;
        const auto touches = [&](const Island& other) { return !other.box.intersection(joined.box).empty(); };
        // Searched afresh after every merger, because the grown box may reach islands that it did
        // not touch before.
        for (auto other = std::ranges::find_if(islands, touches); other != islands.end();
             other = std::ranges::find_if(islands, touches)) {
            joined.box = joined.box.joined(other->box);
            // Islands met here did not overlap each other, so the order between them is free;
            // within each, the order of drawing is kept. The new quad goes in after them, as it
            // lies on top.
            joined.quads.insert(joined.quads.end(), other->quads.begin(), other->quads.end());
            islands.erase(other);
        }
        joined.quads.push_back(quad);
        islands.push_back(std::move(joined));
    }
    return islands;
}

void RenderTexture::develop() {
    std::vector<Island> islands = findIslands();
    for (Island& island : islands) {
        // The match must be exact, order included. Equal quads also give an equal box, so the old
        // texture fits.
        const auto same = std::ranges::find(islands_, island.quads, &Island::quads);
        island.texture = same == islands_.end() ? flatten(island.quads, island.box) : same->texture;
    }
    // Replaced only now, since the loop above still searches the previous islands.
    islands_ = std::move(islands);
}

} // namespace kestrel
