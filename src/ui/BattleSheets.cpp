/*
 * Builds the paths of a battle sheet from its family and name, and reads its frames through the
 * assets.
 */
#include "ui/BattleSheets.h"

#include "core/Config.h"
#include "engine/graphics/Assets.h"
#include "ui/Animation.h"

#include <fmt/format.h>

namespace kestrel {

std::vector<SpriteFrame> BattleSheet::frames(std::string_view kind) const {
    // The %d passes through fmt untouched, as the place of the frame number.
    return Animation::collectFrames(assets, description, texture, fmt::format("{}/{}/%d", name, kind));
}

bool BattleSheet::exists() const {
    return assets.exists(description);
}

BattleSheet BattleSheets::locate(std::string_view family, const std::string& name) const {
    // With doEncrypt, unit "a" gives res/battle/role_encrypt/a.plist and a.tex; without it,
    // res/battle/role/a.plist and a.png.
    const std::string path =
        fmt::format("res/battle/{}{}/{}", family, config_.doEncrypt ? "_encrypt" : "", name);
    return {assets_, name, path + ".plist", path + (config_.doEncrypt ? ".tex" : ".png")};
}

} // namespace kestrel
