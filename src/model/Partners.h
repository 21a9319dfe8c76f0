#pragma once

#include "model/ModelEvents.h"
#include "model/User.h"

namespace kestrel {

// The player's mercenaries, at most one for each job, and which of them is on show.
class Partners {
public:
    Partners(User& user, const ModelEvents& events) : user_(user), events_(events) {}

    void resetLogin();

    // True until a list has arrived, and again after a change of level.
    bool needsReload() const { return lastULv_ != user_.ulv; }
    // When "getPartner" is sent: the list is empty until its reply.
    void beginLoad();
    // The reply of "getPartner". Shows the fighting mercenary, else the first.
    bool applyList(const Value& reply);

    const std::map<int, PartnerRecord>& partnerlist() const { return byJob_; }
    // Null when there is none.
    PartnerRecord* ofJob(int job);
    const PartnerRecord* ofJob(int job) const;
    PartnerRecord* find(Whole partnerid);
    const PartnerRecord* fighting() const;

    // The mercenary on show; null while the list is not loaded.
    PartnerRecord* curPartner() { return ofJob(curParId_); }
    const PartnerRecord* curPartner() const { return ofJob(curParId_); }
    int curParId() const { return curParId_; }
    void bagSelect(int job) { curParId_ = job; }
    // After a change of medals.
    void doSoul(Whole partnerid, std::string_view baseProps, std::string_view auraProps, Whole power);

    PropTable getPanelProps(const PartnerRecord& partner) const;
    // What the fighting mercenary's medals give the hero.
    PropTable auraProps() const;
    // For each redraw: toasts and returns how the shown mercenary's power changed since the last one.
    Whole notePower();

private:
    User& user_;
    const ModelEvents& events_;
    std::map<int, PartnerRecord> byJob_;
    int curParId_ = JobId::warrior;
    std::optional<int> lastULv_;
};

} // namespace kestrel
