#pragma once

#include "contracts/growth.h"
#include "contracts/social.h"
#include "ui/Ask.h"

// The main page's own forms of others' commands: the notices that light its dots say nothing of a refusal.
namespace kestrel::command {

struct GetMailForTheDot : GetMail {
    static constexpr auto loading = Loading::afterTwoSeconds;
    static constexpr auto refusal = RefusalShownAs::nothing;
};

struct LevelGiftsForTheButton : LevelGiftsInfo {
    static constexpr auto refusal = RefusalShownAs::nothing;
};

} // namespace kestrel::command
