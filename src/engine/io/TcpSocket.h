#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace kestrel {

// One attempt to connect, and the connection it leads to. Nothing here blocks.
class TcpSocket {
public:
    TcpSocket(const std::string& host, int port);
    ~TcpSocket();

    // Moves the attempt along; true once it has succeeded.
    bool pollConnect();

    void write(std::string_view bytes);
    void flush();
    // What has arrived, up to a megabyte.
    std::string read();
    // The peer has closed, has stopped reading for good, or cannot be reached.
    bool broken() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace kestrel
