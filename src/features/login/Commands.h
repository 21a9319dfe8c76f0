#pragma once

#include "contracts/login.h"
#include "ui/Ask.h"

// The commands of the character's creation and of the social account's binding.
namespace kestrel::command {

// The hero of the job and sex chosen. The whole payload is a number, which says how the name fared.
struct SetUinfoZr {
    static constexpr auto name = "setUinfoZr";
    int job = 0;
    int sex = 0;
    Params params() const { return {job, sex}; }
    static bool answers(int) { return true; }
    struct Reply {
        int answer = 0;
    };
    static Reply read(const ReplyReader& reply) { return {reply.lenient().integer()}; }
};

// The social account bound to the player. An account bound elsewhere is refused with that player's keys,
// which offer to switch to him.
struct BindFacebook {
    static constexpr auto name = "bindFacebook";
    static constexpr auto loading = Loading::afterTwoSeconds;
    std::string id;
    std::string token;
    Params params() const { return {id, token}; }
    static bool answers(int) { return true; }
    struct Reply {
        bool bound = false;
        Value keysElsewhere; // of a refusal
        std::string refusal;
    };
    static Reply read(const ReplyReader& reply) {
        const Value& payload = reply.lenient();
        return {payload.succeeded(), payload[3], payload.message()};
    }
};

// The game's login, after the account's: the player record and the seconds left of the newcomer's welfare.
// Only a status of 0 refuses it.
struct Login {
    static constexpr auto name = "login";
    static constexpr auto loading = Loading::afterTwoSeconds;
    static bool answers(int status) { return status != 0; }
    struct Reply {
        Value uinfo;
        Whole welfareSeconds = 0;
    };
    static Reply read(const ReplyReader& reply) { return {reply[3].table(), reply[4].lenient().whole()}; }
};

// A character's creation left: the login ends whatever the server answers.
struct LogoutFromCreation : Logout {
    static constexpr auto refusal = RefusalShownAs::nothing;
};

// A refusal says nothing: the binding stays as the server keeps it.
struct UnbindFacebook {
    static constexpr auto name = "unbindFacebook";
    static constexpr auto loading = Loading::afterTwoSeconds;
    static constexpr auto refusal = RefusalShownAs::nothing;
};

} // namespace kestrel::command
