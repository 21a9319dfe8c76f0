/*
 * Gathers the registration functions of the features and runs them against two registries:
 * Commands, for what a client asks by name, and DeferredActions, for work that falls due later.
 * The functions are declared here by hand, as they have no headers of their own, and two functions
 * at the end of each group of declarations call them. A new feature therefore needs both a
 * declaration and a call here. The two registries are filled separately, and a feature with
 * delayed work appears in both lists.
 */
#include "server/features/Features.h"

#include "server/game/Population.h"
#include "server/game/TeamBattles.h"

namespace kestrel::server {

// Each is defined in its feature's file.
void addArenaCommands(Commands& commands);
// These declarations must match the definitions in name, parameter and namespace. A definition
// inside an unnamed namespace would not be found, which is why the features keep their handlers in
// one but close it before their registration function.
void addArtifactCommands(Commands& commands);
void addBagCommands(Commands& commands);
void addCharacterCommands(Commands& commands);
void addDefenceLogCommands(Commands& commands);
void addChatCommands(Commands& commands);
void addClubCommands(Commands& commands);
// Takes the other registry, so it is called from addAllDeferredActions and not from
// addAllCommands.
void addClubActions(DeferredActions& actions);
void addClubMemberCommands(Commands& commands);
void addWorshipCommands(Commands& commands);
void addCaravanCommands(Commands& commands);
void addCaravanRaidCommands(Commands& commands);
void addClubSkillCommands(Commands& commands);
void addClubFacilityCommands(Commands& commands);
void addTeamBattleCommands(Commands& commands);
void addTeamBattleResultCommands(Commands& commands);
void addChampionshipCommands(Commands& commands);
void addClubMemberActions(DeferredActions& actions);
void addCountryCommands(Commands& commands);
void addCountryCourtCommands(Commands& commands);
void addCountryRegicideCommands(Commands& commands);
void addCountryActions(DeferredActions& actions);
void addHunRaidCommands(Commands& commands);
void addHunRaidActions(DeferredActions& actions);
void addThroneContestCommands(Commands& commands);
void addThroneContestActions(DeferredActions& actions);
void addPalaceTheftCommands(Commands& commands);
void addCountryKnockoutCommands(Commands& commands);
void addCountryKnockoutActions(DeferredActions& actions);
void addCentralPlainsCommands(Commands& commands);
void addCentralPlainsActions(DeferredActions& actions);
void addCrossServerArenaCommands(Commands& commands);
void addDarkTowerCommands(Commands& commands);
void addDarkTowerRevengeCommands(Commands& commands);
// This feature's file also defines eliteSweepsLeft, which is not a registration function and so is
// not declared here.
void addEliteDungeonCommands(Commands& commands);
void addEventCommands(Commands& commands);
void addDrawEventCommands(Commands& commands);
void addBossEventCommands(Commands& commands);
void addDateEventCommands(Commands& commands);
void addExchangeCommands(Commands& commands);
void addForgingCommands(Commands& commands);
void addGemCommands(Commands& commands);
void addGuideCommands(Commands& commands);
void addIdleCommands(Commands& commands);
void addLoginCommands(Commands& commands);
void addMailCommands(Commands& commands);
void addMapBossCommands(Commands& commands);
void addMedalGrowthCommands(Commands& commands);
void addMedalSlotCommands(Commands& commands);
void addMercenaryCommands(Commands& commands);
void addMiningCommands(Commands& commands);
void addMountCommands(Commands& commands);
void addPlayerCardCommands(Commands& commands);
void addRankingCommands(Commands& commands);
void addShellCommands(Commands& commands);
void addShopCommands(Commands& commands);
void addSkillCommands(Commands& commands);
void addSmeltingCommands(Commands& commands);
void addStrengtheningCommands(Commands& commands);
void addWorldBossCommands(Commands& commands);
void addSuitCommands(Commands& commands);
void addBlessingCommands(Commands& commands);
void addFriendCommands(Commands& commands);
void addProfileCommands(Commands& commands);
void addMercenaryWarCommands(Commands& commands);
void addTrialCommands(Commands& commands);
void addMercenaryTrainingCommands(Commands& commands);
void addRechargeEventCommands(Commands& commands);
void addPackEventCommands(Commands& commands);
void addDormantGiftCommands(Commands& commands);
void addGrowthTaskCommands(Commands& commands);
void addLevelGiftCommands(Commands& commands);
void addGiftCodeCommands(Commands& commands);
void addHonourCommands(Commands& commands);
void addRankingEventCommands(Commands& commands);
void addProgressEventCommands(Commands& commands);

// A function that is declared above but not called here still compiles and links, and its commands
// are then simply never added. After adding a declaration, check that its call is here too.
void addAllCommands(Commands& commands) {
    addArenaCommands(commands);
    addArtifactCommands(commands);
    addBagCommands(commands);
    addCharacterCommands(commands);
    addDefenceLogCommands(commands);
    addChatCommands(commands);
    addClubCommands(commands);
    addClubMemberCommands(commands);
    addWorshipCommands(commands);
    addCaravanCommands(commands);
    addCaravanRaidCommands(commands);
    addClubSkillCommands(commands);
    addClubFacilityCommands(commands);
    addTeamBattleCommands(commands);
    addTeamBattleResultCommands(commands);
    addChampionshipCommands(commands);
    addCountryCommands(commands);
    addCountryCourtCommands(commands);
    addCountryRegicideCommands(commands);
    addHunRaidCommands(commands);
    addCountryKnockoutCommands(commands);
    addCentralPlainsCommands(commands);
    addCrossServerArenaCommands(commands);
    addDarkTowerCommands(commands);
    addDarkTowerRevengeCommands(commands);
    addEliteDungeonCommands(commands);
    addEventCommands(commands);
    addDrawEventCommands(commands);
    addBossEventCommands(commands);
    addDateEventCommands(commands);
    // The exchange has commands only: its computer players post requests when a player opens the
    // list, so no deferred action is needed.
    addExchangeCommands(commands);
    // Forging also adds a deferred action below. Its command oneKeyRequest puts off an answer that
    // only the action can carry out, so the two registrations belong together.
    addForgingCommands(commands);
    addGemCommands(commands);
    addGuideCommands(commands);
    addIdleCommands(commands);
    addLoginCommands(commands);
    addMailCommands(commands);
    addMapBossCommands(commands);
    addMedalGrowthCommands(commands);
    addMedalSlotCommands(commands);
    addMercenaryCommands(commands);
    addMiningCommands(commands);
    addMountCommands(commands);
    addPlayerCardCommands(commands);
    addRankingCommands(commands);
    addShellCommands(commands);
    addShopCommands(commands);
    addSkillCommands(commands);
    addSmeltingCommands(commands);
    addStrengtheningCommands(commands);
    addWorldBossCommands(commands);
    addSuitCommands(commands);
    addBlessingCommands(commands);
    // reqFriend, registered here, likewise counts on addFriendActions for the answers of computer
    // players.
    addFriendCommands(commands);
    addProfileCommands(commands);
    addMercenaryWarCommands(commands);
    addTrialCommands(commands);
    addMercenaryTrainingCommands(commands);
    addThroneContestCommands(commands);
    addPalaceTheftCommands(commands);
    addRechargeEventCommands(commands);
    addPackEventCommands(commands);
    addDormantGiftCommands(commands);
    addGrowthTaskCommands(commands);
    addLevelGiftCommands(commands);
    addGiftCodeCommands(commands);
    addHonourCommands(commands);
    addRankingEventCommands(commands);
    addProgressEventCommands(commands);
}

// These three are declared next to their caller, apart from the list above, but follow the same
// rule: each is defined with its feature.
void addForgingActions(DeferredActions& actions);
void addFriendActions(DeferredActions& actions);
void addMailActions(DeferredActions& actions);

// Work is put off under an action's name and found again by that name when it falls due. Leaving
// out a call here does not stop a command from putting work off; what is missing is the handler
// that should carry it out.
void addAllDeferredActions(DeferredActions& actions) {
    addForgingActions(actions);
    // This one and addTeamBattleActions have no declaration in this file; they come from the
    // headers included at the top.
    addPopulationActions(actions);
    addClubActions(actions);
    addClubMemberActions(actions);
    addTeamBattleActions(actions);
    addCountryActions(actions);
    addHunRaidActions(actions);
    addCountryKnockoutActions(actions);
    addCentralPlainsActions(actions);
    addFriendActions(actions);
    addMailActions(actions);
    addThroneContestActions(actions);
}

} // namespace kestrel::server
