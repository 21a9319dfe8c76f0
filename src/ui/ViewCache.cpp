/*
 * Builds a view at its first request and hands out the same one until dropAll() ends them all
 * together. The factories stay registered when the views go. A later obtain() therefore builds a
 * fresh view.
 */
#include "ui/ViewCache.h"

#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "ui/Game.h"
#include "ui/MessageManager.h"

namespace kestrel {

void ViewCache::addFactory(const std::string& name, Factory factory) {
    if (!factories_.emplace(name, factory).second)
        throw Error("The view \"{}\" is registered twice", name);
}

std::vector<std::string> ViewCache::names() const {
    std::vector<std::string> names;
    for (const auto& [name, factory] : factories_)
        names.push_back(name);
    return names;
}

View* ViewCache::find(std::string_view name) const {
    const auto found = views_.find(name);
    return found == views_.end() ? nullptr : found->second.get();
}

View* ViewCache::obtain(std::string_view name) {
    const auto factory = factories_.find(name);
    if (find(name) || factory == factories_.end())
        return find(name);
    // The view is stored only after create() has returned: if that throws, nothing is kept and the
    // next call tries again.
    const std::shared_ptr<View> view = factory->second(game_);
    view->create();
    return views_.emplace(name, view).first->second.get();
}

void ViewCache::toastNotAvailable() const {
    game_.messages.show(_TEXT("功能暂未开放"));
}

void ViewCache::dropAll() {
    for (const auto& [name, view] : views_)
        view->retire();
    // A view may be dropped from inside its own callback, so the views live until the next frame.
    Timers& timers = game_.engine.timers;
    // The exchange empties views_ at once, so find() already returns null while the timer's
    // function still owns the old views.
    timers.schedule(
        0, [&timers, views = std::exchange(views_, {})](TimerHandle handle) { timers.cancel(handle); });
}

} // namespace kestrel
