#pragma once

#include "core/ReplyReader.h"
#include "core/Value.h"
#include "engine/base/Lifetime.h"
#include "engine/widgets/RichTextElement.h"

namespace kestrel {

namespace command {

// How many of the elite dungeon's difficulties are open, and what a closed one says; its screen reads them
// from its route.
struct GetSysPvtOpen {
    static constexpr auto name = "getSysPvtOpen";
    using Reply = WholePayload<>;
};

// The world boss's standing, which its screen opens with and repaints from after a fight.
struct GetMyBossInfo {
    static constexpr auto name = "getMyBossInfo";
    using Reply = WholePayload<>;
};

} // namespace command

namespace route {

// The elite dungeon.
struct SkyTower {
    static constexpr auto name = "SkyTower";
    // Of "getSysPvtOpen".
    Value reply;
};

struct WorldBoss {
    static constexpr auto name = "WorldBoss";
    // Of "getMyBossInfo".
    Value reply;
};

// A written report, such as a sweep's.
struct InfoDialogBattleOffline {
    static constexpr auto name = "InfoDialogBattleOffline";
    std::string title;
    Runs runs;
    Callback onClose = {};
};

} // namespace route

// The map list, which lies in the idle battle page.
class PveContract {
public:
    virtual ~PveContract() = default;

    // Once a login: builds and draws the list inside `holder`, the part of the page between its top bar and
    // its buttons. The page shows and hides the holder.
    virtual void createMapList(Node& holder) = 0;
    // Repaints the boss attempts left.
    virtual void refreshBossAttempts() = 0;
    // Of the newest unlocked map; null outside the game.
    virtual Node* getPkBossButton() = 0;
    // Offers one more boss attempt for diamonds.
    virtual void buyMopNum() = 0;
};

} // namespace kestrel
