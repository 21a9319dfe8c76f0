#pragma once

namespace kestrel {

// The rule pages that a help button can open.
enum class HelpTopic {
    // The main help
    helpMain,

    // Equipment and gems
    helpChuancheng, // inheriting
    helpQianghua,   // strengthening
    helpRonglian,   // smelting
    helpDaZao,      // forging
    helpSuit,
    helpSuitBuild,
    helpTeShuDaZao, // special forging
    helpTunshi,     // devouring
    helpXilian,     // re-rolling
    helpGemEmbed,
    helpGemUp,

    // The hero
    helpSkill,
    helpskillUpdate,
    helpRiding,
    helpRidingUpdate,
    helpPlayerInfo, // the server level
    helpFriendShre, // invitations

    // Mercenaries and medals
    helpPartnerZhuanjing, // specialisation
    helpPartnerSkill,
    helpSoulHunting, // medal prayer
    soulBag,
    helpSoulHecheng, // making a medal
    SoulTunshi,      // devouring medals

    // Adventures
    helpMing,  // mining
    helpGvg,   // team battles
    helpTower, // the elite dungeon
    helpDarkTower,
    helpHonorExchange,

    // Clubs
    helpClub,
    helpClubWorship,
    helpClubMemberView,
    helpClubEscort,
    helpClubManage,
    helpClubPvp,
    helpClubSkill,
    helpClubExchange,

    // Countries
    helpCvcMember,
    helpCvcRegicide, // the generals' challenge
    helpCvcFlock,    // the knockout
    helpCvcCourse,   // the throne contest
    helpCvcHuns,
    helpCvcUpon, // the Central Plains war
    helpCvcSteal,
};

inline constexpr int helpTopicCount = static_cast<int>(HelpTopic::helpCvcSteal) + 1;

} // namespace kestrel
