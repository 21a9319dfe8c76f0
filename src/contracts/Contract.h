#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace kestrel {

[[noreturn]] void throwMissingContract(const std::type_info& interface);

// The services of the features, each found by the interface in its contract header. A new contract needs
// no change here or in Game: its feature provides it, and callers include only its header.
class Contracts {
public:
    Contracts() = default;
    Contracts(const Contracts&) = delete;
    Contracts& operator=(const Contracts&) = delete;
    // The services go in the reverse order of their providing, as members would.
    ~Contracts() {
        while (!services_.empty())
            services_.pop_back();
    }

    // Replaces an earlier service of the same interface.
    template <class Interface, class Service = Interface, class... Args>
    Service& provide(Args&&... args) {
        auto service = std::make_shared<Service>(std::forward<Args>(args)...);
        std::shared_ptr<void> held(service, static_cast<Interface*>(service.get()));
        if (Entry* entry = entryOf(typeid(Interface)))
            entry->service = std::move(held);
        else
            services_.push_back({typeid(Interface), std::move(held)});
        return *service;
    }

    // Throws, naming the interface, while no feature provides it.
    template <class Interface>
    Interface& get() const {
        if (Interface* service = find<Interface>())
            return *service;
        throwMissingContract(typeid(Interface));
    }

    template <class Interface>
    Interface* find() const {
        const Entry* entry = const_cast<Contracts*>(this)->entryOf(typeid(Interface));
        return entry ? static_cast<Interface*>(entry->service.get()) : nullptr;
    }

private:
    struct Entry {
        std::type_index interface;
        std::shared_ptr<void> service;
    };

    Entry* entryOf(std::type_index interface) {
        for (Entry& entry : services_)
            if (entry.interface == interface)
                return &entry;
        return nullptr;
    }

    std::vector<Entry> services_;
};

} // namespace kestrel
