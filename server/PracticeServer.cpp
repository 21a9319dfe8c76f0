/*
 * Serves the server list and the game's commands through one HTTP listener, and lets tools and
 * tests reach the same game state directly. A request passes through Parts::answer: it is logged,
 * waits while the gate holds, and then goes to the server list, to a staged reply or to the realm.
 * The direct operations on players skip HTTP and the gate and work on the realm, nearly all
 * through Parts::transact. Either way, the chat notices that result go to the chat server before
 * the caller gets its answer.
 */
#include "server/PracticeServer.h"

#include "engine/base/Error.h"
#include "server/chat/ChatServer.h"
#include "server/frame/Realm.h"
#include "server/game/Accounts.h"
#include "server/game/Cheats.h"
#include "server/game/Equipment.h"
#include "server/game/Hero.h"
#include "server/game/Orders.h"
#include "server/net/Gate.h"
#include "server/net/ServerList.h"

namespace kestrel::server {

// Members are built in the order of their declaration, so that order matters: the chat needs the
// realm, and the listener's handler uses everything declared above it.
struct PracticeServer::Parts {
    Parts(const Clock& clock, const ServerOptions& options)
        : logging(options.logCommands),
          realm(options.dataDir, options.package, clock, options.seed,
                options.cheapPasswordHashes ? HashStrength::cheapForTests : HashStrength::full),
          chat(realm, clock,
               {.greets = options.greetsInChat,
                .keepsWhatItHears = options.logCommands,
                .limits = options.chatLimits}),
          listener(
              options.port, [this](const HttpRequest& request) { return answer(request); },
              options.httpLimits) {}

    HttpResponse answer(const HttpRequest& request) {
        // Logged before the wait, so a request that the gate is holding already shows in
        // commands() or queries(). A command that gets a staged reply is logged too.
        if (logging)
            log(request);
        gate.waitWhileHolding();
        if (request.path != ServerList::commandPath)
            return serverList.answer(request).value_or(
                HttpResponse{"Not found", "text/plain", HttpResponse::notFound});
        if (const auto staged = gate.takeStagedReply(request.body["func"]))
            return {*staged};
        HttpResponse response{realm.answer(request.body, request.peer).dump()};
        tellChat();
        return response;
    }

    // Before the reply goes, so that the chat's message is on its way when the client reads the reply.
    void tellChat() {
        for (const ChatNotice& notice : realm.takeChatNotices())
            chat.tellGameMethod(notice.to, notice.from, notice.body);
    }

    // Parameters are masked before the gate stores them. A request to any other path that has no
    // func leaves no entry.
    void log(const HttpRequest& request) {
        if (request.path == ServerList::commandPath)
            gate.noteCommand(
                {request.body["func"], maskedParameters(request.body["func"], request.body["param"])});
        else if (!request.query["func"].empty())
            gate.noteQuery(request.query["func"]);
    }

    // Work that throws skips tellChat. A Refusal becomes an Error that quotes its payload, because
    // callers here have no reply to read it from; other exceptions pass through unchanged.
    void transact(const std::function<void(Visit&)>& work) {
        try {
            realm.transact(work);
        } catch (const Refusal& refusal) {
            throw Error("Refused: {}", refusal.payload.dump());
        }
        tellChat();
    }

    const bool logging;
    Realm realm;
    ServerList serverList;
    Gate gate;
    ChatServer chat;
    // Last, so that its threads end before anything they use.
    HttpListener listener;
};

PracticeServer::PracticeServer(const Clock& clock, const ServerOptions& options)
    : parts_(std::make_unique<Parts>(clock, options)) {
    // With port 0 the system chooses, so the real addresses are known only once the listener and
    // the chat exist. The list can be told them only here.
    parts_->serverList.announce(url(), fmt::format("{}:{}", ChatServer::host, chat().port()),
                                practiceNotice(options.package));
}

PracticeServer::~PracticeServer() {
    // A request held at the gate keeps a listener thread waiting, and the listener's threads must
    // end before the parts go. Without the release, destruction could wait for ever.
    releaseReplies();
}

std::string PracticeServer::url() const {
    return fmt::format("http://127.0.0.1:{}", port());
}

int PracticeServer::port() const {
    return parts_->listener.port();
}

ChatServer& PracticeServer::chat() {
    return parts_->chat;
}

void PracticeServer::set(const std::string& account, const std::string& key, const std::string& value) {
    act(account, [&](Call& call) { applyCheat(call, key, value); });
}

void PracticeServer::set(const std::string& account, const std::string& key, Whole value) {
    set(account, key, std::to_string(value));
}

Player PracticeServer::player(const std::string& account) {
    Player copy;
    // Copied inside the transaction, because the reference is only lent to the work while it runs.
    edit(account, [&copy](const Player& player) { copy = player; });
    return copy;
}

void PracticeServer::edit(const std::string& account, const std::function<void(Player&)>& change) {
    act(account, [&change](Call& call) { change(call.player); });
}

void PracticeServer::act(const std::string& account, const std::function<void(Call&)>& work) {
    parts_->transact([&](Visit& visit) {
        Call call(visit, accountNamed(visit, account).characters.front());
        work(call);
    });
}

Whole PracticeServer::giveEquipment(const std::string& account, int templateId) {
    Whole eid = 0;
    act(account, [&](Call& call) { eid = putInBag(call, makeEquipment(call, templateId)).eid; });
    return eid;
}

Json PracticeServer::ask(const std::string& account, const std::string& command,
                         const Json::Array& parameters, std::string_view language) {
    Whole uid = 0;
    // This transaction has ended before the command runs, so the two steps are not atomic
    // together. answerAs does not pass through Parts::transact, hence the separate tellChat below.
    parts_->transact([&](Visit& visit) { uid = accountNamed(visit, account).characters.front(); });
    Json payload = parts_->realm.answerAs(uid, command, parameters, language);
    parts_->tellChat();
    return payload;
}

Whole PracticeServer::addCharacter(const std::string& account, int job, int sex) {
    Whole uid = 0;
    parts_->transact([&](Visit& visit) {
        // The namespace is needed because this method's own name hides the free function. The hero
        // is made in the same transaction, so no other sees the character without one.
        uid = server::addCharacter(visit, account);
        Call call(visit, uid);
        createHero(call, job, sex);
    });
    return uid;
}

void PracticeServer::confirmPayment(const std::string& orderId, int productId) {
    // The code is what stands before the underscore: "987_1" has it at index 3, which gives 987.
    // Without an underscore the whole text is taken.
    const Whole code = toWhole(orderId.substr(0, orderId.find('_')));
    parts_->transact([code, productId](Visit& visit) { fulfilOrder(visit, code, productId); });
}

std::vector<LoggedCommand> PracticeServer::commands() const {
    return parts_->gate.commands();
}

std::vector<std::string> PracticeServer::queries() const {
    return parts_->gate.queries();
}

void PracticeServer::clearLog() {
    parts_->gate.clearLog();
}

void PracticeServer::offerPackage(const std::string& version, const std::string& zip) {
    parts_->serverList.offerPackage(version, zip);
}

void PracticeServer::editServerInformation(const std::function<void(Json&)>& change) {
    parts_->serverList.edit(change);
}

void PracticeServer::goDown() {
    parts_->listener.setReachable(false);
}

void PracticeServer::comeBack() {
    parts_->listener.setReachable(true);
}

void PracticeServer::holdReplies() {
    parts_->gate.setHolding(true);
}

void PracticeServer::releaseReplies() {
    parts_->gate.setHolding(false);
}

void PracticeServer::answerNext(const std::string& command, const std::string& body) {
    parts_->gate.stageReply(command, body);
}

void PracticeServer::answerHonestly() {
    parts_->gate.dropStagedReplies();
}

} // namespace kestrel::server
