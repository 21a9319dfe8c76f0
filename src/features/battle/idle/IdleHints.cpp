/*
 * Chooses one line of advice from the win rate, the rate of finds and the model. choose returns at
 * the first case that applies, so the order of its checks is their priority.
 */
#include "features/battle/idle/IdleHints.h"

#include "core/Lang.h"
#include "model/Amounts.h"
#include "model/Model.h"
#include "ui/Colors.h"

namespace kestrel {
namespace {

constexpr double fullRate = 100;
constexpr Rgb urgent{255, 140, 0};

std::string hoursAndMinutes(double hours) {
    constexpr double minutesPerHour = 60;
    const double whole = std::floor(hours);
    return _TEXT("{1}小时{2}分", toWhole(whole), toWhole(std::floor((hours - whole) * minutesPerHour)));
}

} // namespace

int winsToFullRate(double winRate) {
    int wins = 0;
    // From 90 the steps are 3, 2, 2, 1, 1 and 1, which makes 6 wins. The least step of 1 makes
    // sure the loop ends.
    for (double rate = std::clamp(winRate, 0.0, fullRate); rate < fullRate; ++wins)
        rate += std::max(std::floor(std::sqrt(fullRate - rate)), 1.0);
    return wins;
}

IdleHint IdleHints::choose(double winRate, double piecesPerHour) {
    if (model_.user.umid == model_.user.mapid && mayBeatBoss())
        return {_TEXT("您的战力已经可能战胜地图BOSS了，赶紧去挑战试试吧！"), urgent, true};
    if (const int wins = winsToFullRate(winRate); wins > 0)
        return {_TEXT("100%胜率还需在线胜利{1}场，100%胜率离线战斗效果最佳", wins), urgent};
    if (piecesPerHour <= 0)
        return {};
    // Room for 50 pieces at 20 an hour gives 2.5 hours, told as 2 hours 30 minutes.
    const double hours = model_.inventory.roomLeft() / piecesPerHour;
    return {_TEXT("自动战斗{1}后背包满，在此之前回来换装备吧！", hoursAndMinutes(hours)), UICommon::White};
}

bool IdleHints::mayBeatBoss() {
    const User& user = model_.user;
    // Without a partner the remembered power is cleared, while a partner whose record is not found
    // leaves the last known power in use.
    if (user.partnerid == 0)
        partnerPower_ = 0;
    else if (const PartnerRecord* partner = model_.partners.fighting())
        partnerPower_ = partner->zhanli;
    const BossRow* boss = model_.cfg.cfg_boss.find(user.umid);
    return boss && saturatingAdd(user.zhanli, partnerPower_) >= boss->zhanli;
}

} // namespace kestrel
