/*
 * Puts itself between a Driver and its server by way of two hooks: a Line around the HTTP client
 * and a ChatLine for the bytes of the chat. A Line queues the replies as they arrive and hands
 * them on in poll(), where pass() decides whether each is mutated. The two share the state of the
 * Network: a mutated reply may order a chat drop, which the next chat bytes carry out, and an
 * ambush noted in pass() is thrown from the next waitUntilIdle().
 */
#include "tools/stress/Network.h"

#include "server/chat/Wire.h"
#include "tools/drive/RecordingHttp.h"
#include "tools/stress/Journal.h"
#include "tools/stress/Mutation.h"

namespace kestrel {
namespace {

// A command's name, a query's, or else the file that is asked for.
std::string nameOf(const HttpRequest& request) {
    // Without a '?' find() gives npos, and adding one wraps to 0, so the whole address is searched
    // for "func".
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
        // The name is read before the request is moved away. The stop source shares its state with
        // the request's, so a later withdrawal is still seen in poll().
        Reply reply{nameOf(request), request.withdrawal, std::move(completion)};
        ForwardingHttp::send(std::move(request), [this, reply](HttpResult result) mutable {
            constexpr int longestLag = 60;
            Random& random = network_.random_;
            reply.result = std::move(result);
            // Counted from the frame of arrival, not of sending. While lags is off nothing is
            // drawn, and the random sequence stays as it was.
            reply.dueFrame =
                frame_ + (network_.lags && random.chance(0.2) ? random.between(1, longestLag) : 0);
            arrived_.push_back(std::move(reply));
        });
    }

    void poll() override {
        ++frame_;
        framesOfTraffic_ = isReplyDue() ? framesOfTraffic_ + 1 : 0;
        // Only the front is looked at: if it is due in frame 50 and the next in frame 12, both are
        // handed on in frame 50, in order.
        while (isReplyDue()) {
            // Taken out of the queue before its completion runs, as that may send again or drop
            // what is pending.
            Reply reply = std::move(arrived_.front());
            arrived_.pop_front();
            // A withdrawn reply never reaches pass(), so it uses up neither an ambush nor the
            // first mutation of its command.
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
        // Counts frames in a row that had a reply due; a single frame without one starts the count
        // again.
        if (framesOfTraffic_ > longestConversation)
            journal::fail("The client sends commands without end");
        if (network_.interrupts && std::exchange(network_.ambushSprung_, false))
            throw Ambushed();
        // The result speaks of the inner client alone. Replies still held back for their frame are
        // told by holdsReplies().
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

// Cuts the bytes of one chat connection into frames, and spoils some of those while the network is hostile.
class Network::ChatLine {
public:
    explicit ChatLine(Network& network) : network_(network) {}

    // Replaces the bytes by the whole frames gathered so far and keeps an unfinished tail for the
    // next call, so a frame that comes in two pieces leaves in one. False hangs up the connection.
    bool operator()(std::string& bytes) {
        constexpr double shareOfFrames = 0.25;
        if (std::exchange(network_.chatDropDue_, false)) {
            journal::noteChatDrop();
            return false;
        }
        unfinished_ += std::exchange(bytes, {});
        for (std::size_t length = frameLength(); unfinished_.size() >= length; length = frameLength()) {
            std::string frame = unfinished_.substr(0, length);
            unfinished_.erase(0, length);
            if (network_.hostile && network_.random_.chance(shareOfFrames))
                network_.passChatFrame(frame);
            // A spoilt frame goes out as it is. Its length is not read again here, so a false one
            // cannot upset the cutting of the frames behind it.
            bytes += frame;
        }
        return true;
    }

private:
    // With its length in front; more than there is while that is incomplete.
    std::size_t frameLength() const {
        if (unfinished_.size() < server::chatLengthBytes)
            return server::chatLengthBytes + 1;
        return server::chatLengthBytes +
               server::chatNumber(std::string_view(unfinished_).substr(0, server::chatLengthBytes));
    }

    Network& network_;
    std::string unfinished_;
};

DriverOptions Network::connect(DriverOptions options) {
    options.toleratesErrors = true;
    options.playsAsRelease = true;
    // Both hooks hold a pointer to this Network and replace any that the options already had. Each
    // call of tamperChat gives a ChatLine with an empty buffer of its own.
    options.wrapHttp = [this](std::unique_ptr<HttpClient> inner) {
        return std::make_unique<Line>(std::move(inner), *this);
    };
    options.tamperChat = [this] { return ChatLine(*this); };
    return options;
}

void Network::pass(const std::string& command, HttpResult& reply) {
    constexpr double shareOfLaterReplies = 0.4;
    constexpr double shareOfChatDrops = 0.1;
    const bool ambushed = !ambush.empty() && command == ambush;
    if (ambushed) {
        ambush.clear();
        ambushSprung_ = true;
    }
    // With hostile on, the insertion succeeds for the first reply to a command and forces a
    // mutation; later ones have a chance of 4 in 10. An ambushed reply skips the insertion, so it
    // does not count as that first one.
    if (!ambushed && !(hostile && (mutated_.insert(command).second || random_.chance(shareOfLaterReplies))))
        return journal::noteReply(command);
    if (spoiling == Spoiling::ids) {
        // The swap is tried before anything is reported, since a reply without ids passes
        // unchanged and is noted as an ordinary one.
        const std::string changes = swapIdsInReply(reply, random_);
        if (changes.empty())
            return journal::noteReply(command);
        noteMutating();
        return journal::noteMutation(command, changes);
    }
    noteMutating();
    journal::noteMutation(command, mutateReply(reply, random_));
    // A drop that is already due stays due, whatever is drawn here.
    chatDropDue_ = chatDropDue_ || random_.chance(shareOfChatDrops);
}

void Network::passChatFrame(std::string& frame) {
    if (spoiling == Spoiling::anything) {
        noteMutating();
        return journal::noteChatMutation(mutateChatFrame(frame, random_));
    }
    if (const std::string changes = swapIdsInChatFrame(frame, random_); !changes.empty()) {
        noteMutating();
        journal::noteChatMutation(changes);
    }
}

void Network::noteMutating() const {
    if (mutating)
        mutating();
}

} // namespace kestrel
