#pragma once

#include "engine/base/Box.h"
#include "engine/base/Geometry.h"
#include "engine/base/JobPool.h"
#include "engine/base/Pixels.h"

#include <functional>
#include <map>
#include <memory>

namespace kestrel {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

// Pixels that never change, so that equal pointers mean equal pictures.
class Texture {
public:
    // What lets a renderer take a short cut through a part of the texture.
    struct Traits {
        bool opaque = false;
        // Each row is of one colour.
        bool flatAcross = false;
        // Each column is of one colour.
        bool flatDown = false;
    };
    // The columns of a row from its first pixel that is not clear to its last, counted from the part's left.
    struct Span {
        int begin = 0;
        int end = 0;

        bool empty() const { return end <= begin; }
    };

    explicit Texture(Pixels pixels);
    // One whose pixels, of that size, are made when they are first needed, or ahead of that by a pool.
    Texture(int width, int height, std::function<Pixels()> make);

    // Has the pool make the pixels now, unless they are made or being made.
    void prepare(JobPool& pool) const;

    const Pixels& pixels() const {
        if (make_)
            makePixels();
        return pixels_;
    }
    Size size() const { return {pixels_.width, pixels_.height}; }
    Box box() const { return {0, 0, pixels_.width, pixels_.height}; }

    // Both take a part that lies inside the texture and is not empty, and remember their answer.
    Traits traits(const Box& part) const;
    // One for each row of the part.
    const std::vector<Span>& spans(const Box& part) const;
    // The part alone at half its size, so that a sheet's frames never mix as they shrink.
    TexturePtr halved(const Box& part) const;

private:
    struct Study {
        Traits traits;
        TexturePtr halved;
        std::vector<Span> spans;
    };

    Study& study(const Box& part) const;
    void makePixels() const;

    mutable Pixels pixels_;
    mutable std::optional<Job<Pixels>> make_;
    mutable std::map<Box, Study> studies_;
};

// A whole picture, or one trimmed frame of a sheet.
struct SpriteFrame {
    TexturePtr texture;
    // The visible part, in the texture's pixels, measured from its top left.
    Rect source;
    // The size before trimming.
    Size size;
    // From the frame's centre to the centre of its visible part, y upward.
    Point offset;

    static SpriteFrame whole(const TexturePtr& texture) {
        return {texture, {{}, texture->size()}, texture->size(), {}};
    }
};

} // namespace kestrel
