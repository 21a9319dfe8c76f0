#pragma once

#include "contracts/trials.h"
#include "model/MercenaryContests.h"

#include <array>
#include <string_view>

// What the three views of the mercenary trials share.
namespace kestrel {

// A trial's own data. Texts are keys.
struct TrialLook {
    std::string_view suffix; // of its button "btn_" and its mark "img_"
    std::string_view mercenary;
    std::string_view reward;
    int rewardItem = 0;
    std::string_view openOn;
};

inline constexpr std::array trialLooks{
    TrialLook{"zhanshi", "皇家护卫", "坐骑进阶石", 14, "周一,周四"},
    TrialLook{"daoshi", "女王大人", "勋章牌", 54, "周二,周五"},
    TrialLook{"fashi", "精灵女孩", "技能书", 15, "周三,周六"},
};

// Null for a number that names no trial.
inline const TrialLook* trialLook(int trial) {
    return mercenary::isTrial(trial) ? &trialLooks.at(static_cast<std::size_t>(trial - 1)) : nullptr;
}

// The trial screen, for the dialogs that it opens: game.screens.find<TrialScreen>().
class TrialScreen {
public:
    virtual ~TrialScreen() = default;
    virtual void showDay(const command::UDailyInfo::Reply& day) = 0;
    // After a refusal of the day, the server judges the attempts.
    virtual void forgetAttempts() = 0;
};

} // namespace kestrel
