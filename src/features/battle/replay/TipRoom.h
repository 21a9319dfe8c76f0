#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace kestrel {

// Where the floating texts of a field come to rest. A new text finds the nearest place clear of the bars,
// the buff lines and the texts still shown, so that the texts of one moment stand apart. Each unit's texts
// form a short queue: where a new one finds no clear place, the older ones of its unit that it would cover
// make way for it.
class TipRoom {
public:
    enum class Way { up, down };
    // What stands on the field for longer than any text: bars, names and buff lines.
    using Fixtures = std::function<std::vector<Rect>()>;

    void setFixtures(Fixtures fixtures) { fixtures_ = std::move(fixtures); }
    // Tells one frame from the next.
    void setClock(std::function<double()> now) { now_ = std::move(now); }
    // Texts stay within the field, as far as they can.
    void setField(Rect field) { field_ = field; }
    // How far a text should move up or down so that its `places` (where it starts, where it rests) are clear:
    // the least distance, `way` winning a tie. Where no place near is clear, the one that is least covered.
    // A text that stands still keeps clear of the others' whole paths, not only of where they rest.
    Point offsetFor(const std::vector<Rect>& places, Way way, bool standsStill = false) const;
    // The text of `owner` (a unit's id) will pass along `path` and stand in `rest` until it is removed. A
    // number or a mark `yields` to a later one; notices stay their time.
    void hold(Node& text, Rect rest, Rect path, int owner, bool yields);
    // A fixture has grown down into `area`: the numbers and marks there step down under it.
    void clear(Rect area);

private:
    struct Held {
        std::weak_ptr<Node> text;
        Rect rest;
        Rect path;
        int owner;
        bool yields;
        double since;

        bool shown() const;
    };

    std::vector<Rect> taken(bool wholePaths) const;
    float coverOf(Rect place, const std::vector<Rect>& taken) const;
    void forgetRemoved();
    double now() const;
    void makeWayFor(Rect rest, int owner);

    Fixtures fixtures_;
    std::function<double()> now_;
    std::optional<Rect> field_;
    std::vector<Held> held_;
};

} // namespace kestrel
