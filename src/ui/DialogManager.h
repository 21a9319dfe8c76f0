#pragma once

#include "contracts/guide.h"
#include "ui/ViewCache.h"

namespace kestrel {

// A window above the screens, named by its route. One instance serves every opening of a login.
template <class RouteType>
class Dialog : public View {
public:
    using Route = RouteType;
    using View::View;

    // At every opening: resets whatever an earlier one left.
    virtual void onShow(const Route&) {}

protected:
    // The frame's close button, "btn_close", closes the dialog, where the layout has one. A view that wants
    // that button to do more wires it again.
    void wireFrame() override {
        if (Node* button = root().find("btn_close"))
            onClick(*button, [this] { close(); });
    }
    void close() { root().removeFromParent(Cleanup::no); }
    void closeOnClick(std::string_view name) {
        onClick(name, [this] { close(); });
    }
    // Runs the action, then closes.
    void closeOnClick(std::string_view name, Callback action) {
        onClick(name, [this, action = std::move(action)] {
            action();
            close();
        });
    }
    // The frame's help button, "btn_help", opens the topic above the dialog.
    void helpOnClick(HelpTopic topic) {
        onClick("btn_help", [this, topic] { contract<GuideContract>().showHelp(topic, this); });
    }
    // For a tap beside the frame, "pnl_frame"; the frame keeps its own taps.
    void onTapBeside(Callback action) {
        onClick(root(), std::move(action));
        ui["pnl_frame"].setTouchable(true);
    }
    // Closes, then calls back whoever opened it, once. The callback may open the dialog again.
    void closeAndCall(Callback& onClose) {
        close();
        if (const Callback once = std::exchange(onClose, {}))
            once();
    }
};

class DialogManager : public ViewCache {
public:
    using ViewCache::ViewCache;

    // A route without a view toasts that it is not available. When onShow() throws, the dialog closes again.
    template <class Route>
    void showDialog(const Route& route) {
        showSubDialog(nullptr, route);
    }

    // Opens it inside another view, with which it leaves the screen and comes back.
    template <class Route>
    void showSubDialog(const View* parent, const Route& route) {
        open(Route::name, parent, [&route](View& view) { dynamic_cast<Dialog<Route>&>(view).onShow(route); });
    }

    void closeDialog(std::string_view name);
    // Whether any dialog, or the named one, is really in the running scene.
    bool isShowing() const;
    bool isShowing(std::string_view name) const;
    void doCleanup() { dropAll(); }

private:
    void open(std::string_view name, const View* parent, const std::function<void(View&)>& show);
};

// A reply handler that opens the route's dialog with the payload, for a route whose first member is the
// reply.
template <class Route>
ReplyHandler opensDialog(DialogManager& dialogs) {
    return [&dialogs](const Value& reply) { dialogs.showDialog(Route{reply}); };
}

// The short entrance of a dialog's or an alert's frame, which is the widget "pnl_frame".
void popIn(Node& root);

} // namespace kestrel
