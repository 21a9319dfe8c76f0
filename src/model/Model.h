#pragma once

#include "model/EventMarkers.h"
#include "model/Hero.h"
#include "model/MedalCase.h"

namespace kestrel {

// All the state that features share.
struct Model {
    Model() = default;
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    ConfigData cfg;
    ModelEvents events;
    User user{cfg};
    Partners partners{user, events};
    Hero hero{user, partners, events};
    Marks marks{user, partners, events};
    Wardrobe wardrobe{user, partners, marks, events};
    Inventory inventory{user, marks, wardrobe, events};
    MedalCase medals{user, partners, inventory, events};
    EventMarkers eventMarkers;

    // Forgets everything about the player who was logged in.
    void resetLogin() {
        user.init();
        partners.resetLogin();
        hero.resetLogin();
        marks.resetLogin();
        medals.resetLogin();
        eventMarkers.resetLogin();
    }
};

} // namespace kestrel
