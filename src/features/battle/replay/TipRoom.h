#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace kestrel {

// Where the floating texts of a field come to rest. A new text finds the nearest place clear of the bars,
// the buff lines and the texts still shown, so that the texts of one moment stand apart.
class TipRoom {
public:
    enum class Way { up, down };
    // What stands on the field for longer than any text: bars, names and buff lines.
    using Fixtures = std::function<std::vector<Rect>()>;

    void setFixtures(Fixtures fixtures) { fixtures_ = std::move(fixtures); }
    // Texts stay within the field, as far as they can.
    void setField(Rect field) { field_ = field; }
    // How far a text should move up or down so that its `places` (where it starts, where it rests) are clear:
    // the least distance, `way` winning a tie. Where no place near is clear, the one that is least covered.
    Point offsetFor(const std::vector<Rect>& places, Way way) const;
    // The text will stand in `rest` until it is removed.
    void hold(const Node& text, Rect rest);

private:
    struct Held {
        std::weak_ptr<const Node> text;
        Rect rest;

        bool shown() const;
    };

    std::vector<Rect> taken() const;
    float coverOf(Rect place, const std::vector<Rect>& taken) const;
    void forgetRemoved();

    Fixtures fixtures_;
    std::optional<Rect> field_;
    std::vector<Held> held_;
};

} // namespace kestrel
