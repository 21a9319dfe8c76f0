/*
 * Keeps one queue of delayed actions in the store, sorted by due time, and runs them through
 * handlers found by name. doLater() inserts at the right place, so takeDue() need only look at the
 * front. Taking an action and running it are separate steps, which belong in one transaction: if
 * the handler throws, the action is back in the queue.
 */
#include "server/frame/Deferred.h"

#include <algorithm>

namespace kestrel::server {
namespace {

struct DeferredQueue {
    static constexpr auto kind = "deferredQueue";
    std::vector<Deferred> waiting;
};

void describe(Archive& field, DeferredQueue& queue) {
    field("waiting", queue.waiting);
}

} // namespace

void describe(Archive& field, Deferred& deferred) {
    field("due", deferred.due);
    field("action", deferred.action);
    field("uid", deferred.uid);
    field("detail", deferred.detail);
}

void doLater(Visit& visit, Whole seconds, std::string action, Whole uid, Json detail) {
    auto& waiting = visit.store.open<DeferredQueue>().waiting;
    const Whole due = visit.now + std::max<Whole>(0, seconds);
    // The place after all with the same time: a new 20 among 10, 20, 20, 30 goes before the 30.
    const auto later = std::ranges::upper_bound(waiting, due, {}, &Deferred::due);
    waiting.insert(later, {.due = due, .action = std::move(action), .uid = uid, .detail = std::move(detail)});
}

const std::vector<Deferred>& waiting(Visit& visit) {
    return visit.store.open<DeferredQueue>().waiting;
}

bool isWaiting(Visit& visit, std::string_view action, Whole uid,
               const std::function<bool(const Json&)>& detailMatches) {
    return std::ranges::any_of(waiting(visit), [&](const Deferred& deferred) {
        return deferred.action == action && deferred.uid == uid &&
               (!detailMatches || detailMatches(deferred.detail));
    });
}

void DeferredActions::add(const std::string& name, Handler handler) {
    handlers_[name] = std::move(handler);
}

std::optional<Deferred> DeferredActions::takeDue(Visit& visit) const {
    auto& waiting = visit.store.open<DeferredQueue>().waiting;
    if (waiting.empty() || waiting.front().due > visit.now)
        return std::nullopt;
    // Moved out before the handler runs, since the handler may queue actions itself and so shift
    // the list.
    Deferred next = std::move(waiting.front());
    waiting.erase(waiting.begin());
    return next;
}

void DeferredActions::run(Visit& visit, const Deferred& deferred) const {
    if (const auto handler = handlers_.find(deferred.action); handler != handlers_.end())
        handler->second(visit, deferred.uid, deferred.detail);
}

} // namespace kestrel::server
