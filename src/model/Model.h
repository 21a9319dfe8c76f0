#pragma once

#include "model/User.h"

namespace kestrel {

// All the state that features share.
struct Model {
    Model() = default;
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    ConfigData cfg;
    User user{cfg};

    // Forgets everything about the player who was logged in.
    void resetLogin() { user.init(); }
};

} // namespace kestrel
