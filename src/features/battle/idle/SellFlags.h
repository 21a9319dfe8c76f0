#pragma once

#include "core/Numbers.h"
#include "engine/base/Strings.h"

namespace kestrel {

// The qualities that idle battles sell at once, as the player record spells them: "1,0,1,0".
class SellFlags {
public:
    // White to purple. Orange is never sold.
    static constexpr int qualities = 4;

    explicit SellFlags(std::string_view text) : flags_(split(text, ',')) {
        flags_.resize(std::max<std::size_t>(flags_.size(), qualities));
    }

    bool sells(int quality) const { return quality < qualities && toNumber(flags_.at(quality)) >= 1; }
    void set(int quality, bool sold) { flags_.at(quality) = sold ? "1" : "0"; }
    // Flags beyond ours are kept as they came.
    std::string text() const { return join(flags_, ","); }

private:
    std::vector<std::string> flags_;
};

} // namespace kestrel
