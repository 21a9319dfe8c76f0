/*
 * Takes requests and runs each as a transaction on the one database, one at a time under the
 * mutex. A request goes from answer() through payloadOf() to transact(), which first runs the
 * delayed actions that are due and then the command itself. Sessions, last languages, chat notices
 * and the random source live in memory under the same mutex; undoing a transaction does not bring
 * the sessions and languages back.
 */
#include "server/frame/Realm.h"

#include "engine/base/Error.h"
#include "server/PracticeServer.h"
#include "server/features/Features.h"
#include "server/game/Accounts.h"
#include "server/game/Population.h"

namespace kestrel::server {
namespace {

enum class EnvelopeCode { serverError = 0, success = 1 };

constexpr auto mask = "***";
// A running client asks for its next idle battle far more often.
constexpr Whole onlineSeconds = 600;

Json::Array parseParameters(const std::string& text) {
    // The parser's own message may quote a password.
    try {
        const Json parsed = Json::parse(text);
        // An empty record is taken for an empty list; maskedParameters() writes an empty list as
        // "{}".
        return parsed == Json(Record{}) ? Json::Array{} : parsed.array();
    } catch (const std::exception&) {
        throw Error("The parameters are no JSON list");
    }
}

// Runs only for commands that need a player. A request with "g" therefore gets no further than the
// commands open to anyone.
Whole checkedSender(Visit& visit, const Form& form) {
    const Whole uid = toWhole(form["uid"]);
    if (form["cmd"] != "c" || !keyOpens(visit, uid, form["uidkey"]))
        throw Error("{}", visit.text("登录已失效，请重新登录"));
    return uid;
}

} // namespace

Realm::Realm(const Path& dataDir, Path package, const Clock& clock, std::uint64_t seed, HashStrength strength)
    : package_(std::move(package)), clock_(clock), hashStrength_(strength), throttle_({}), database_(dataDir),
      random_(seed) {
    addAllCommands(commands_);
    addAllDeferredActions(deferredActions_);
    // A source of its own, so that the same seed makes the same computer players, whatever was asked before.
    Random populationRandom(seed);
    Passwords passwords(hashStrength_, throttle_, "");
    const std::scoped_lock lock(mutex_);
    // Nothing here repeats on HashingNeeded as transact() does, so populate must not ask for a
    // hash.
    runTransaction(Content::of(package_, "en"), populationRandom, passwords, populate);
}

Json Realm::answer(const Form& form, const std::string& peer) {
    try {
        if ((form["cmd"] != "c" && form["cmd"] != "g") || form["func"].empty())
            throw Error("The request is no command");
        const auto identify = [&](Visit& visit) {
            const Whole uid = checkedSender(visit, form);
            Session& session = sessions_[uid];
            // An entry just made has never been heard from and so gets a number, as does one that
            // lapsed. When a command runs again for a hash, it finds its session live and keeps
            // the number.
            if (!isLive(session))
                session.number = ++sessionsBegun_;
            session.lastHeard = visit.now;
            if (form["func"] == "logout")
                sessions_.erase(uid);
            lastLanguage_[uid] = form["lang"];
            return uid;
        };
        return list(EnvelopeCode::success,
                    payloadOf(form["func"], parseParameters(form["param"]), form["lang"], identify, peer));
    } catch (const std::exception& fault) {
        // Refusals do not come here: payloadOf() has already made them a payload, so they go out
        // under the success code.
        return list(EnvelopeCode::serverError, std::string(fault.what()));
    }
}

// The caller vouches for the uid: no key is checked and no session is touched. Errors other than
// refusals are thrown on to the caller.
Json Realm::answerAs(Whole uid, const std::string& command, const Json::Array& parameters,
                     std::string_view language) {
    return payloadOf(command, parameters, language, [uid](Visit&) { return uid; });
}

void Realm::transact(const std::function<void(Visit&)>& work, std::string_view language,
                     const std::string& peer) {
    const Content& content = Content::of(package_, language);
    Passwords passwords(hashStrength_, throttle_, peer);
    for (;;) {
        try {
            const std::scoped_lock lock(mutex_);
            // Each action commits on its own, so these stay done even if the work below is undone.
            // That is why the dice are noted only after them.
            runDueActions(content, passwords);
            // Undone below, the transaction must draw the same dice when it runs again.
            const Random before = random_;
            try {
                runTransaction(content, random_, passwords, work);
                return;
            } catch (const HashingNeeded&) {
                // Restored while the lock is still held, before another request can draw.
                random_ = before;
                throw;
            }
        } catch (const HashingNeeded&) {
            // The lock was released on the way here, so other requests go on during the slow
            // hashing.
            passwords.makeAskedHashes();
        }
    }
}

// The caller holds the mutex. If the work throws, the commit is skipped and the notices vanish
// with it.
void Realm::runTransaction(const Content& content, Random& random, Passwords& passwords,
                           const std::function<void(Visit&)>& work) {
    Store store(database_);
    std::vector<ChatNotice> told;
    Visit visit{store,     random, content, content.tables(), static_cast<Whole>(clock_.wall()),
                passwords, &told};
    work(visit);
    store.commit();
    // Only after the commit, so that the chat never tells of something that was undone.
    std::ranges::move(told, std::back_inserter(chatNotices_));
}

std::vector<ChatNotice> Realm::takeChatNotices() {
    const std::scoped_lock lock(mutex_);
    // Leaves the list empty, so each notice is handed out once.
    return std::exchange(chatNotices_, {});
}

void Realm::runDueActions(const Content& content, Passwords& passwords) {
    for (;;) {
        std::optional<Deferred> due;
        try {
            // One action per transaction: if A and B are due and A throws, A's changes are undone
            // and A is removed, and B still runs. HashingNeeded is caught below as well, so an
            // action that needs a new hash is dropped.
            runTransaction(content, random_, passwords, [&](Visit& visit) {
                due = deferredActions_.takeDue(visit);
                if (due)
                    deferredActions_.run(visit, *due);
            });
        } catch (...) {
            // Undone, it is still the soonest. It goes alone, so that it cannot stop the clock.
            runTransaction(content, random_, passwords,
                           [&](Visit& visit) { deferredActions_.takeDue(visit); });
        }
        if (!due)
            return;
    }
}

std::optional<std::uint64_t> Realm::sessionOf(Whole uid) {
    const std::scoped_lock lock(mutex_);
    const auto session = sessions_.find(uid);
    return session != sessions_.end() && isLive(session->second) ? std::optional(session->second.number)
                                                                 : std::nullopt;
}

bool Realm::isLive(const Session& session) const {
    // Heard at 1000, a session is live up to and including 1600. Zero marks an entry not heard
    // from yet.
    return session.lastHeard != 0 && static_cast<Whole>(clock_.wall()) - session.lastHeard <= onlineSeconds;
}

std::string Realm::languageOf(Whole uid) {
    const std::scoped_lock lock(mutex_);
    const auto language = lastLanguage_.find(uid);
    return language == lastLanguage_.end() ? "en" : language->second;
}

std::string maskedParameters(const std::string& name, const std::string& parameterText) {
    // Built once, from the same registration as a realm's commands, so that masking needs no
    // realm.
    static const Commands commands = [] {
        Commands all;
        addAllCommands(all);
        return all;
    }();
    Json::Array parameters;
    try {
        parameters = parseParameters(parameterText);
    } catch (const Error&) {
        // Text that cannot be read may still contain a password, so all of it is hidden.
        return mask;
    }
    if (const Commands::Command* command = commands.find(name))
        for (std::size_t i = 0; i < std::min(parameters.size(), command->secretParameters.size()); ++i)
            if (command->secretParameters[i])
                parameters[i] = mask;
    return parameters.empty() ? "{}" : Json(parameters).dump();
}

Json Realm::payloadOf(const std::string& name, const Json::Array& parameters, std::string_view language,
                      const Identify& identify, const std::string& peer) {
    const Commands::Command* command = commands_.find(name);
    Json payload;
    const auto run = [&](Visit& visit) {
        if (command && command->runForAnyone) {
            payload = command->runForAnyone(visit, parameters);
            return;
        }
        // The sender is identified before the player is opened, and before an unknown command is
        // refused, so a lapsed login is reported first.
        Call call(visit, identify(visit));
        if (!command)
            call.refuse("功能暂未开放");
        if (call.player.ujob == 0 && !command->beforeCreation)
            call.refuse("请先创建角色");
        payload = command->runForPlayer(call, parameters);
    };
    try {
        transact(run, language, peer);
    } catch (Refusal& refusal) {
        // The refusal has passed through transact() by now, so nothing the command changed in the
        // store was committed.
        payload = std::move(refusal.payload);
    }
    loosen(payload);
    return payload;
}

} // namespace kestrel::server
