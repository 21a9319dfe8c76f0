#pragma once

#include <memory>
#include <source_location>

namespace kestrel {

[[noreturn]] void throwMissingContract(std::source_location where);

// The place of a feature's service, which owns it. Callers see only the interface in its contract header.
template <class Interface>
class Contract {
public:
    template <class Service, class... Args>
    Service& provide(Args&&... args) {
        auto service = std::make_shared<Service>(std::forward<Args>(args)...);
        service_ = service;
        return *service;
    }

    Interface* operator->() const {
        if (!service_)
            throwMissingContract(std::source_location::current());
        return service_.get();
    }
    Interface& operator*() const { return *operator->(); }

private:
    std::shared_ptr<Interface> service_;
};

} // namespace kestrel
