// What the practice server's HTTP listener hears on a connection: bytes that it cuts into requests.
#include "engine/base/Error.h"
#include "server/net/RequestReader.h"
#include "tests/fuzz/targets/Target.h"

namespace kestrel::fuzz {
namespace {

using server::RequestReader;
using State = RequestReader::State;

// Small, so that inputs reach them.
constexpr server::HttpLimits httpLimits{.headerBytes = 256, .bodyBytes = 128, .formFields = 8};
// The input's first byte is the size of each read; this one gives all of it in one.
constexpr char oneRead = '\0';
// The blank line that closes the headers. Its four bytes count towards the header limit below.
constexpr std::string_view headersEnd = "\r\n\r\n";

// What the reader made of one request.
struct HeardRequest {
    // A whole request leaves refusal at 0, while a refused one sets only state and refusal. The
    // rest keep these defaults, so two records of a refusal are equal when their statuses are.
    State state = State::partial;
    // How many bytes of the connection the request took up, or 0 where that is not known.
    std::size_t bytes = 0;
    std::string path;
    server::RequestHeaders headers;
    std::string func;
    std::string param;
    int refusal = 0;

    // Compares the headers field by field. A new field has to be added to both ties, or a
    // difference in it goes unnoticed.
    bool operator==(const HeardRequest& other) const {
        return std::tie(state, bytes, path, headers.host, headers.origin, headers.keepAlive, func, param,
                        refusal) == std::tie(other.state, other.bytes, other.path, other.headers.host,
                                             other.headers.origin, other.headers.keepAlive, other.func,
                                             other.param, other.refusal);
    }
};

// With the limits above, a request takes at most 256 + 128 = 384 bytes. The path, host and origin
// come from the head and share its 256. The func and param may come from the query or from the
// body, so they are held to the sum.
bool isWithinBounds(const HeardRequest& outcome) {
    return outcome.bytes <= httpLimits.headerBytes + httpLimits.bodyBytes &&
           outcome.path.size() + outcome.headers.host.size() + outcome.headers.origin.size() <=
               httpLimits.headerBytes &&
           outcome.func.size() + outcome.param.size() <= httpLimits.headerBytes + httpLimits.bodyBytes;
}

// Copies what is needed out of the reader, and so must run before next() moves it on. The bytes
// are left at 0 for settle() to fill in.
HeardRequest wholeRequest(const RequestReader& reader) {
    const server::HttpRequest& request = reader.request();
    // The body goes before the query, and an empty value in the body counts as none.
    const auto field = [&request](const std::string& name) {
        const std::string inBody = request.body[name];
        return inBody.empty() ? request.query[name] : inBody;
    };
    return {.state = State::whole,
            .path = request.path,
            .headers = reader.headers(),
            .func = field("func"),
            .param = field("param")};
}

// Hands on each request as the listener does: it reads no more once one is whole, until it has been answered.
class HttpConnection {
public:
    // The size must not be 0 unless there is nothing to hear: reads of no bytes would never bring
    // the loop in hear() to its end.
    explicit HttpConnection(std::size_t readBytes) : readBytes_(readBytes) {}

    // Cuts the bytes into reads, the last of which may be shorter, and stops early at a refusal.
    // One object hears one connection, as the counters are not set back and the outcomes are moved
    // out.
    std::vector<HeardRequest> hear(std::string_view bytes) {
        all_ = bytes;
        while (!bytes.empty() && reader_.state() != State::refused) {
            const std::string_view read = bytes.substr(0, readBytes_);
            bytes.remove_prefix(read.size());
            // Raised before settle(), which weighs it against what the reader has taken and still
            // holds.
            given_ += read.size();
            settle(reader_.take(read));
        }
        require("a refused connection keeps nothing",
                [&] { return reader_.state() != State::refused || reader_.received() == 0; });
        return std::move(outcomes_);
    }

private:
    // One read can complete several requests. next() gives the state of what follows, so the loop
    // goes on until the reader waits for more or refuses.
    void settle(State state) {
        require("it says the state it is in", [&] { return state == reader_.state(); });
        while (state == State::whole) {
            HeardRequest outcome = wholeRequest(reader_);
            // Noted before next(), since the request's size is the drop in what is held. If 300
            // bytes were held and 120 remain, it took 180.
            const std::size_t before = reader_.received();
            state = reader_.next();
            if (state != State::refused) {
                require("a request takes bytes, and no more than were given",
                        [&] { return reader_.received() < before; });
                outcome.bytes = before - reader_.received();
                taken_ += outcome.bytes;
            }
            require("what it hands on is within the bounds", [&] { return isWithinBounds(outcome); });
            outcomes_.push_back(std::move(outcome));
        }
        if (state == State::refused) {
            require("it refuses with a status of refusal",
                    [&] { return reader_.refusal() >= server::HttpResponse::badRequest; });
            // A refusal drops what was held, and so whether the request before it took all of it, or the
            // refused one came in the same read, is not known.
            if (!outcomes_.empty())
                outcomes_.back().bytes = 0;
            // A refusal is the last outcome. The return skips the sums below, which cannot hold
            // once the reader has dropped its bytes.
            outcomes_.push_back({.state = State::refused, .refusal = reader_.refusal()});
            return;
        }
        // Every byte given either belongs to a request handed on or is still held.
        require("it loses and makes up no bytes", [&] { return taken_ + reader_.received() == given_; });
        require("a request still coming is within the bounds", [&] { return isHeldWithinBounds(held()); });
    }

    // The last bytes given, which the reader holds.
    std::string_view held() const { return all_.substr(given_ - reader_.received(), reader_.received()); }

    // Tells the head from the body in the bytes of an unfinished request.
    static bool isHeldWithinBounds(std::string_view held) {
        const std::size_t headEnd = held.find(headersEnd);
        if (headEnd == std::string_view::npos)
            return held.size() <= httpLimits.headerBytes;
        const std::size_t bodyStart = headEnd + headersEnd.size();
        // The body's bound is strict: a request holding all 128 bytes that a body may have would
        // be whole, and no longer coming.
        return bodyStart <= httpLimits.headerBytes && held.size() < bodyStart + httpLimits.bodyBytes;
    }

    // Only a view, so the caller's bytes must outlive hear(). held() finds the reader's bytes at
    // its end.
    std::string_view all_;
    const std::size_t readBytes_;
    RequestReader reader_{httpLimits};
    std::vector<HeardRequest> outcomes_;
    std::size_t given_ = 0;
    std::size_t taken_ = 0;
};

// Hears the same bytes twice, in one read and in reads of the size that the first byte gives, and
// expects equal requests.
void readConnection(std::string_view input) {
    if (input.empty())
        throw Error("There is no size of read");
    // A char may be signed. Without the cast a byte above 127 could turn into a huge size instead
    // of 128 to 255.
    const auto readBytes = static_cast<unsigned char>(input.front());
    const std::string_view bytes = input.substr(1);
    const std::vector<HeardRequest> inOneRead = HttpConnection(bytes.size()).hear(bytes);
    // A size of 0 asks for the single read alone, and would never get through the bytes.
    if (readBytes != 0)
        require("the requests are the same however the bytes are read",
                [&] { return HttpConnection(readBytes).hear(bytes) == inOneRead; });
}

// The size goes in as the byte's value, so 5 means five bytes a read and not the digit '5'.
std::string inReads(char readBytes, std::string_view bytes) {
    return readBytes + std::string(bytes);
}

// The length is taken from the body, so it agrees with what follows the headers.
std::string postOf(std::string_view body) {
    return fmt::format("POST /game HTTP/1.1\r\nHost: practice\r\nContent-Length: {}\r\n"
                       "Content-Type: application/x-www-form-urlencoded\r\n\r\n{}",
                       body.size(), body);
}

} // namespace

Target httpStreamTarget() {
    const std::string command = postOf("cmd=c&func=buyBag&param=%5B%5D&uid=4");
    const std::string get = "GET /servers?lang=en&cmd=list HTTP/1.0\r\nOrigin: http://local\r\n\r\n";
    // The cookie alone fills the 256 bytes allowed, so the whole head is past the limit.
    const std::string longHeader =
        "GET / HTTP/1.1\r\nCookie: " + std::string(httpLimits.headerBytes, 'c') + "\r\n\r\n";
    // Declares 8 bytes but sends 15. The first 8 are "func=ab&", and "param=1" is left over as the
    // start of another request.
    const std::string longerBody = "POST /game HTTP/1.1\r\nContent-Length: 8\r\nExpect: 100-continue\r\n\r\n"
                                   "func=ab&param=1";
    // Besides single requests there are runs of three in one connection, and reads of 1, 5, 13 and
    // 16 bytes, so that a cut can fall inside a head, a body or the blank line between them.
    return {{inReads(oneRead, command), inReads(5, command), inReads(1, get), inReads(oneRead, longHeader),
             inReads(16, longHeader), inReads(oneRead, longerBody),
             inReads(oneRead, command + get + "GET /a HTTP/1.1\r\nConnection: close\r\n\r\n"),
             inReads(13, get + command + command)},
            readConnection};
}

} // namespace kestrel::fuzz
