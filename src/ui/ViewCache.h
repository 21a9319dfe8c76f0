#pragma once

#include "ui/View.h"

#include <map>

namespace kestrel {

// The views of one kind by route name: registered at start-up, built at first use, dropped at logout.
class ViewCache {
public:
    explicit ViewCache(Game& game) : game_(game) {}

    template <class Kind>
    void add() {
        addFactory(Kind::Route::name,
                   [](Game& game) -> std::shared_ptr<View> { return std::make_shared<Kind>(game); });
    }
    bool has(std::string_view name) const { return factories_.contains(name); }
    std::vector<std::string> names() const;

    // The built view that is, or implements, `Kind`; null while there is none.
    template <class Kind>
    Kind* find() const {
        for (const auto& [name, view] : views_)
            if (auto* found = dynamic_cast<Kind*>(view.get()))
                return found;
        return nullptr;
    }
    View* find(std::string_view name) const;

protected:
    using Factory = std::shared_ptr<View> (*)(Game&);

    // Null for a route that has no view.
    View* obtain(std::string_view name);
    void toastNotAvailable() const;
    void dropAll();

    Game& game_;
    std::map<std::string, std::shared_ptr<View>, std::less<>> views_;

private:
    void addFactory(const std::string& name, Factory factory);

    std::map<std::string, Factory, std::less<>> factories_;
};

} // namespace kestrel
