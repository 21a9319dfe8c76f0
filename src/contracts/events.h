#pragma once

#include "core/Command.h"
#include "core/Value.h"

#include <functional>
#include <optional>

namespace kestrel {
namespace route {

struct ActivityList {
    static constexpr auto name = "ActivityList";
};

// The first top-up gift.
struct Activity2 {
    static constexpr auto name = "Activity2";
    // Of "Act2Info".
    Value reply;
};

// The mount ranking, with a daily worship.
struct Activity5 {
    static constexpr auto name = "Activity5";
    // Of "Act5Info".
    Value reply;
};

// The mercenary power ranking.
struct Activity7 {
    static constexpr auto name = "Activity7";
    // Of "Act7Info".
    Value reply;
};

// The store offer.
struct Activity8 {
    static constexpr auto name = "Activity8";
    // Of "Act8Info".
    Value reply;
};

// Rewards for the days with a top-up.
struct Activity1 {
    static constexpr auto name = "Activity1";
    // Of "Act1Info".
    Value reply;
};

// A double rebate of the top-ups between two dates.
struct Activity3 {
    static constexpr auto name = "Activity3";
    // Of "Act3Info".
    Value reply;
};

// Rewards for the medal prayers of a week.
struct Activity4 {
    static constexpr auto name = "Activity4";
    // Of "Act4Info".
    Value reply;
};

// Bonus diamonds for seven tiers of top-ups.
struct Activity6 {
    static constexpr auto name = "Activity6";
    // Of "Act6Info".
    Value reply;
};

// The level milestones as an event.
struct Activity9 {
    static constexpr auto name = "Activity9";
    // Of "Act9Info".
    Value reply;
};

// A lucky draw.
struct Activity10 {
    static constexpr auto name = "Activity10";
    // Of "Act10Info".
    Value reply;
};

// The equipment ranking, with a daily worship.
struct Activity11 {
    static constexpr auto name = "Activity11";
    // Of "Act11Info".
    Value reply;
};

// A wheel of fortune.
struct Activity12 {
    static constexpr auto name = "Activity12";
    // Of "Act12Info".
    Value reply;
};

// Festival tokens for seven tiers of top-ups.
struct Activity13 {
    static constexpr auto name = "Activity13";
    // Of "Act13Info".
    Value reply;
};

// The magpie festival.
struct Activity14 {
    static constexpr auto name = "Activity14";
    // Of "Act14Info".
    Value reply;
};

// A limited offer of packs.
struct Activity15 {
    static constexpr auto name = "Activity15";
    // Of "Act15Info".
    Value reply;
};

// A summoned boss.
struct Activity16 {
    static constexpr auto name = "Activity16";
    // Of "Act16Info".
    Value reply;
};

// A festival of dates.
struct Activity17 {
    static constexpr auto name = "Activity17";
    // Of "Act17Info".
    Value reply;
};

// The older event list in a dialog, with a news tab.
struct EventListDialog {
    static constexpr auto name = "EventListDialog";
    enum class Tab { none, events, news };
    Tab tab = Tab::events;
    // Of "getGiftInfoNew"; absent, the dialog asks for it.
    Value reply;
};

// The older list of growth tasks and gifts.
struct Gift {
    static constexpr auto name = "Gift";
    // Of "getGiftInfoNew".
    Value reply;
};

// The day's login gift.
struct LoginGift {
    static constexpr auto name = "LoginGift";
    // Called after it closes.
    std::function<void()> onClose;
};

struct Bookup {
    static constexpr auto name = "Bookup";
};

// The reward card of one collectable of a collect-items event.
struct Chihuoitem {
    static constexpr auto name = "Chihuoitem";
    // From 1, as its event numbers its collectables.
    int collectable = 1;
    // The event whose collectable it is: 6, 8 or 15.
    int eventNumber = 6;
    // Redraws the event's dialog after an exchange.
    std::function<void()> redrawEvent;
};

} // namespace route

// What a control outside the event list changes in opening its event.
struct EventOpening {
    // Sent in place of the event's own parameters.
    std::optional<Params> params;
    // Given a granted reply, says whether the dialog opens; where it does not, it tells the player why.
    std::function<bool(const Value& reply)> opens;
};

// Opens the dialog of event N, 1 to 17, with the reply of its "Act{N}Info"; an event that the server refuses
// is toasted. Any other number is logged and opens nothing.
class EventContract {
public:
    virtual ~EventContract() = default;
    void openEvent(int number) { openEvent(number, {}); }
    virtual void openEvent(int number, const EventOpening& how) = 0;
};

} // namespace kestrel
