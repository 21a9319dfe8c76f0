#pragma once

#include "contracts/growth.h"
#include "contracts/login.h"
#include "contracts/social.h"
#include "ui/Ask.h"

// The shell's commands, and the main page's own forms of others': the notices that light its dots say
// nothing of a refusal.
namespace kestrel::command {

// What the shell fetches about the player on its way: a refusal says nothing, and the loading box waits.
struct Fetched {
    static constexpr auto loading = Loading::afterTwoSeconds;
    static constexpr auto refusal = RefusalShownAs::nothing;
};

// The player record, which its readers take leniently.
struct GetUinfo : Fetched {
    static constexpr auto name = "getUinfo";
    struct Reply {
        Value uinfo;
    };
    static Reply read(const ReplyReader& reply) { return {reply[3].table()}; }
};

// The suit activation counters, which the player record reads from the whole reply.
struct CheckTzinf : Fetched {
    static constexpr auto name = "checkTzinf";
    using Reply = WholePayload<>;
};

struct Discount : Fetched {
    static constexpr auto name = "discount";
    struct Reply {
        Value percent; // may be absent
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].lenient()}; }
};

// The step of each hint guide.
struct GetGuideInfo : Fetched {
    static constexpr auto name = "getGuideInfo";
    struct Reply {
        Value steps;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].table()}; }
};

// A hint guide's step taken.
struct ViewGuide {
    static constexpr auto name = "viewGuide";
    static constexpr auto loading = Fetched::loading;
    static constexpr auto refusal = Fetched::refusal;
    std::string type;
    Params params() const { return {type}; }
};

// Tells the server of a level risen.
struct Lvrefresh : Fetched {
    static constexpr auto name = "lvrefresh";
};

// The language of the texts that the server writes. The loading goes on whatever it answers.
struct ChangeLanguage {
    static constexpr auto name = "changeLanguage";
    static constexpr auto loading = Fetched::loading;
    static constexpr auto refusal = Fetched::refusal;
    std::string language;
    Params params() const { return {language}; }
};

// The game is torn down whatever the server answers.
struct LogoutOfTheGame : Logout {
    static constexpr auto refusal = RefusalShownAs::nothing;
};

struct GetMailForTheDot : GetMail {
    static constexpr auto loading = Loading::afterTwoSeconds;
    static constexpr auto refusal = RefusalShownAs::nothing;
};

struct LevelGiftsForTheButton : LevelGiftsInfo {
    static constexpr auto refusal = RefusalShownAs::nothing;
};

} // namespace kestrel::command
