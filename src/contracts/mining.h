#pragma once

#include "core/ReplyReader.h"
#include "core/Value.h"

namespace kestrel {
namespace command {

// The field as it stands, which the screen reads whole from its route.
struct GetMineInfo {
    static constexpr auto name = "getMineInfo";
    using Reply = WholePayload<>;
};

} // namespace command

namespace route {

struct MiningUI {
    static constexpr auto name = "MiningUI";
    // Of "getMineInfo".
    Value reply;
};

} // namespace route
} // namespace kestrel
