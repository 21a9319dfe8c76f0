#pragma once

namespace kestrel {

// The posts of a club, as `state` of a membership.
namespace ClubPost {
inline constexpr int member = 1;
inline constexpr int viceLeader = 100;
inline constexpr int leader = 1000;
} // namespace ClubPost

// What a viewer may do with a member of his club on that member's card.
enum class MemberActions {
    none,             // only closing
    kickOrAppoint,    // a plain member, seen by the leader or a vice-leader
    demoteOrHandOver, // a vice-leader, seen by the leader
};

constexpr MemberActions memberActions(int memberPost, int viewerPost) {
    if (memberPost == ClubPost::viceLeader && viewerPost >= ClubPost::leader)
        return MemberActions::demoteOrHandOver;
    if (memberPost == ClubPost::member && viewerPost >= ClubPost::viceLeader)
        return MemberActions::kickOrAppoint;
    return MemberActions::none;
}

} // namespace kestrel
