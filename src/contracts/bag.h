#pragma once

namespace kestrel {

namespace route {

struct BagUI {
    static constexpr auto name = "bagUI";
};

} // namespace route

// The bag screen.
class BagUI {
public:
    virtual ~BagUI() = default;

    // Lists all unworn equipment.
    virtual void doOpenNormal() = 0;
};

class BagContract {
public:
    virtual ~BagContract() = default;

    // Sends "getBag" and files its reply in the inventory.
    virtual void getBag() = 0;
};

} // namespace kestrel
