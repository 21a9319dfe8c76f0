// The requests of computer players who offer their forging material for another's, and their log.
#include "server/game/Forging.h"
#include "server/game/Population.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

// The board keeps this many open requests for each pair of materials.
constexpr std::size_t requestsOnOffer = 4;
// A request offers from 1 to this many pieces.
constexpr int mostOffered = 3;

// A computer player offers `count` of his own material for one of `wanted`.
struct ExchangeRequest {
    // Identifies the request on the board; the client sends it back to accept.
    Whole itid = 0;
    Whole uid = 0;
    int offered = 0;
    int wanted = 0;
    // How many of `offered` the poster gives. The price is one piece of `wanted`, whatever this
    // count is.
    Whole count = 0;
};

void describe(Archive& field, ExchangeRequest& request) {
    field("itid", request.itid);
    field("uid", request.uid);
    field("offered", request.offered);
    field("wanted", request.wanted);
    field("count", request.count);
}

// One for the realm.
struct ExchangeBoard {
    static constexpr auto kind = "exchangeBoard";
    // Saved with the board and only ever raised, so the id of an accepted request is not given to
    // a later one, and a client with an old list cannot accept the wrong offer.
    Whole lastItid = 0;
    std::vector<ExchangeRequest> requests;
};

void describe(Archive& field, ExchangeBoard& board) {
    field("lastItid", board.lastItid);
    field("requests", board.requests);
}

bool isForgingMaterial(int item) {
    return std::ranges::find(ItemId::forgingMaterials, item) != ItemId::forgingMaterials.end();
}

// Computer players post new requests where the board has grown thin.
void fillBoard(Visit& visit, ExchangeBoard& board, int offered, int wanted) {
    const auto matches = [&](const ExchangeRequest& request) {
        return request.offered == offered && request.wanted == wanted;
    };
    // Picking a poster needs at least one candidate, so without computer players of this material
    // the board stays as it is.
    std::vector<Whole> posters = computersWithMaterial(visit, offered);
    if (posters.empty())
        return;
    // Counts again after each new request. With one matching request left, three are added; with
    // four or more, none. Requests for other pairs are not touched.
    while (static_cast<std::size_t>(std::ranges::count_if(board.requests, matches)) < requestsOnOffer)
        board.requests.push_back({++board.lastItid, visit.random.pick(posters), offered, wanted,
                                  visit.random.between(1, mostOffered)});
}

// The client gets the poster's looks and what he gives. What he wants is left out, since
// requireList lists only requests for the player's own material.
Json requestRecord(Visit& visit, const ExchangeRequest& request) {
    const Player& poster = visit.store.open<Player>(request.uid);
    return Record{{"itid", request.itid},   {"uname", shownName(visit.tables, poster)},
                  {"ujob", poster.ujob},    {"sex", poster.sex},
                  {"count", request.count}, {"myitemid", request.offered}};
}

// `material` is what the player would like to get, and his own material is what he pays with.
// Asking for his own is refused, as there would be nothing to swap.
Json requireList(Call& call, int material) {
    const int own = ownMaterial(call.player.uid);
    if (!isForgingMaterial(material) || material == own)
        call.refuse("参数错误");
    auto& board = call.store.open<ExchangeBoard>();
    // Filled before listing, so that the player sees the new requests in this same reply. The
    // arguments are seen from the poster: he offers what the player asks for.
    fillBoard(call, board, material, own);
    Json::Array records;
    for (const ExchangeRequest& request : board.requests)
        if (request.offered == material && request.wanted == own)
            records.push_back(requestRecord(call, request));
    return done(Json(std::move(records)));
}

// Accepts one request: the player pays one piece of his own material and gets all that is offered.
Json changeThings(Call& call, Whole itid) {
    auto& requests = call.store.open<ExchangeBoard>().requests;
    const auto request = std::ranges::find(requests, itid, &ExchangeRequest::itid);
    // The request may have been taken since the client loaded its list.
    if (request == requests.end())
        call.refuse("这个请求已经被别人接受了");
    // The id comes from the client and may name a request for another material, which requireList
    // would not have shown to this player.
    if (request->wanted != ownMaterial(call.player.uid))
        call.refuse("你没有对方想要的材料");
    charge(call, request->wanted, 1);
    grant(call, request->offered, request->count);
    logExchange(call, request->uid, request->offered);
    // The reply needs the values after the erase, which makes the iterator invalid; so the request
    // is copied first and not used through the iterator afterwards.
    const ExchangeRequest accepted = *request;
    requests.erase(request);
    return done(accepted.offered, accepted.count);
}

Json getChangeLog(Call& call) {
    Json::Array records;
    const auto& entries = call.own<ExchangeLog>().entries;
    // Runs from the last entry to the first, and the client gets the entries in that order.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const Player& other = call.store.open<Player>(entry->uid);
        records.push_back(Record{{"uname", shownName(call.tables, other)},
                                 {"ujob", other.ujob},
                                 {"sex", other.sex},
                                 {"changeid", entry->changeid}});
    }
    return done(Json(std::move(records)));
}

} // namespace

void addExchangeCommands(Commands& commands) {
    commands.add("requireList", requireList);
    commands.add("changeThings", changeThings);
    commands.add("getChangeLog", getChangeLog);
}

} // namespace kestrel::server
