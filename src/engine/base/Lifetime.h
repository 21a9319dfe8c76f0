#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace kestrel {

using Callback = std::function<void()>;

// A member that lets its owner hand out callbacks which do nothing once the owner is gone.
class Lifetime {
public:
    using Watch = std::weak_ptr<const void>;

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Watch watch() const { return token_; }

    // Disarms every callback handed out so far.
    void renew() { token_ = std::make_shared<char>(); }

    template <class Function>
    auto guard(Function function) const {
        return [alive = watch(), function = std::move(function)](auto&&... args) mutable {
            if (!alive.expired())
                function(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

// Tells listeners that something happened. A listener is dropped when its Lifetime ends.
template <class... Args>
class Signal {
public:
    void connect(const Lifetime& owner, std::function<void(Args...)> listener) {
        std::erase_if(slots_, [](const Slot& slot) { return slot.alive.expired(); });
        slots_.push_back({owner.watch(), std::move(listener)});
    }

    void operator()(Args... args) const {
        for (const Slot& slot : std::vector(slots_))
            if (!slot.alive.expired())
                slot.listener(args...);
    }

private:
    struct Slot {
        Lifetime::Watch alive;
        std::function<void(Args...)> listener;
    };
    std::vector<Slot> slots_;
};

} // namespace kestrel
