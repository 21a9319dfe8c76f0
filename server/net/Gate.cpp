/*
 * Records commands and queries, blocks threads while a hold is set, and gives out replies staged
 * for a command. One mutex guards all of this state, and the two log getters return copies, so a
 * caller's list stays as it was when the log grows or is cleared.
 */
#include "server/net/Gate.h"

namespace kestrel::server {

void Gate::noteCommand(LoggedCommand command) {
    const std::scoped_lock lock(mutex_);
    commands_.push_back(std::move(command));
}

void Gate::noteQuery(std::string query) {
    const std::scoped_lock lock(mutex_);
    queries_.push_back(std::move(query));
}

std::vector<LoggedCommand> Gate::commands() const {
    const std::scoped_lock lock(mutex_);
    return commands_;
}

std::vector<std::string> Gate::queries() const {
    const std::scoped_lock lock(mutex_);
    return queries_;
}

void Gate::clearLog() {
    const std::scoped_lock lock(mutex_);
    commands_.clear();
    queries_.clear();
}

void Gate::setHolding(bool holding) {
    const std::scoped_lock lock(mutex_);
    holding_ = holding;
    // Wakes every waiter, which checks the flag again, so starting a hold releases none.
    released_.notify_all();
}

void Gate::waitWhileHolding() {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [this] { return !holding_; });
}

void Gate::stageReply(const std::string& command, const std::string& body) {
    const std::scoped_lock lock(mutex_);
    staged_.emplace(command, body);
}

std::optional<std::string> Gate::takeStagedReply(const std::string& command) {
    const std::scoped_lock lock(mutex_);
    // Equal keys keep their order of insertion: of "a" and then "b" staged for one command, this
    // finds "a".
    const auto oldest = staged_.lower_bound(command);
    if (oldest == staged_.end() || oldest->first != command)
        return std::nullopt;
    return std::move(staged_.extract(oldest).mapped());
}

void Gate::dropStagedReplies() {
    const std::scoped_lock lock(mutex_);
    staged_.clear();
}

} // namespace kestrel::server
