/*
 * Describes the four commands on a club member as data and judges whether a viewer's post allows
 * one. Each builder fills in the post it needs, and refusalOf reads only that post and exactPost,
 * not the command itself.
 */
#include "model/ClubMemberActions.h"

#include "core/Lang.h"
#include "model/ClubPosts.h"

namespace kestrel {

ClubAction kick() {
    return {.command = MemberCommand::kick,
            .neededPost = ClubPost::viceLeader,
            .success = _TEXT("踢出会员成功!"),
            .confirmTitle = _TEXT("踢出会员"),
            .question = _TEXT("确定要将此人踢出公会吗?")};
}

ClubAction appoint() {
    return {.command = MemberCommand::appoint,
            .neededPost = ClubPost::leader,
            .exactPost = true,
            .success = _TEXT("任命副会长成功!")};
}

ClubAction demote() {
    return {.command = MemberCommand::demote,
            .neededPost = ClubPost::leader,
            .exactPost = true,
            .success = _TEXT("解除副会长成功!")};
}

ClubAction handOver() {
    return {.command = MemberCommand::handOver,
            .neededPost = ClubPost::leader,
            .exactPost = true,
            .success = _TEXT("转让公会成功"),
            .confirmTitle = _TEXT("转让公会"),
            .question = _TEXT("确定要将公会转让给此人吗?")};
}

// With exactPost the post must equal neededPost; without it neededPost is a minimum, so a leader
// at 1000 passes the 100 that kick needs.
std::optional<std::string> refusalOf(const ClubAction& action, int post) {
    if (action.exactPost ? post == action.neededPost : post >= action.neededPost)
        return std::nullopt;
    // The texts name the posts themselves and do not follow neededPost.
    return action.exactPost ? _TEXT("只有会长可以进行此操作") : _TEXT("只有会长和副会长可以进行此操作");
}

std::string clubPostName(int post) {
    if (post == ClubPost::leader)
        return _TEXT("会长");
    return post == ClubPost::viceLeader ? _TEXT("副会长") : _TEXT("会员");
}

} // namespace kestrel
