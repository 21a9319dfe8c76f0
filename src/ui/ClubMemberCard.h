#pragma once

#include "contracts/club.h"
#include "model/ClubMemberActions.h"
#include "ui/Ask.h"

namespace kestrel {

// A card that shows a member of the player's club, on which the leaders act on him: the player card and the
// club's own member card. `Base` is the card's Dialog; the card says how it closes.
template <class Base>
class ClubMemberCard : public Base {
public:
    using Base::Base;

protected:
    virtual void closeCard() = 0;

    int myPost() const {
        const ClubContract* club = this->contracts().template find<ClubContract>();
        return club ? club->myPost() : 0;
    }

    // Refused below the action's post and asked first where it says so; on success its text is toasted, the
    // membership read again, and the card closes to the member list.
    void actOnMember(const ClubAction& action, Whole uid) {
        if (const std::optional<std::string> refusal = refusalOf(action, myPost()))
            return this->toast(*refusal);
        if (action.confirmTitle.empty())
            return sendAction(action, uid);
        this->confirm(action.confirmTitle, action.question, [this, action, uid] { sendAction(action, uid); });
    }

    // Asks for the member list again; on its answer the card closes and the list is drawn anew.
    void closeToMembers() {
        const ClubContract* club = this->contracts().template find<ClubContract>();
        if (!club)
            return;
        this->ask(command::GetClubMember{club->myClubId()},
                  [this](const command::GetClubMember::Reply& reply) {
                      closeCard();
                      if (ClubContract* membership = this->contracts().template find<ClubContract>())
                          membership->showMembers(reply.members);
                  });
    }

private:
    void sendAction(const ClubAction& action, Whole uid) {
        const ClubContract* club = this->contracts().template find<ClubContract>();
        if (!club)
            return;
        const command::MemberOfClub member{uid, club->myClubId()};
        switch (action.command) {
        case MemberCommand::kick:
            return send(command::KickMember{member}, action.success);
        case MemberCommand::appoint:
            return send(command::AppointViceLeader{member}, action.success);
        case MemberCommand::demote:
            return send(command::DemoteViceLeader{member}, action.success);
        case MemberCommand::handOver:
            return send(command::HandOverClub{member}, action.success);
        }
    }

    template <class Command>
    void send(const Command& command, const std::string& success) {
        this->ask(command, [this, success](const Done&) {
            this->toast(success);
            if (ClubContract* membership = this->contracts().template find<ClubContract>())
                membership->reloadInfo(this->guard([this] { closeToMembers(); }));
        });
    }
};

} // namespace kestrel
