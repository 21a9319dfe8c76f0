#include "model/Medals.h"

#include "core/Format.h"

#include <algorithm>

namespace kestrel {

Whole auraExpToFinish(int level) {
    const Whole l = level;
    return (4 * l * l * l - 9 * l * l + 17 * l - 6) / 6;
}

Whole auraExpAtStart(int level) {
    return level <= 1 ? 0 : auraExpToFinish(level - 1);
}

int auraLevelOf(Whole bexp) {
    int level = 1;
    while (level < highestAuraLevel && bexp >= auraExpToFinish(level))
        ++level;
    return level;
}

namespace {

ExpProgress partOf(Whole gained, Whole span) {
    gained = std::max<Whole>(gained, 0);
    span = std::max<Whole>(span, 0);
    const double percent = span > 0 ? std::clamp(100.0 * static_cast<double>(gained) / span, 0.0, 100.0) : 0;
    return {.gained = gained, .span = span, .percent = percent};
}

constexpr ExpProgress full{.percent = 100, .atMost = true};

} // namespace

ExpProgress auraProgress(const MedalRecord& medal) {
    if (medal.blv >= highestAuraLevel)
        return full;
    if (medal.blv <= 0)
        return {};
    const Whole start = auraExpAtStart(medal.blv);
    return partOf(medal.bexp - start, auraExpToFinish(medal.blv) - start);
}

ExpProgress medalProgress(const ConfigData& cfg, const MedalRecord& medal) {
    if (medal.plv >= highestMedalLevel)
        return full;
    const MedalRow* row = cfg.cfg_pet.find(medal.cpid);
    if (!row)
        return {};
    return partOf(medal.exp - row->minexp, row->maxexp - row->minexp);
}

std::string auraAmount(const AuraRow& aura, double valuePerLevel, int level) {
    if (aura.type == static_cast<int>(PropsType::VALUE))
        return checkedFormat("%+d", valuePerLevel * level);
    return checkedFormat("%+.1f%%", valuePerLevel * 0.01 * level);
}

std::string pettostring(const std::vector<MedalRecord>& pets) {
    std::string text;
    for (const MedalRecord& pet : pets)
        text += (text.empty() ? "" : ",") + std::to_string(pet.pid);
    return text;
}

namespace MedalBag {

std::vector<MedalRecord> sorted(const User& user) {
    std::vector<MedalRecord> medals;
    for (const auto& [level, byId] : user.souls)
        for (const auto& [pid, medal] : byId)
            medals.push_back(medal);
    std::ranges::sort(medals, [](const MedalRecord& a, const MedalRecord& b) {
        return std::tuple(-a.plv, a.pjob, a.pid) < std::tuple(-b.plv, b.pjob, b.pid);
    });
    return medals;
}

bool isWorn(const User& user, Whole pid) {
    for (const auto& [partnerid, slots] : user.userPartnerSouls)
        for (const auto& [slot, medal] : slots)
            if (medal.pid == pid)
                return true;
    return false;
}

std::vector<MedalRecord> pickFodder(const User& user, const MedalRecord& pet) {
    std::vector<MedalRecord> candidates;
    for (const auto& [level, byId] : user.souls)
        for (const auto& [pid, medal] : byId)
            if (pid != pet.pid && !medal.islock && !isWorn(user, pid))
                candidates.push_back(medal);
    std::ranges::sort(candidates, [](const MedalRecord& a, const MedalRecord& b) {
        return std::tuple(a.plv, a.pid) < std::tuple(b.plv, b.pid);
    });
    if (candidates.size() > mostFodder)
        candidates.resize(mostFodder);
    return candidates;
}

MedalRecord* wornIn(User& user, Whole partnerid, int slot) {
    const auto worn = user.userPartnerSouls.find(partnerid);
    if (worn == user.userPartnerSouls.end())
        return nullptr;
    const auto found = worn->second.find(slot);
    return found == worn->second.end() ? nullptr : &found->second;
}

const MedalRecord* find(const User& user, Whole pid) {
    for (const auto& [level, byId] : user.souls)
        if (const auto found = byId.find(pid); found != byId.end())
            return &found->second;
    for (const auto& [partnerid, slots] : user.userPartnerSouls)
        for (const auto& [slot, medal] : slots)
            if (medal.pid == pid)
                return &medal;
    return nullptr;
}

} // namespace MedalBag

} // namespace kestrel
