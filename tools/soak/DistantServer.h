#pragma once

#include "engine/base/Clock.h"
#include "server/PracticeServer.h"

#include <sys/types.h>

namespace kestrel {

// A hero in the middle of the game, past the tutorial, dressed to win and a member of a country.
inline constexpr auto veteran = "Rowan";
void addVeteran(server::PracticeServer& server);

// A practice server that knows the veteran, in a process of its own, so that none of its memory counts as
// the client's. Both run on one virtual clock, which starts on a Friday evening. It forks: make it before any
// thread starts.
class DistantServer {
public:
    DistantServer();
    ~DistantServer();
    DistantServer(const DistantServer&) = delete;
    DistantServer& operator=(const DistantServer&) = delete;

    const std::string& url() const { return url_; }
    const std::shared_ptr<VirtualClock>& clock() const { return clock_; }
    // Returns when the chat server has sent them.
    void sendToChat(const std::string& bytes) const;

private:
    std::shared_ptr<VirtualClock> clock_;
    int link_ = -1;
    pid_t process_ = 0;
    std::string url_;
};

} // namespace kestrel
