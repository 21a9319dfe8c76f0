#pragma once

#include "engine/graphics/Texture.h"

#include <string>
#include <vector>

namespace kestrel {

class Assets;
class Config;

// The sheet of a body, a mount, a pair of wings or an effect. The assets free it once nothing shows it.
struct BattleSheet {
    Assets& assets;
    std::string name;
    std::string description;
    std::string texture;

    // Of an animation such as "idle" or "hit". Throws when the sheet has none.
    std::vector<SpriteFrame> frames(std::string_view kind) const;
    bool exists() const;
};

// Finds the plain or the encrypted sheets.
class BattleSheets {
public:
    BattleSheets(Assets& assets, const Config& config) : assets_(assets), config_(config) {}

    Assets& assets() const { return assets_; }
    BattleSheet unit(const std::string& name) const { return locate("role", name); }
    BattleSheet effect(const std::string& name) const { return locate("effect", name); }

private:
    BattleSheet locate(std::string_view family, const std::string& name) const;

    Assets& assets_;
    const Config& config_;
};

} // namespace kestrel
