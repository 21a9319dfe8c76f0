#include "features/battle/replay/TipRoom.h"

#include "engine/scene/Action.h"

namespace kestrel {
namespace {

// Between two texts, so that their outlines do not touch.
constexpr float gap = 2;
// How far a text may move up or down from its place, and in what steps. Further, it would seem to belong
// to another unit.
constexpr float reach = 96;
constexpr float step = 4;
// A little cover weighs more than a long way.
constexpr float costPerPoint = 0.01F;
// How fast a text that makes way for a newer one fades.
constexpr double makingWaySeconds = 0.15;

float area(Rect rect) {
    return rect.empty() ? 0 : rect.size.width * rect.size.height;
}

Rect moved(Rect rect, Point by) {
    return {rect.origin + by, rect.size};
}

bool meets(Rect place, Rect other) {
    return !place.grown(gap).intersection(other).empty();
}

// The place moved down until it is clear of `other`.
Rect under(Rect place, Rect other) {
    return moved(place, {0, other.bottom() - gap - place.top()});
}

} // namespace

Point TipRoom::offsetFor(const std::vector<Rect>& places, Way way, bool standsStill) const {
    const std::vector<Rect> others = taken(standsStill);
    const float along = way == Way::up ? 1 : -1;
    Point best;
    float bestCost = std::numeric_limits<float>::infinity();
    for (float distance = 0; distance <= reach; distance += step) {
        // At each distance the preferred way first, which wins a tie.
        for (const float sign : {along, -along}) {
            const Point offset{0, sign * distance};
            float cost = costPerPoint * distance;
            for (const Rect& place : places)
                cost += coverOf(moved(place, offset), others);
            if (cost < bestCost) {
                best = offset;
                bestCost = cost;
            }
        }
    }
    return best;
}

void TipRoom::hold(Node& text, Rect rest, Rect path, int owner, bool yields) {
    forgetRemoved();
    if (yields)
        makeWayFor(rest, owner);
    held_.push_back({text.shared_from_this(), rest, path, owner, yields, now()});
}

void TipRoom::clear(Rect area) {
    for (Held& held : held_) {
        const auto text = held.text.lock();
        if (!held.yields || !text || !meets(held.rest, area))
            continue;
        // Under the area, and under the other texts that it would come to.
        Rect rest = under(held.rest, area);
        for (const Held& other : held_)
            if (&other != &held && other.shown() && meets(rest, other.rest))
                rest = under(rest, other.rest);
        // Moves add up, so the text keeps its motion from its new place.
        const Point down = rest.origin - held.rest.origin;
        text->setPosition(text->position() + down);
        held.rest = rest;
        held.path = moved(held.path, down);
    }
}

void TipRoom::makeWayFor(Rect rest, int owner) {
    for (Held& held : held_) {
        const auto text = held.text.lock();
        if (!held.yields || held.owner != owner || held.since >= now() || !text || !meets(held.rest, rest))
            continue;
        text->stopAllActions();
        text->run(act::sequence(act::fadeOut(makingWaySeconds), act::removeSelf()));
        held.text.reset();
    }
}

std::vector<Rect> TipRoom::taken(bool wholePaths) const {
    std::vector<Rect> all = fixtures_ ? fixtures_() : std::vector<Rect>{};
    for (const Held& held : held_)
        if (held.shown())
            all.push_back(wholePaths ? held.path : held.rest);
    return all;
}

// The area that others, or the edges of the field, hide of the place.
float TipRoom::coverOf(Rect place, const std::vector<Rect>& taken) const {
    place = place.grown(gap);
    float cover = field_ ? area(place) - area(place.intersection(*field_)) : 0;
    for (const Rect& other : taken)
        cover += area(other.intersection(place));
    return cover;
}

double TipRoom::now() const {
    return now_ ? now_() : 0;
}

bool TipRoom::Held::shown() const {
    const auto node = text.lock();
    return node && node->parent();
}

void TipRoom::forgetRemoved() {
    std::erase_if(held_, [](const Held& held) { return !held.shown(); });
}

} // namespace kestrel
