#pragma once

#include "server/PracticeServer.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>

namespace kestrel::server {

// What a request passes before it is answered: the log, and the mishaps that a test has staged.
// Thread-safe.
class Gate {
public:
    void noteCommand(LoggedCommand command);
    void noteQuery(std::string query);
    std::vector<LoggedCommand> commands() const;
    std::vector<std::string> queries() const;
    void clearLog();

    void setHolding(bool holding);
    void waitWhileHolding();

    void stageReply(const std::string& command, const std::string& body);
    std::optional<std::string> takeStagedReply(const std::string& command);
    void dropStagedReplies();

private:
    mutable std::mutex mutex_;
    std::vector<LoggedCommand> commands_;
    std::vector<std::string> queries_;
    bool holding_ = false;
    std::condition_variable released_;
    std::multimap<std::string, std::string> staged_;
};

} // namespace kestrel::server
