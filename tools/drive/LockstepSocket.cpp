#include "tools/drive/LockstepSocket.h"

#include "engine/base/Error.h"

#include <thread>

namespace kestrel {
namespace {

using namespace std::chrono_literals;

// False when it waited in vain.
bool await(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 40s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(50us);
    }
    return true;
}

void require(const std::function<bool()>& condition) {
    if (!await(condition))
        throw Error("The chat server does not answer");
}

// Counts its bytes, and compares them with the server's count of the same connection.
class LockstepSocket final : public TcpSocket {
public:
    LockstepSocket(const server::ChatServer& chat, const std::string& host, int port, ChatTamper tamper)
        : TcpSocket(host, port), chat_(chat), tamper_(std::move(tamper)) {}

    bool pollConnect() override {
        require([this] { return TcpSocket::pollConnect(); });
        port_ = localPort();
        require([this] { return chat_.traffic(port_).has_value(); });
        return true;
    }

    void write(std::string_view bytes) override {
        TcpSocket::write(bytes);
        written_ += bytes.size();
        require([this] {
            flush();
            const auto traffic = chat_.traffic(port_);
            return !traffic || traffic->handled >= written_;
        });
    }

    // While the server has nothing to say, this does not even ask the system.
    std::string read() override {
        std::string bytes;
        const auto hasAll = [&] {
            const auto traffic = chat_.traffic(port_);
            return broken() || (traffic && read_ + bytes.size() >= traffic->sent);
        };
        if (!hasAll())
            require([&] {
                bytes += TcpSocket::read();
                return hasAll();
            });
        read_ += bytes.size();
        if (tamper_ && !tamper_(bytes)) {
            close();
            return {};
        }
        return bytes;
    }

    // So that nothing more is relayed to a player who has left.
    ~LockstepSocket() override {
        close();
        await([this] { return !chat_.traffic(port_); });
    }

private:
    const server::ChatServer& chat_;
    ChatTamper tamper_;
    int port_ = 0;
    std::size_t written_ = 0;
    std::size_t read_ = 0;
};

} // namespace

SocketOpener lockstepWith(const server::ChatServer& chat, std::function<ChatTamper()> makeTamper) {
    return [&chat, makeTamper](const std::string& host, int port) -> std::unique_ptr<TcpSocket> {
        if (host == server::ChatServer::host && port == chat.port())
            return std::make_unique<LockstepSocket>(chat, host, port, makeTamper ? makeTamper() : nullptr);
        // Another address, as a spoilt reply may give, fails as if nothing listened there: a lockstep
        // socket would wait for it in vain, and a plain one might reach another machine or another run.
        return std::make_unique<TcpSocket>("", 0);
    };
}

} // namespace kestrel
