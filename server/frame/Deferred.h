#pragma once

#include "server/frame/Call.h"

namespace kestrel::server {

// An action that waits on the server's clock: "after so many seconds, do this for that player". It is kept
// in the store, so a restart loses none, and runs at the first transaction at or after its time, in one of
// its own.
struct Deferred {
    static constexpr auto kind = "deferred";

    Whole due = 0;
    std::string action;
    Whole uid = 0;
    Json detail;
};

void describe(Archive& field, Deferred& deferred);

// `action` names a handler that the realm's DeferredActions know.
void doLater(Visit& visit, Whole seconds, std::string action, Whole uid, Json detail = {});
// What waits, soonest first; those due at the same second in the order they were queued.
const std::vector<Deferred>& waiting(Visit& visit);
// Whether an action of that name waits for the player, with a detail that matches where a test is given.
// Every transaction reads all that waits, so what a player's command leaves waiting is bounded by it.
bool isWaiting(Visit& visit, std::string_view action, Whole uid,
               const std::function<bool(const Json&)>& detailMatches = {});

// The handlers of the actions, by name. A handler sees the clock as it is when it runs, which may be
// later than the action was due.
class DeferredActions {
public:
    using Handler = std::function<void(Visit& visit, Whole uid, const Json& detail)>;

    void add(const std::string& name, Handler handler);
    // Removes the soonest action that is due and gives it; none when nothing is due.
    std::optional<Deferred> takeDue(Visit& visit) const;
    // An action whose name no handler has is dropped.
    void run(Visit& visit, const Deferred& deferred) const;

private:
    std::map<std::string, Handler> handlers_;
};

} // namespace kestrel::server
