#pragma once

#include "core/TimeText.h"
#include "ui/Toolkit.h"

#include <charconv>

namespace kestrel {

// The base of the event dialogs, which differ only in what they make of the reply of their "Act{N}Info":
// each is opened with that whole reply, shows it, and after a command of its own asks for it again.
template <class RouteType>
class EventDialog : public Dialog<RouteType> {
public:
    using Route = RouteType;
    using Dialog<RouteType>::Dialog;

    // N of the route "Activity{N}".
    static int eventNumber() {
        constexpr std::string_view prefix = "Activity";
        const std::string_view name = Route::name;
        int number = 0;
        std::from_chars(name.data() + prefix.size(), name.data() + name.size(), number);
        return number;
    }

protected:
    virtual std::string_view layout() const = 0;
    // Wires what does not change with the reply.
    virtual void build() {}
    // Draws the reply, read by position; element 1 is the status.
    virtual void show(const Value& reply) = 0;

    void create() final {
        this->loadLayout(layout());
        build();
    }

    void onShow(const Route& route) final { show(route.reply); }

    // Once an opening: event dialogs do not count down unless they say so.
    void showTimeLeft(std::string_view label, double seconds) {
        this->ui.setText(label, UICommon::timeFormatMin(seconds));
    }

    // Asks for the event's record again, and shows it.
    void reload() {
        this->request(fmt::format("Act{}Info", eventNumber()), {},
                      [this](const Value& reply) { show(reply); });
    }

    // Sends one of the event's commands; on success, hands the reply over and then shows the record anew.
    void act(const std::string& command, const Params& params, ReplyHandler onDone = {}) {
        this->request(command, params, [this, onDone = std::move(onDone)](const Value& reply) {
            if (onDone)
                onDone(reply);
            reload();
        });
    }
};

} // namespace kestrel
