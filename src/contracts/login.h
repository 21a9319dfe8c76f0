#pragma once

#include "core/Value.h"

namespace kestrel {

namespace route {

struct Language {
    static constexpr auto name = "Language";
};

// Links the account to a social one.
struct Facebookbind {
    static constexpr auto name = "Facebookbind";
};

} // namespace route

class LoginContract {
public:
    virtual ~LoginContract() = default;

    // After the teardown: pops the game scene. With an account's key or list of characters it logs in again
    // at once; with an absent value the update screen starts anew.
    virtual void doExitGame(const Value& account) = 0;
};

} // namespace kestrel
