#pragma once

#include "ui/ViewCache.h"

namespace kestrel {

class ScreenBase : public View {
public:
    using View::View;

    // At the teardown, before the screen is dropped.
    virtual void onLoginOut() {}
};

// A main screen, named by its route. It is built once a login and hidden while another shows.
template <class RouteType>
class Screen : public ScreenBase {
public:
    using Route = RouteType;
    using ScreenBase::ScreenBase;

    // At every switch to it: resets whatever an earlier showing left.
    virtual void onShow(const Route&) {}
};

class ScreenManager : public ViewCache {
public:
    using ViewCache::ViewCache;

    // The node that holds the screens of this login.
    void setBackground(Node& background) { background_ = background.weak_from_this(); }

    // Builds a screen without showing it. Nothing happens for a route without a view.
    void initUI(std::string_view name) { load(name); }

    // A route without a view toasts that it is not available, and changes nothing.
    template <class Route>
    void switchTo(const Route& route) {
        if (View* screen = bringToFront(Route::name))
            dynamic_cast<Screen<Route>&>(*screen).onShow(route);
    }

    // "" before the first switch of a login.
    const std::string& getCurUIName() const { return current_; }

    // Calls every screen's onLoginOut() and drops it.
    void logOut();

    // At every switch, before the screen's onShow().
    Signal<> switched;

private:
    View* load(std::string_view name);
    View* bringToFront(std::string_view name);

    std::weak_ptr<Node> background_;
    std::string current_;
};

// A reply handler that switches to the route's screen with the payload, for a route whose first member is the
// reply.
template <class Route>
ReplyHandler opensScreen(ScreenManager& screens) {
    return [&screens](const Value& reply) { screens.switchTo(Route{reply}); };
}

} // namespace kestrel
