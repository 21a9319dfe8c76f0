#include "tools/stress/Network.h"

#include "tools/drive/RecordingHttp.h"
#include "tools/stress/Journal.h"
#include "tools/stress/Mutation.h"

namespace kestrel {
namespace {

// A command's name, a query's, or else the file that is asked for.
std::string nameOf(const HttpRequest& request) {
    const std::string query = request.url.substr(request.url.find('?') + 1);
    const std::string name = formField(query + "&" + request.form.value_or(""), "func");
    return name.empty() ? Path(request.url).filename().string() : name;
}

} // namespace

class Network::Line final : public ForwardingHttp {
public:
    Line(std::unique_ptr<HttpClient> inner, Network& network)
        : ForwardingHttp(std::move(inner)), network_(network) {}

    void send(HttpRequest request, Completion completion) override {
        Reply reply{nameOf(request), request.withdrawal, std::move(completion)};
        ForwardingHttp::send(std::move(request), [this, reply](HttpResult result) mutable {
            constexpr int longestLag = 60;
            Random& random = network_.random_;
            reply.result = std::move(result);
            reply.dueFrame =
                frame_ + (network_.lags && random.chance(0.2) ? random.between(1, longestLag) : 0);
            arrived_.push_back(std::move(reply));
        });
    }

    void poll() override {
        ++frame_;
        framesOfTraffic_ = isReplyDue() ? framesOfTraffic_ + 1 : 0;
        while (isReplyDue()) {
            Reply reply = std::move(arrived_.front());
            arrived_.pop_front();
            if (reply.withdrawal.stop_requested())
                continue;
            network_.pass(reply.command, reply.result);
            reply.completion(std::move(reply.result));
        }
        network_.heldReplies_ = std::ssize(arrived_);
    }

    // The driver calls this before each frame, where nothing of the game catches what is thrown.
    // Replies are taken in only here, so that a fast one never comes a frame sooner than a slow one.
    bool waitUntilIdle(double timeoutSeconds) override {
        constexpr int longestConversation = 200;
        if (framesOfTraffic_ > longestConversation)
            journal::fail("The client sends commands without end");
        if (network_.interrupts && std::exchange(network_.ambushSprung_, false))
            throw Ambushed();
        const bool idle = ForwardingHttp::waitUntilIdle(timeoutSeconds);
        ForwardingHttp::poll();
        return idle;
    }

    void dropPending() override {
        arrived_.clear();
        ForwardingHttp::dropPending();
    }

private:
    struct Reply {
        std::string command;
        std::stop_source withdrawal;
        Completion completion;
        HttpResult result;
        int dueFrame = 0;
    };

    bool isReplyDue() const { return !arrived_.empty() && arrived_.front().dueFrame <= frame_; }

    Network& network_;
    std::deque<Reply> arrived_;
    int frame_ = 0;
    int framesOfTraffic_ = 0;
};

DriverOptions Network::connect(DriverOptions options) {
    options.toleratesErrors = true;
    options.playsAsRelease = true;
    options.wrapHttp = [this](std::unique_ptr<HttpClient> inner) {
        return std::make_unique<Line>(std::move(inner), *this);
    };
    return options;
}

void Network::pass(const std::string& command, HttpResult& reply) {
    constexpr double shareOfLaterReplies = 0.4;
    const bool ambushed = !ambush.empty() && command == ambush;
    if (ambushed) {
        ambush.clear();
        ambushSprung_ = true;
    }
    if (ambushed || (hostile && (mutated_.insert(command).second || random_.chance(shareOfLaterReplies))))
        journal::noteMutation(command, mutateReply(reply, random_));
    else
        journal::noteReply(command);
}

} // namespace kestrel
