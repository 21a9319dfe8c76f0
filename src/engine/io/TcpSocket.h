#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kestrel {

// One attempt to connect, and the connection it leads to. Nothing here blocks.
class TcpSocket {
public:
    TcpSocket(const std::string& host, int port);
    virtual ~TcpSocket();

    // Moves the attempt along; true once it has succeeded.
    virtual bool pollConnect();
    // Of this end, once connected.
    int localPort() const;

    virtual void write(std::string_view bytes);
    void flush();
    // What has arrived, up to a megabyte.
    virtual std::string read();
    // The peer has closed, has stopped reading for good, or cannot be reached.
    bool broken() const;

protected:
    void close();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Lets a tool put its own kind of socket under a connection. Empty stands for the plain one.
using SocketOpener = std::function<std::unique_ptr<TcpSocket>(const std::string& host, int port)>;

} // namespace kestrel
