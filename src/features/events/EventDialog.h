#pragma once

#include "core/TimeText.h"
#include "features/events/Commands.h"
#include "ui/Toolkit.h"

namespace kestrel {

// The base of the event dialogs, which differ only in what they make of the reply of their "Act{N}Info":
// each is opened with that whole reply, shows it, and after a command of its own asks for it again.
template <class RouteType>
class EventDialog : public Dialog<RouteType> {
public:
    using Route = RouteType;
    using Dialog<RouteType>::Dialog;

    // N of the route "Activity{N}", whose name may go on after the number.
    static constexpr int eventNumber() {
        constexpr std::string_view prefix = "Activity";
        const std::string_view name = Route::name;
        int number = 0;
        for (const char digit : name.substr(prefix.size())) {
            if (digit < '0' || digit > '9')
                break;
            number = number * 10 + (digit - '0');
        }
        return number;
    }

protected:
    virtual std::string_view layout() const = 0;
    // Wires what does not change with the reply.
    virtual void build() {}
    // Draws the record of "Act{N}Info", whole; element 1 is the status.
    virtual void show(const Value& reply) = 0;

    void create() final {
        this->loadLayout(layout());
        build();
    }

    void onShow(const Route& route) final { show(route.reply); }

    // Whether the reply is the event's record; one that is not is toasted, and the dialog stays as it was.
    bool isRecord(const Value& reply) {
        if (reply.succeeded())
            return true;
        this->toast(reply.message());
        return false;
    }

    // The record of "Act{N}Info" as `Record::read` reads it. Where it cannot, alerts, closes the dialog and
    // gives nothing: no part of the record is shown.
    template <class Record>
    std::optional<Record> readRecord(const Value& reply) {
        std::optional<Record> record =
            readReply(this->game, command::ActInfo<eventNumber()>::name, reply, &Record::read);
        if (!record)
            this->close();
        return record;
    }

    // Once an opening: event dialogs do not count down unless they say so.
    void showTimeLeft(std::string_view label, double seconds) {
        this->ui.setText(label, UICommon::timeFormatMin(seconds));
    }

    // Asks for the event's record again, and shows it.
    void reload() {
        using Info = command::ActInfo<eventNumber()>;
        this->ask(Info{}, [this](const typename Info::Reply& reply) { show(reply.payload); });
    }

    // Sends one of the event's declared commands; on success, hands the reply over and then shows the record
    // anew.
    template <DeclaredCommand C>
    void act(const C& command, std::function<void(const ReplyOf<C>&)> onDone = {}) {
        this->ask(command, [this, onDone = std::move(onDone)](const ReplyOf<C>& reply) {
            if (onDone)
                onDone(reply);
            reload();
        });
    }
};

} // namespace kestrel
