#pragma once

#include "engine/base/Files.h"
#include "engine/graphics/Texture.h"

namespace kestrel {

// Collects pictures and writes them, smaller, eight to a sheet.
class ContactSheets {
public:
    explicit ContactSheets(Path folder) : folder_(std::move(folder)) {}

    void add(Pixels picture);
    void flush();

private:
    Path folder_;
    std::vector<TexturePtr> pictures_;
    int written_ = 0;
};

} // namespace kestrel
