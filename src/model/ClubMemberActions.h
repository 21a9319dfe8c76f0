#pragma once

#include <optional>
#include <string>

// What a club's leaders may do to a member from his card, and who may do it.
namespace kestrel {

enum class MemberCommand { kick, appoint, demote, handOver };

struct ClubAction {
    MemberCommand command;
    int neededPost = 0;
    bool exactPost = false;
    std::string success;
    // Asked first, unless empty.
    std::string confirmTitle;
    std::string question;
};

ClubAction kick();
ClubAction appoint();
ClubAction demote();
ClubAction handOver();

// Why a viewer of the post may not do it, or nothing where he may.
std::optional<std::string> refusalOf(const ClubAction& action, int post);

// "会长", "副会长" or "会员", in the player's language.
std::string clubPostName(int post);

} // namespace kestrel
