/*
 * Callers queue sockets under a lock, and one worker thread takes the whole list and closes it
 * with the lock released, so that no caller waits for a slow close.
 */
#include "server/net/Closer.h"

#include <unistd.h>

namespace kestrel::server {

Closer::Closer() : thread_([this] { closeAll(); }) {}

Closer::~Closer() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    due_.notify_one();
    thread_.join();
}

void Closer::close(int socket) {
    {
        const std::scoped_lock lock(mutex_);
        sockets_.push_back(socket);
    }
    due_.notify_one();
}

void Closer::closeAll() {
    for (;;) {
        std::vector<int> closing;
        {
            std::unique_lock lock(mutex_);
            due_.wait(lock, [this] { return stopping_ || !sockets_.empty(); });
            closing.swap(sockets_);
            // The list is empty here only when stopping, so sockets queued before the end are
            // still closed.
            if (closing.empty())
                return;
        }
        for (const int socket : closing)
            ::close(socket);
    }
}

} // namespace kestrel::server
