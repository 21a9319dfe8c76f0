#pragma once

#include "core/Command.h"
#include "core/NoticeText.h"
#include "core/Value.h"
#include "engine/base/Lifetime.h"

namespace kestrel {

namespace command {

// The end of a login: the shell's, and that of a character's creation left unfinished.
struct Logout {
    static constexpr auto name = "logout";
    static constexpr auto loading = Loading::afterTwoSeconds;
};

} // namespace command

namespace route {

struct Language {
    static constexpr auto name = "Language";
    // Given at the first start, when the choice takes effect at once. A later choice ends the app.
    Callback onFirstChoice;
};

// The desktop's account name and password.
struct LoginAccount {
    static constexpr auto name = "LoginAccount";
};

// Links the account to a social one.
struct Facebookbind {
    static constexpr auto name = "Facebookbind";
};

} // namespace route

// The road from the launch to the game: the update screen, the login screen and character creation.
class LoginContract {
public:
    virtual ~LoginContract() = default;

    // Shows the update screen, from which all the rest follows.
    virtual void doStartAutoUpdate() = 0;
    // After the teardown: pops the game scene. With an account's key or list of characters it logs in again
    // at once; with an absent value the update screen starts anew.
    virtual void doExitGame(const Value& account) = 0;
    // Whether the server information hides the gift-code buttons.
    virtual bool noOpenCDK() const = 0;
    // Asks the server-list endpoint for the chosen server's news, read as data; an unreadable or empty news
    // is never handed over.
    virtual void fetchNews(std::function<void(const std::vector<NoticeRun>&)> onNews) = 0;

    // For the platform. Each does nothing while there is no login screen.

    virtual void doLogin() = 0;
    virtual void hideButtons() = 0;
    virtual void showLoginName(const std::string& name) = 0;
    // Sends "logout", and goes back to the login screen in its reply.
    virtual void exitCharacterCreation() = 0;
};

} // namespace kestrel
