#pragma once

#include "tools/packer/art/Bitmap.h"
#include "tools/packer/art/Drawing.h"
#include "tools/packer/art/IconSets.h"
#include "tools/packer/art/SvgTemplate.h"

namespace kestrel::packer {

// Turns drawings into pictures for one job, by way of one SVG document each.
class Composer {
public:
    Composer(Path artFolder, IconSets& icons, Inputs& inputs)
        : artFolder_(std::move(artFolder)), icons_(icons), inputs_(inputs) {}

    Bitmap render(const Drawing& drawing);

private:
    // Elements, and the rectangle of their own coordinates that is fitted into the layer's box.
    struct Figure {
        std::string elements;
        double left = 0;
        double top = 0;
        Extent size;
    };

    // The layer's elements, centred on the origin.
    std::string compose(const Layer& layer, Extent defaultBox);
    Figure fileFigure(const Layer& layer, Extent box);
    std::string expandFile(const Path& name, const Variables& variables, Extent box);
    std::string carryOut(WordSpan instruction, const Path& folder, const Variables& variables, Extent box);
    Path locate(const Layer& layer) const;
    const SvgTemplate& templateOf(const Path& name);
    std::string freshId() { return "layer" + std::to_string(++ids_); }

    Path artFolder_;
    IconSets& icons_;
    Inputs& inputs_;
    std::map<Path, SvgTemplate> templates_;
    int ids_ = 0;
    int depth_ = 0;
};

} // namespace kestrel::packer
