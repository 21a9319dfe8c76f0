/*
 * Keeps the mercenaries by job and tracks which one is on show and which one fights. beginLoad
 * empties the list and forgets its level, so needsReload holds until applyList accepts a reply.
 * The fighter is found through the id in the shared User, while the one on show is found by job.
 * Changes to medals and power are reported through ModelEvents.
 */
#include "model/Partners.h"

#include "core/Value.h"
#include "model/Amounts.h"
#include "model/UserProps.h"

#include <utility>

namespace kestrel {
namespace {

template <class Map>
auto findByJob(Map& byJob, int job) {
    const auto found = byJob.find(job);
    return found == byJob.end() ? nullptr : &found->second;
}

// Id 0 finds nobody, even if a record holds it. The return type is spelled out because the pointer
// and nullptr returns would not deduce to one type.
template <class Map>
auto findById(Map& byJob, Whole partnerid) -> decltype(&byJob.begin()->second) {
    for (auto& [job, partner] : byJob)
        if (partnerid != 0 && partner.partnerid == partnerid)
            return &partner;
    return nullptr;
}

} // namespace

void Partners::resetLogin() {
    beginLoad();
    curParId_ = JobId::warrior;
}

void Partners::beginLoad() {
    byJob_.clear();
    lastULv_.reset();
}

bool Partners::applyList(const Value& reply) {
    // A refusal changes nothing here, so after beginLoad the list still counts as needing a
    // reload.
    if (!reply.succeeded())
        return false;
    byJob_.clear();
    lastULv_ = user_.ulv;
    // Set before fighting() is called below, which looks this id up.
    user_.partnerid = reply[3].whole();
    for (const PartnerRecord& partner : reply[2].listOf(PartnerRecord::from)) {
        if (!JobId::isValid(partner.mainp))
            continue;
        // The first valid record becomes the default on show; a later record of the same job
        // replaces the earlier one's data.
        if (byJob_.empty())
            curParId_ = partner.mainp;
        byJob_[partner.mainp] = partner;
    }
    if (const PartnerRecord* partner = fighting())
        curParId_ = partner->mainp;
    return true;
}

PartnerRecord* Partners::ofJob(int job) {
    return findByJob(byJob_, job);
}

const PartnerRecord* Partners::ofJob(int job) const {
    return findByJob(byJob_, job);
}

PartnerRecord* Partners::find(Whole partnerid) {
    return findById(byJob_, partnerid);
}

const PartnerRecord* Partners::fighting() const {
    return findById(byJob_, user_.partnerid);
}

void Partners::doSoul(Whole partnerid, std::string_view baseProps, std::string_view auraProps, Whole power) {
    PartnerRecord* partner = find(partnerid);
    if (!partner)
        return;
    // Reads the partner anew on each call, so the same lambda gives the sums before and after the
    // assignments.
    const auto medalProps = [partner] {
        PropTable sum;
        UserProps::sumAllProps(sum, {partner->soulBaseProps, partner->soulAuraProps});
        return sum;
    };
    const PropTable before = medalProps();
    partner->soulBaseProps = parseProps(baseProps);
    partner->soulAuraProps = parseProps(auraProps);
    partner->zhanli = power;
    events_.equipPropsChanged(before, medalProps());
}

PropTable Partners::getPanelProps(const PartnerRecord& partner) const {
    const PropTable base = UserProps::getBaseProps(partner.mainp, user_.ulv);
    return UserProps::getPanelProps(user_.cfg, user_.ulv,
                                    {base, partner.equipProps, partner.soulBaseProps, partner.soulAuraProps});
}

PropTable Partners::auraProps() const {
    const PartnerRecord* partner = fighting();
    return partner ? partner->soulAuraProps : PropTable{};
}

Whole Partners::notePower() {
    PartnerRecord* partner = curPartner();
    if (!partner)
        return 0;
    // Stores the present power as the next call's baseline. Going from 1000 to 1200 reports 200
    // once, then 0; with no baseline yet, the difference is 0.
    const std::optional<Whole> before = std::exchange(partner->oldzhanli, partner->zhanli);
    const Whole difference = before ? saturatingSubtract(partner->zhanli, *before) : 0;
    events_.announcePowerChange(difference);
    return difference;
}

} // namespace kestrel
