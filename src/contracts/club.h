#pragma once

#include "core/Value.h"
#include "model/ClubPosts.h"

#include <functional>

namespace kestrel {
namespace route {

// The club finder.
struct ClubUI {
    static constexpr auto name = "clubUI";
    // Those open to join. Given only to a player without a club; absent, the list stays as it was.
    Value clubs;
};

// The player's own club.
struct ClubMember {
    static constexpr auto name = "clubMember";
    // The membership and the club; absent, they stay as they were.
    Value myclub;
    Value sysclub;
};

// Team battles.
struct GvgUI {
    static constexpr auto name = "gvgUI";
};

struct GvgDetail {
    static constexpr auto name = "gvgDetail";
};

} // namespace route

// The player's own membership, which the club feature keeps: game.contracts.find<ClubContract>(), null while
// that feature is not installed.
class ClubContract {
public:
    virtual ~ClubContract() = default;

    // `state` of myclub: a ClubPost, or 0 without a club.
    virtual int myPost() const = 0;
    // `cid` of myclub.
    virtual Whole myClubId() const = 0;
    // Reads the membership again and then calls back, unless the player has turned out to have no club, when
    // the club finder takes over.
    virtual void reloadInfo(std::function<void()> onReloaded) = 0;
    // Redraws the member list with the list that "getClubMember" answered.
    virtual void showMembers(const Value& members) = 0;
};

// The club finder: game.screens.find<ClubUI>().
class ClubUI {
public:
    virtual ~ClubUI() = default;

    // Loads the membership unless it is known, so that the club's skills count.
    virtual void hasClub() = 0;
};

} // namespace kestrel
