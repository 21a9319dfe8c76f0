/*
 * Spoils server replies and chat frames, either inside their JSON or in the bytes that carry it,
 * and returns a text that says what was done. A JSON change parses the body, walks from the
 * payload down to one place, drops or replaces that place, and writes the body anew. A chat frame
 * is a length, an id and the fields of its message, so a change of its JSON must also renew the
 * count before the JSON and the length before the whole. The id swaps take the same way through
 * the JSON but leave the input untouched when nothing was swapped.
 */
#include "tools/stress/Mutation.h"

#include "core/Value.h"
#include "engine/base/Error.h"
#include "server/chat/Wire.h"
#include "tools/stress/IdSwaps.h"

namespace kestrel {
namespace {

// Small ones that no table knows, and the edges of every width of number.
constexpr const char* oddNumbers[] = {
    "0",          "1",          "2",        "3",          "-1",
    "-7",         "9",          "17",       "99",         "256",
    "4999",       "999999",     "50000000", "2147483647", "-2147483648",
    "2147483648", "4294967297", "0.5",      "-0.001",     "9223372036854775807",
    "1e18",       "-1e18",      "1e308",    "-1e308",     "-9223372036854775808"};
// Used as texts and never parsed, so they need not be valid JSON. The numbers above and the kinds
// below are parsed, and must be.
constexpr const char* oddTexts[] = {"",     " ",    "nan",      "inf",   "%s%n%d",   "{1}{9}{",     "../../x",
                                    ",,,,", ";:|;", "\n\n\t\r", "1,2,x", "<b>龘😀</", "\xE2\x80\xAE"};
constexpr const char* otherKinds[] = {"null", "true", "false", "[]", "{}", "[[]]", "[null,0]", R"({"1":{}})"};
// Put in place of a whole reply: some are no JSON at all, others are well formed but have a shape
// the command may not expect.
constexpr const char* foreignBodies[] = {"",
                                         "null",
                                         "[]",
                                         "{}",
                                         "7",
                                         "[1]",
                                         "[0]",
                                         "[2,7]",
                                         "[3,7]",
                                         "[99]",
                                         R"(["x"])",
                                         "<h1>Bad Gateway</h1>",
                                         R"([0,"Out of order"])",
                                         R"([1,[0,"Refused"]])",
                                         "[1,[1]]"};

// Points into a living tree, so it holds only until the containers around it change. The parent is
// null at the root, which therefore cannot be dropped.
struct Place {
    Json* json;
    Json* parent;
    std::string path;
};

std::vector<Place> childrenOf(const Place& place) {
    std::vector<Place> children;
    // Indices in the path count from one: the second element under "items" is ".items[2]". A plain
    // value has no children, which ends the walk in pickPlace().
    if (place.json->isArray())
        for (Json& element : place.json->array())
            children.push_back(
                {&element, place.json, fmt::format("{}[{}]", place.path, children.size() + 1)});
    if (place.json->isObject())
        for (auto& [key, member] : place.json->object())
            children.push_back({&member, place.json, place.path + "." + key});
    return children;
}

// A walk downwards, so that a long battle log does not draw every blow away from the fields beside it.
Place pickPlace(Place place, Random& random) {
    constexpr double chanceToStop = 0.12;
    for (auto children = childrenOf(place); !children.empty(); children = childrenOf(place)) {
        // Most commands do nothing at all once their status is spoilt.
        const bool isStatus = !place.parent && children.size() > 1;
        // At the root the lower bound is 1 in 8 of 10 draws, which passes over the first child. Of
        // three children the first is thus taken in about 7 of 100 cases instead of 33.
        place = children[random.between(isStatus && random.chance(0.8), std::ssize(children) - 1)];
        if (random.chance(chanceToStop))
            break;
    }
    return place;
}

void drop(const Place& place) {
    // Compared by address, so that equal neighbours stay. The place's json pointer is dead
    // afterwards; only its path may still be used.
    if (place.parent->isArray())
        std::erase_if(place.parent->array(), [&](const Json& each) { return &each == place.json; });
    else
        std::erase_if(place.parent->object(), [&](const auto& each) { return &each.second == place.json; });
}

// Goes through all leaves below the place and writes the same number into about half of the
// numeric ones, so several fields go wrong together.
void replaceNumbers(const Place& place, const Json& number, Random& random) {
    const std::vector<Place> children = childrenOf(place);
    for (const Place& child : children)
        replaceNumbers(child, number, random);
    if (children.empty() && Value(*place.json).isNumeric() && random.chance(0.5))
        *place.json = number;
}

// Many texts are lists of numbers themselves.
std::string spoiltText(std::string text, Random& random) {
    constexpr auto digits = "0123456789";
    // The cut may fall inside a number: in "12,345,6" a cut at 4 finds "45", and with "99" drawn
    // the text becomes "12,399,6". When the digits run to the end, the huge count from npos is
    // clamped by replace().
    const std::size_t cut = random.between(0, std::ssize(text));
    const std::size_t number = text.find_first_of(digits, cut);
    if (number != std::string::npos && random.chance(0.7))
        return text.replace(number, text.find_first_not_of(digits, number) - number, random.pick(oddNumbers));
    if (random.chance(0.7))
        return text.substr(0, cut);
    constexpr std::size_t longText = 5000;
    // Appending first means that even an empty text has a size to divide by below.
    text += random.chance(0.5) ? "," : "W";
    std::string repeated;
    // One copy more than the quotient, so the result always exceeds 5000 bytes: "ab," is repeated
    // 1667 times and makes 5001.
    for (std::size_t copy = 0; copy <= longText / text.size(); ++copy)
        repeated += text;
    return repeated;
}

// The list must not be empty, as one of its elements is picked.
void repeatElements(Json::Array& list, Random& random) {
    constexpr std::size_t mostBytes = 20'000;
    // A copy, since the insertion may move the elements of the list.
    const Json element = random.pick(list);
    // Half the time a single duplicate, otherwise up to 300 copies within 20,000 bytes: an element
    // of 100 bytes is added 200 times.
    const std::size_t copies = random.chance(0.5) ? 1 : std::min(300UL, mostBytes / element.dump().size());
    list.insert(list.end(), copies, element);
}

// Works on a copy and tries the changes in turn, so each chance applies only to what the earlier
// ones left: 20% become another kind, then 8% an odd text. Plain values end at the latest with an
// odd number; only arrays and objects get past that line.
Json spoiltValue(Json json, Random& random) {
    const bool isTable = json.isArray() || json.isObject();
    if (random.chance(0.2))
        return Json::parse(random.pick(otherKinds));
    if (random.chance(0.1))
        return random.pick(oddTexts);
    if (json.isString() && !Value(json).isNumeric() && random.chance(0.8))
        return spoiltText(json.string(), random);
    if (!isTable || random.chance(0.2))
        return Json::parse(random.pick(oddNumbers));

    // Objects and empty arrays can only have their numbers replaced; the two other branches need
    // an element to repeat or cut away.
    if (!json.isArray() || json.array().empty() || random.chance(0.4))
        replaceNumbers({&json}, Json::parse(random.pick(oddNumbers)), random);
    else if (random.chance(0.5))
        repeatElements(json.array(), random);
    else
        json.array().resize(random.between(0, std::ssize(json.array()) - 1));
    return json;
}

std::string mutateTree(Json& tree, Random& random) {
    constexpr std::size_t longestQuote = 60;
    const Place place = pickPlace({&tree}, random);
    // A quote of the new value is cut to 60 bytes, and each report ends in "; " so that the
    // callers can string several together.
    if (place.parent && random.chance(0.12)) {
        drop(place);
        return place.path + " dropped; ";
    }
    *place.json = spoiltValue(*place.json, random);
    return fmt::format("{} = {}; ", place.path, place.json->dump().substr(0, longestQuote));
}

// In a quarter of the cases the connection fails, which also resets the other fields of the reply;
// 15% are cut short, though the cut may fall at the very end, and the remaining 60% get a foreign
// body.
std::string mutateTransport(HttpResult& reply, Random& random) {
    if (random.chance(0.25)) {
        reply = {.failure = "Connection reset"};
        return "connection dropped";
    }
    if (random.chance(0.2)) {
        reply.body.resize(random.between(0, std::ssize(reply.body)));
        return fmt::format("cut to {} bytes", reply.body.size());
    }
    reply.body = random.pick(foreignBodies);
    return "replaced by " + reply.body;
}

// The chat's ids, so that one message is read as another.
constexpr server::Told chatIds[] = {server::Told::signedIn, server::Told::text, server::Told::broadcast,
                                    server::Told::voice, server::Told::gameMethod};
using server::chatCountBytes;
using server::chatLengthBytes;
using server::chatNumber;
constexpr std::size_t chatIdBytes = server::chatIntegerBytes;

bool parsesAsJson(std::string_view text) try {
    Json::parse(text);
    return true;
} catch (const Error&) {
    return false;
}

// Where the JSON of a message lies, with its count of bytes in front; npos in a message without one. A text
// that a player wrote may look like JSON and be none.
std::size_t findJsonField(std::string_view frame) {
    // Tries each offset behind the length and the id as if a count stood there, and returns the
    // offset of that count, not of the JSON. The first that fits wins.
    for (std::size_t at = chatLengthBytes + chatIdBytes; at + chatCountBytes < frame.size(); ++at) {
        const std::size_t count = chatNumber(frame.substr(at, chatCountBytes));
        const std::string_view text = frame.substr(at + chatCountBytes, count);
        // The shortest table, "{}", has two bytes. substr() stops at the end of the frame, so a
        // differing size means that the count points beyond it. The brackets are compared first to
        // spare most offsets the parsing.
        if (count >= 2 && text.size() == count && (text.front() == '{' || text.front() == '[') &&
            (text.back() == '}' || text.back() == ']') && parsesAsJson(text))
            return at;
    }
    return std::string::npos;
}

// The length counts the message alone, without its own bytes.
std::string withLength(std::string_view message) {
    return server::chatField(std::ssize(message)) + std::string(message);
}

using TreeChange = std::function<std::string(Json&, Random&)>;

// The field must come from findJsonField(). An empty report from the change leaves the frame as it
// was.
std::string changeChatJson(std::string& frame, std::size_t field, Random& random, const TreeChange& change) {
    const std::size_t count = chatNumber(std::string_view(frame).substr(field, chatCountBytes));
    Json body = Json::parse(std::string_view(frame).substr(field + chatCountBytes, count));
    const std::string changes = change(body, random);
    if (changes.empty())
        return {};
    // A body grown past 65,535 bytes is cut there and is then no longer whole JSON, but its count
    // still matches its bytes.
    const std::string text = body.dump().substr(0, UINT16_MAX);
    const std::string message = frame.substr(chatLengthBytes, field - chatLengthBytes) +
                                server::chatField(text) + frame.substr(field + chatCountBytes + count);
    frame = withLength(message);
    return "body " + changes;
}

std::string mutateChatJson(std::string& frame, std::size_t field, Random& random) {
    return changeChatJson(frame, field, random, [](Json& body, Random& random) {
        std::string changes;
        // Each change walks anew from the root, because the one before may have removed what its
        // pointers led to.
        for (int left = random.between(1, 3); left > 0; --left)
            changes += mutateTree(body, random);
        return changes;
    });
}

std::string mutateChatBytes(std::string& frame, Random& random) {
    const Whole number = Value(Json::parse(random.pick(oddNumbers))).whole();
    const std::string message = frame.substr(chatLengthBytes);
    if (random.chance(0.3)) {
        // Mostly an id the client knows, so that the rest of the message is read as the wrong
        // kind; otherwise an odd number.
        const auto id = random.chance(0.7) ? static_cast<Whole>(random.pick(chatIds)) : number;
        frame = withLength(server::chatField(id) + message.substr(chatIdBytes));
        return fmt::format("id = {}", id);
    }
    if (random.chance(0.3)) {
        const std::size_t cut = random.between(0, std::ssize(message) - 1);
        frame = withLength(message.substr(0, cut));
        return fmt::format("cut to {} bytes", cut);
    }
    if (random.chance(0.1)) {
        // The one change that leaves the length at odds with the bytes behind it; the others count
        // it anew.
        frame.replace(0, chatLengthBytes, server::chatField(number));
        return fmt::format("length = {}", number);
    }
    // The offset counts from behind the length and starts after the id. In a short message the
    // field may reach past the end and lengthen it, which is why the length is renewed.
    const std::size_t at = random.between(chatIdBytes, std::max(chatIdBytes, message.size() - chatIdBytes));
    frame.replace(chatLengthBytes + at, chatIdBytes, server::chatField(number));
    frame = withLength(std::string_view(frame).substr(chatLengthBytes));
    return fmt::format("bytes {} = {}", at, number);
}

// In [0,{"a":5}] the payload is {"a":5}, so the leading element is never touched. The pointer
// leads into the whole, which must outlive it.
Json* payloadOf(Json& whole) {
    const bool hasEnvelope = whole.isArray() && whole.array().size() > 1;
    return hasEnvelope ? &whole.array()[1] : &whole;
}

bool isJson(const std::string& body) {
    return body.starts_with('[') || body.starts_with('{');
}

} // namespace

std::string mutateChatFrame(std::string& frame, Random& random) {
    const std::size_t field = findJsonField(frame);
    // A frame without JSON can only be changed in its bytes; one with JSON still is in 4 of 10
    // cases.
    if (field != std::string::npos && random.chance(0.6))
        return mutateChatJson(frame, field, random);
    return mutateChatBytes(frame, random);
}

std::string mutateReply(HttpResult& reply, Random& random) {
    if (!isJson(reply.body) || random.chance(0.2))
        return mutateTransport(reply, random);

    Json whole = Json::parse(reply.body);
    Json& payload = *payloadOf(whole);
    std::string changes;
    // Half of the replies get a single change, the others two to eight, which may fall on the same
    // place.
    for (int left = random.chance(0.5) ? 1 : random.between(2, 8); left > 0; --left)
        changes += mutateTree(payload, random);
    reply.body = whole.dump();
    return changes;
}

std::string swapIdsInReply(HttpResult& reply, Random& random) {
    if (!isJson(reply.body))
        return {};
    Json whole = Json::parse(reply.body);
    std::string changes = swapIds(*payloadOf(whole), random);
    // Written back only after a swap, so that an untouched reply keeps its exact bytes.
    if (!changes.empty())
        reply.body = whole.dump();
    return changes;
}

std::string swapIdsInChatFrame(std::string& frame, Random& random) {
    const std::size_t field = findJsonField(frame);
    return field == std::string::npos ? "" : changeChatJson(frame, field, random, swapIds);
}

} // namespace kestrel
