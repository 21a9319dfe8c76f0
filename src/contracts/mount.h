#pragma once

#include "engine/base/Lifetime.h"

#include <memory>

namespace kestrel {

class Node;

namespace route {

// The mount's advancement.
struct PetUpgrade {
    static constexpr auto name = "PetUpgrade";
};

} // namespace route

// The character screen's page of the mount: its picture and attributes, riding, and the way to advancing it.
class MountPage {
public:
    virtual ~MountPage() = default;
    // Reads the mount from the server, and then has the screen redrawn.
    virtual void reload() = 0;
    virtual void paint() = 0;
    virtual void toastLocked() const = 0;
};

// game.contract<MountContract>().
class MountContract {
public:
    virtual ~MountContract() = default;
    // The page drawn in `page`, its buttons wired; `redrawScreen` is called once the mount has changed.
    virtual std::unique_ptr<MountPage> createPage(Node& page, Callback redrawScreen) = 0;
};

} // namespace kestrel
