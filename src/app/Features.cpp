/*
 * Installs the features one after another on a Game for which App has already provided the
 * platform contract.
 */
#include "app/Features.h"

#include "features/arena/Arena.h"
#include "features/bag/Bag.h"
#include "features/battle/Battle.h"
#include "features/chat/Chat.h"
#include "features/club/Club.h"
#include "features/country/Country.h"
#include "features/darktower/DarkTower.h"
#include "features/equipment/Equipment.h"
#include "features/events/Events.h"
#include "features/forge/Forge.h"
#include "features/growth/Growth.h"
#include "features/guide/Guide.h"
#include "features/login/Login.h"
#include "features/medals/Medals.h"
#include "features/mercenary/Mercenary.h"
#include "features/mining/Mining.h"
#include "features/mount/Mount.h"
#include "features/pve/Pve.h"
#include "features/shell/Shell.h"
#include "features/shop/Shop.h"
#include "features/skills/Skills.h"
#include "features/social/Social.h"
#include "features/trials/Trials.h"
#include "features/war/War.h"

namespace kestrel {

// Contracts destroys its services in the reverse order of their providing, so the order here also
// shapes the teardown: what an earlier feature provides outlives what a later one adds. Moving a
// line changes both when a contract can first be found and when it goes. A get() made before the
// provider has run throws.
void installFeatures(Game& game) {
    installShell(game);
    installChat(game);
    installLogin(game);
    installBattle(game);
    installPve(game);
    installArena(game);
    installDarkTower(game);
    installMining(game);
    installCountry(game);
    installBag(game);
    installForge(game);
    installGuide(game);
    installShop(game);
    installEvents(game);
    installEquipment(game);
    installMount(game);
    installSkills(game);
    installMercenary(game);
    installMedals(game);
    installTrials(game);
    installWar(game);
    installSocial(game);
    installClub(game);
    installGrowth(game);
}

} // namespace kestrel
