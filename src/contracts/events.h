#pragma once

#include "core/Value.h"

namespace kestrel::route {

struct ActivityList {
    static constexpr auto name = "ActivityList";
};

// The growth tasks.
struct TaskGrow {
    static constexpr auto name = "TaskGrow";
    // Of "getGiftInfoNew".
    Value reply;
};

// The level milestones.
struct NewFeatures {
    static constexpr auto name = "NewFeatures";
    // Of "Act9Info"; absent, only the next feature to unlock is shown.
    Value reply;
};

// The first top-up gift.
struct Activity2 {
    static constexpr auto name = "Activity2";
    // Of "Act2Info".
    Value reply;
};

// The mount ranking.
struct Activity5 {
    static constexpr auto name = "Activity5";
    // Of "Act5Info".
    Value reply;
};

// The mercenary power ranking.
struct Activity7 {
    static constexpr auto name = "Activity7";
    // Of "Act7Info".
    Value reply;
};

// The store offer.
struct Activity8 {
    static constexpr auto name = "Activity8";
    // Of "Act8Info".
    Value reply;
};

} // namespace kestrel::route
