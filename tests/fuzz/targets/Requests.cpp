// What the practice server hears from a client: command forms, and chat frames once a player is signed in.
#include "engine/base/ChatHandshake.h"
#include "engine/base/Error.h"
#include "server/PracticeServer.h"
#include "server/chat/ChatLimits.h"
#include "server/chat/ChatRoom.h"
#include "server/features/Features.h"
#include "server/frame/Realm.h"
#include "server/game/Friendships.h"
#include "server/net/HttpListener.h"
#include "tests/fuzz/targets/Target.h"

namespace kestrel::fuzz {
namespace {

using server::Heard;

// Has to be the same text that maskedParameters writes in place of a secret, since hidesSecrets
// compares with it.
constexpr auto mask = "***";
constexpr int connection = 1;
// More than a command has.
constexpr std::size_t mostFields = 32;

// Every kind of parameter that a command's handler may take.
void readParameters(const Json& parameters) {
    if (!parameters.isArray())
        return;
    // The input does not say which handler would take a parameter, so each one is read as each
    // type, into variables made anew for it. A refusal by one type does not keep the others from
    // being tried.
    for (const Json& parameter : parameters.array()) {
        int small = 0;
        Whole whole = 0;
        double number = 0;
        std::string text;
        std::vector<Whole> ids;
        std::optional<int> optional;
        attempt([&] { server::readParameter(parameter, small); });
        attempt([&] { server::readParameter(parameter, whole); });
        attempt([&] { server::readParameter(parameter, number); });
        attempt([&] { server::readParameter(parameter, text); });
        attempt([&] { server::readParameter(parameter, ids); });
        attempt([&] { server::readParameter(parameter, optional); });
    }
}

// Compares the logged parameters with the given ones by position. For the seed's loginAccountZr
// the third parameter is "s3cret &=+"; if the command marks index 2 as secret, the log has to hold
// "***" at that index.
bool hidesSecrets(const std::string& command, const Json& given, const std::string& logged) {
    // Built on the first call and then kept, so that the commands are not registered again for
    // each input.
    static const server::Commands commands = [] {
        server::Commands all;
        server::addAllCommands(all);
        return all;
    }();
    const server::Commands::Command* known = commands.find(command);
    // Nothing is left to compare when the whole text is masked, when the command is unknown and so
    // declares no secrets, or when the parameters are no array.
    if (logged == mask || !known || !given.isArray())
        return true;
    // From here on the log has to be JSON itself, with the parameters at their old positions.
    const Json written = Json::parse(logged);
    // Parameters beyond those that the command declares have no secret flag and are passed over.
    for (std::size_t index = 0; index < given.array().size(); ++index)
        if (index < known->secretParameters.size() && known->secretParameters[index] &&
            written.at(index) != Json(mask))
            return false;
    return true;
}

void readForm(std::string_view input) {
    const std::optional<server::Form> decoded = server::decodeForm(input, mostFields);
    if (!decoded)
        throw Error("A form has more than {} fields", mostFields);
    const server::Form& form = *decoded;
    const std::string command = form["func"];
    const std::string logged = server::maskedParameters(command, form["param"]);
    // A "param" that is no JSON leaves this as constructed, and the two steps below still run.
    Json given;
    attempt([&] { given = Json::parse(form["param"]); });
    require("the command log never holds a secret", [&] { return hidesSecrets(command, given, logged); });
    readParameters(given);
}

// A player who has just entered the game, and may sign in to the chat, with a computer-run friend.
struct Entered {
    // The order matters, because ask sends the current uid and key. The login goes out with 0 and
    // an empty key, its reply supplies both, and the calls after it are made as that character.
    Entered() {
        const Json characters = ask("g", "loginAccountZr", R"(["local","tester","s3cret",1])").at(1).at(2);
        uid = characters.at(0).at(0).whole();
        key = characters.at(0).at(1).string();
        ask("c", "setUinfoZr", "[3,2]");
        realm.transact([this](server::Visit& visit) {
            // The realm has to offer at least one rival, as front() needs a list that is not
            // empty.
            friendUid = server::rivals(visit).front().uid;
            server::befriend(visit, uid, friendUid);
        });
    }

    Json ask(const std::string& cmd, const std::string& command, const std::string& parameters) {
        return realm.answer(server::Form({{"cmd", cmd},
                                          {"func", command},
                                          {"uid", std::to_string(uid)},
                                          {"uidkey", key},
                                          {"param", parameters},
                                          {"lang", "en"}}),
                            "127.0.0.1");
    }

    // Declared before the realm, which is constructed with it; members are built in this order and
    // destroyed in reverse.
    VirtualClock clock;
    server::Realm realm{{}, installedPackage(), clock, 1, server::HashStrength::cheapForTests};
    Whole uid = 0;
    std::string key;
    Whole friendUid = 0;
};

// One player and realm serve the whole process. What a stream changes in the realm is still there
// for the next input, while each input gets a chat room of its own.
Entered& entered() {
    static Entered player;
    return player;
}

// The length at the front counts the bytes after itself, and at least one integer has to follow
// it.
bool isWholeFrame(std::string_view frame) {
    return frame.size() >= server::chatLengthBytes + server::chatIntegerBytes &&
           server::chatNumber(frame.substr(0, server::chatLengthBytes)) ==
               frame.size() - server::chatLengthBytes;
}

void readChatStream(std::string_view input) {
    std::vector<std::string> told;
    // The frames are copied into strings because the callback gets only a view, and they are
    // checked after the room has heard everything.
    server::ChatRoom room(entered().realm, entered().clock,
                          {.greets = true, .connectionsPerPlayer = server::ChatLimits{}.connectionsPerPlayer},
                          [&told](int, std::string_view frame) { told.emplace_back(frame); });
    std::string_view unread = input;
    // The message comes without its length, so both are dropped to reach the next one. An
    // incomplete message at the end stops the loop and is never heard.
    while (const std::optional<std::string_view> message = server::wholeChatMessage(unread)) {
        room.hear(connection, *message);
        unread.remove_prefix(server::chatLengthBytes + message->size());
    }
    require("whatever the room tells is a whole frame",
            [&] { return std::ranges::all_of(told, isWholeFrame); });
}

// Frames a client's message as the server frames its own: the number of its kind first, then the
// fields in the order given.
template <class... Fields>
std::string heard(Heard id, const Fields&... fields) {
    return server::chatFrame(server::Told{static_cast<int>(id)}, fields...);
}

} // namespace

// The third seed repeats "func", leaves its quotes unescaped and ends in the broken escapes %zz
// and %2. The fourth gives an object where an array is usual, repeats "lang" and has fields with
// an empty name.
Target formTarget() {
    return {{"cmd=c&ver=1.2.0&func=sellEquip&uid=4&uidkey=ab12&platform=local&param=%5B17%5D&lang=en",
             "cmd=g&func=loginAccountZr&param=%5B%22local%22%2C%22Ash%22%2C%22s3cret%20%26%3D%2B%22%2C1%5D",
             "func=logreport&param=[\"x\",1.5,null,[1,2],{\"a\":\"1,2\"}]&func=second&a+b=c%zz%2",
             "cmd=c&func=buyBag&param={}&uid=-1&lang=zh_TW&lang=en&&=&x"},
            readForm};
}

// Making this target already builds the shared player, because the seeds need ids that exist in
// its realm. They all begin with the sign-in, so that the frames after it come from a player the
// room knows.
Target chatStreamTarget() {
    const Whole uid = entered().uid;
    const std::string signIn = heard(Heard::signIn, uid, chatHandshake(), 0);
    const auto spoken = [uid](Heard id, std::string_view body) { return heard(id, uid, std::string(body)); };
    const std::string friendUid = std::to_string(entered().friendUid);
    return {{signIn,
             signIn + spoken(Heard::text, R"({"channel":"world","chid":3,"content":[{"msg":"Hail"}]})"),
             signIn + spoken(Heard::text, R"({"channel":"club","ts":9,"address":"Vale","content":[]})") +
                 heard(Heard::clubChange) + heard(Heard::countryChange),
             signIn + spoken(Heard::voice, R"({"channel":"friend","touid":)" + friendUid + R"(,"myUid":)" +
                                               std::to_string(uid) + R"(,"url":"clip"})"),
             signIn + spoken(Heard::gameMethod, R"({"method":"mail","muid":)" + std::to_string(uid) + "}"),
             signIn + spoken(Heard::gameMethod,
                             R"({"method":"steal","muid":)" + friendUid + R"(,"content":[{"logid":"12"}]})")},
            readChatStream};
}

} // namespace kestrel::fuzz
