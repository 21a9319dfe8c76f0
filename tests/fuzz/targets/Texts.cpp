// Chat frames, notices and broadcasts, and the formats of the data files.
#include "core/Format.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/widgets/RichText.h"
#include "features/chat/ChatFrame.h"
#include "features/chat/ChatProtocol.h"
#include "features/login/ServerInfo.h"
#include "tests/fuzz/targets/Studio.h"
#include "ui/NoticeRuns.h"

namespace kestrel::fuzz {
namespace {

// A raw string, so the backslash escapes reach the notice parser as written. It seeds the notice
// and broadcast targets and the body of a chat frame.
constexpr auto notice =
    R"({RTE("Hail!\n\228\184\173", 30, rgb(255, 204, 0)), RTE2('x', nil, {9, 9, 9}, 2, rgba(0, 0, 0, 128)),})";

// Takes out all finished messages after each piece, since one piece may complete several or none.
// The piece size must be above zero or the loop would not advance; readChat passes zero only for
// an empty stream, for which the loop does not run.
std::vector<std::string> messagesIn(std::string_view stream, std::size_t bytesAtOnce) {
    ChatFrameReader reader;
    std::vector<std::string> messages;
    for (std::size_t at = 0; at < stream.size(); at += bytesAtOnce) {
        reader.feed(stream.substr(at, bytesAtOnce));
        while (const auto message = reader.next())
            messages.push_back(message->getBuf());
    }
    return messages;
}

// Text that decoding has to alter, such as malformed UTF-8, does not come back as the same bytes
// and so fails.
bool isCleanLine(const std::string& text) {
    return encodeUtf8(decodeUtf8(text)) == text && text.find_first_of("\r\n") == std::string::npos;
}

// An Error from decodeChatEvent is a refusal, as it is thrown outside the promise. Only a
// ChatMessage has more to prove; for the other events it is enough that they decode.
void decode(std::string_view bytes) {
    ByteArray2 message;
    message.appendData(bytes);
    const ChatEvent event = decodeChatEvent(message);
    if (const auto* said = std::get_if<ChatMessage>(&event))
        require("a message is one clean line that holds its link", [&] {
            return isCleanLine(said->name) && isCleanLine(said->text) && isCleanLine(said->address) &&
                   (!said->link || said->text.find(said->link->text) != std::string::npos);
        });
}

ByteArray2 said(int id, std::string_view body) {
    return ByteArray2().writeInt(id).writeInt(7).writeStringUShort("Ash").writeStringUShort(body).writeInt(1);
}

// Few changes to a stream leave its lengths right, so an input may also be just a message's body.
void readChat(std::string_view input) {
    // A bare body is wrapped in a message with id 1022, so changes to its text reach the decoder
    // without having to keep a frame's lengths right.
    if (input.starts_with('{'))
        return decode(said(1022, input).getBuf());
    // The whole stream goes in first, so a stream that the reader refuses is refused here. If only
    // the second cut threw an Error, the promise below would be broken.
    const std::vector<std::string> messages = messagesIn(input, input.size());
    // Pieces are 1 to 13 bytes long, depending on the input's size: 100 bytes give 100 % 13 + 1 =
    // 10 at a time. The same input is thus cut the same way each time.
    require("it does not matter how a stream is cut",
            [&] { return messagesIn(input, input.size() % 13 + 1) == messages; });
    for (const std::string& message : messages)
        decode(message);
}

void readNotice(std::string_view input) {
    for (const NoticeRun& run : parseNoticeText(input))
        require("a run can be drawn",
                [&] { return run.size > 0 && (!run.outline || run.outline->size >= 0); });
}

// A broadcast or the news as the world log shows it, wrapped at its width, and as the banner does, on one
// line.
struct BroadcastReader : Studio {
    static constexpr float logWidth = 400;

    void read(std::string_view input) {
        // Parsed once, before anything is shown: a refusal costs no drawing, and both layouts get
        // the same runs.
        const Runs runs = noticeRuns(parseNoticeText(input));
        auto wrapped = std::make_shared<RichText>(assets, runs);
        wrapped->setSize({logWidth, 0});
        show(wrapped);
        show(std::make_shared<RichText>(assets, runs));
    }
};

// The server list's answer, and its news as the notice shows it.
struct NewsReader : BroadcastReader {
    // Hides the base's read, so the call below must name BroadcastReader or it would call itself.
    void read(std::string_view input) {
        const std::optional<ServerInfo> info = ServerInfo::parse(input);
        // A missing result becomes an Error, so that the target counts it as a refusal and not as
        // accepted input.
        if (!info)
            throw Error("The server list's answer is no record");
        // An answer with empty news is still accepted, as the second seed of newsTarget needs.
        if (!info->news.empty())
            BroadcastReader::read(info->news);
    }
};

// The format, then an argument a line: "n" and a number, "w" and a whole number, or a text.
void readFormat(std::string_view input) {
    // Without a newline, find gives npos and the whole input is the format.
    const std::string_view format = input.substr(0, input.find('\n'));
    // The newline is skipped by the + 1. Without one that would point past the end, where substr
    // throws std::out_of_range, so the start is held at the input's size.
    const std::vector<std::string> lines =
        split(input.substr(std::min(format.size() + 1, input.size())), '\n');
    std::vector<FormatArgument> arguments;
    for (const std::string& line : lines) {
        // "n12.5" gives 12.5, and letters that form no number give 0. A text argument cannot start
        // with "n" or "w", as those letters choose the type.
        if (line.starts_with('n'))
            arguments.emplace_back(std::strtod(line.c_str() + 1, nullptr));
        else if (line.starts_with('w'))
            arguments.emplace_back(toWhole(line.substr(1)));
        else
            arguments.emplace_back(line);
    }
    const std::string filled = checkedFormatList(format, arguments);
    // For "Deals %d%% damage" the result must start with "Deals ". A format without a percent sign
    // must be kept whole, as npos then takes all of it.
    require("what stands before the first directive is kept",
            [&] { return filled.starts_with(format.substr(0, format.find('%'))); });
}

} // namespace

// The first seed is a bare body and takes the short way through readChat; the others are framed
// streams. Two of them hold two frames each, so that cutting a stream also falls across messages.
Target chatTarget() {
    const std::string body = R"({"channel":"friend","chid":3,"countryId":1,"address":"Vale","touid":9,"ts":5,
        "content":[{"msg":"See [Sword]\n"},{"msg":"你好"}],"equipinfo":[4,"[Sword]",2]})";
    ByteArray2 standing;
    for (const int field : {1005, 1, 7, 2, 1000, 1, 0})
        standing.writeInt(field);
    ByteArray2 voice = ByteArray2().writeInt(1025).writeInt(7).writeInt(1).writeStringUShort("Ash");
    voice.writeStringUShort(R"({"url":"clip","time":1500})");
    return {{body, chatFrame(standing) + chatFrame(said(1022, body)),
             chatFrame(voice) + chatFrame(said(1026, R"({"method":"mail"})")),
             chatFrame(said(1026, R"({"method":"steal","muid":7,"content":[{"logid":"12"}]})")),
             chatFrame(ByteArray2().writeInt(1024).writeStringUShort(notice))},
            readChat};
}

Target noticeTarget() {
    return {{"{}", notice}, readNotice};
}

// The reader is built along with the target and shared by copies of it, so its Assets live on from
// one input to the next.
Target broadcastTarget() {
    return {
        {"{}", notice,
         R"({RTE("\255\0\t wide ", 200, rgb(255, 255, 255)), RTE2("", 1, nil, 20, {0, 0, 0, 0}), RTE('a\nb')})"},
        reading<BroadcastReader>()};
}

Target newsTarget() {
    return {{R"({"serverlist":[{"index":1,"name":"Vale","url":"http://localhost:1","state":1,
                               "chatserver":"localhost:2"}],
                "news":"{RTE(\"Hail!\", 30, rgb(255, 204, 0)), RTE2('x', nil, {9, 9, 9}, 2)}",
                "payurl":"http://localhost/pay","newVersion":{"url":"http://localhost/app","force":"1"},
                "updateVersion":"v","updateZip":"z","noOpenCDK":true})",
             R"({"news":"","noOpenCDK":"true"})"},
            reading<NewsReader>()};
}

// The first seed fills "%d" from "n12.5" and "%s" from the text line, while "%%" takes no
// argument. The third gives a number to "%s" and a whole number to "%.4d".
Target formatTarget() {
    return {
        {"Deals %d%% damage to %s\nn12.5\n敌人", "%+08.2f %-5i % g\n3\nw-7\nn1e20", "%10.3s %.4d\nn0.1\nw12"},
        readFormat};
}

} // namespace kestrel::fuzz
