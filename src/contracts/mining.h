#pragma once

#include "core/Value.h"

namespace kestrel::route {

struct MiningUI {
    static constexpr auto name = "MiningUI";
    // Of "getMineInfo".
    Value reply;
};

} // namespace kestrel::route
