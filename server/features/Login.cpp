// Accounts, the game login, character creation and the link to a social account.
#include "engine/base/Strings.h"
#include "server/game/Accounts.h"
#include "server/game/Hero.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

// Signs accounts in, issues keys for their characters, creates the hero and ties a social id to an
// account. Both account logins go through signIn, which registers or checks the password under the
// throttle in visit.passwords, and then answer with keys from issueKey. The commands that take a
// Call act on the player it carries. bindFacebook and unbindFacebook keep two records in step: the
// SocialLink stored under the social id, and the player's binding, which names that id.
constexpr std::size_t longestName = 128;

// The replies of "setUinfoZr" are bare numbers.
enum class Creation { refused = 0, done = 1 };

// Kept under the social account's id.
struct SocialLink {
    static constexpr auto kind = "socialLink";
    std::string account;
    std::string tokenHash;
};

void describe(Archive& field, SocialLink& link) {
    field("account", link.account);
    field("tokenHash", link.tokenHash);
}

void refuseWhileWaiting(Visit& visit, Whole seconds) {
    if (seconds > 0)
        visit.refuse("尝试次数过多，请{1}秒后再试", seconds);
}

// A new name registers. Repeated failures wait, untried, as the throttle says.
const Account& signIn(Visit& visit, const std::string& name, const Secret& password) {
    // trim only tests for a blank name; the account is looked up under the name exactly as given.
    // The length counts bytes, not characters.
    if (trim(name).empty() || name.size() > longestName || password.text.empty())
        visit.refuse("账号或密码无效");
    Passwords& passwords = visit.passwords;
    Account& account = accountNamed(visit, name);
    // An empty hash marks an account that nobody has registered yet, so the password given now
    // becomes its password.
    if (account.passwordHash.empty()) {
        refuseWhileWaiting(visit, passwords.reserveRegistration(visit.now));
        account.passwordHash = passwords.hash(password.text);
        passwords.settleRegistration(visit.now);
        return account;
    }
    refuseWhileWaiting(visit, passwords.reserveTry(name, visit.now));
    const bool right = passwords.matches(account.passwordHash, password.text);
    // Both outcomes are settled before the refusal below, which leaves the function; settling
    // after it would miss the failures.
    passwords.settleTry(right, visit.now);
    if (!right)
        visit.refuse("该账号的密码不正确");
    return account;
}

// One entry per character: [uid, key, summary, binding].
Json charactersWithKeys(Visit& visit, const Account& account) {
    return listOf(account.characters, [&visit](Whole uid) {
        const auto& player = visit.store.open<Player>(uid);
        const Record summary{{"ujob", player.ujob}, {"sex", player.sex},
                             {"ulv", player.ulv},   {"uname", player.uname},
                             {"vip", player.vip},   {"zhanli", heroPower(visit.tables, player)}};
        return list(uid, issueKey(visit, uid), summary, player.binding);
    });
}

Json loginAccount(Visit& visit, const std::string& /*platform*/, const std::string& name,
                  const Secret& password) {
    const Whole uid = signIn(visit, name, password).characters.front();
    return done(uid, issueKey(visit, uid));
}

Json loginAccountZr(Visit& visit, const std::string& /*platform*/, const std::string& loginId,
                    const Secret& session, int /*server*/) {
    const Account& account = signIn(visit, loginId, session);
    return done(account.characters.front(), charactersWithKeys(visit, account), loginId);
}

Json login(Call& call) {
    // The client is about to load the whole bag.
    grant(call, ItemId::strengtheningStone, std::exchange(call.player.s1, 0));
    return done("", playerRecord(call), welfareSecondsLeft(call));
}

Json setUinfoZr(Call& call, int job, int sex) {
    // A ujob other than 0 means the hero exists already. Bad input gets the bare 0 here instead of
    // a refusal text.
    if (call.player.ujob != 0 || !JobId::isValid(job) || (sex != Sex::male && sex != Sex::female))
        return Creation::refused;
    createHero(call, job, sex);
    return Creation::done;
}

// The key stays valid: replies that arrive before this one may still prompt commands.
Json logout(Call&) {
    return done();
}

Json unbindFacebook(Call& call) {
    // exchange yields the old id while blanking the binding, so both sides of the link go
    // together. The emptied link lets another account claim that id.
    call.store.open<SocialLink>(std::exchange(call.player.binding, "")) = {};
    return done();
}

// With no social network to ask, the token that made a link is its password.
Json bindFacebook(Call& call, const std::string& socialId, const Secret& token) {
    if (socialId.empty() || socialId.size() > longestName || token.text.empty())
        call.refuse("账号或密码无效");
    auto& link = call.store.open<SocialLink>(socialId);
    // A link with no account is free, and one held by this same account may be bound again with a
    // new token.
    if (!link.account.empty() && link.account != call.player.account) {
        const std::string taken = call.text("该社交账号已绑定其他账号");
        // Only a matching token brings the linked account's characters and keys; otherwise the
        // reply is just 0 and the message.
        if (!call.passwords.matches(link.tokenHash, token.text))
            return list(0, taken);
        return list(0, taken, charactersWithKeys(call, accountNamed(call, link.account)));
    }
    // Unbinding comes first: when the same id is bound again, it empties this very link, and would
    // wipe the new values if it ran after them.
    unbindFacebook(call);
    link = {call.player.account, call.passwords.hash(token.text)};
    call.player.binding = socialId;
    return done();
}

} // namespace

void addLoginCommands(Commands& commands) {
    commands.add("loginAccount", loginAccount);
    commands.add("loginAccountZr", loginAccountZr);
    commands.add("login", login).beforeCreation = true;
    commands.add("setUinfoZr", setUinfoZr).beforeCreation = true;
    commands.add("logout", logout).beforeCreation = true;
    commands.add("bindFacebook", bindFacebook);
    commands.add("unbindFacebook", unbindFacebook);
}

} // namespace kestrel::server
