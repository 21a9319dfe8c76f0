/*
 * Gathers the functions that fill the gallery behind a single call, addAllEntries. The exhibition
 * calls it once on an empty Gallery and then walks the entries by index. That index decides which
 * shard photographs an entry, so a new entry can move others to a different shard.
 */
#pragma once

#include "tools/gallery/Gallery.h"

namespace kestrel {

// One for each file in entries/.
void addShellEntries(Gallery& gallery);
void addLoginEntries(Gallery& gallery);
void addShopEntries(Gallery& gallery);
void addEquipmentEntries(Gallery& gallery);
void addChatEntries(Gallery& gallery);
void addToolkitEntries(Gallery& gallery);
void addToolkitWordEntries(Gallery& gallery);
void addBagEntries(Gallery& gallery);
void addPveEntries(Gallery& gallery);
void addForgeEntries(Gallery& gallery);
void addGuideEntries(Gallery& gallery);
void addIdleEntries(Gallery& gallery);
void addFightEntries(Gallery& gallery);
void addArenaEntries(Gallery& gallery);
void addSocialEntries(Gallery& gallery);
void addScoreArenaEntries(Gallery& gallery);
void addEventsEntries(Gallery& gallery);
void addEventDrawEntries(Gallery& gallery);
void addMercenaryEntries(Gallery& gallery);
void addClubEntries(Gallery& gallery);
void addClubLifeEntries(Gallery& gallery);
void addClubContestEntries(Gallery& gallery);
void addCountryEntries(Gallery& gallery);
void addCountryHunEntries(Gallery& gallery);
void addThroneEntries(Gallery& gallery);
void addTheftEntries(Gallery& gallery);
void addCountryWarEntries(Gallery& gallery);
void addArtifactEntries(Gallery& gallery);
void addSuitEntries(Gallery& gallery);
void addFriendsEntries(Gallery& gallery);
void addMedalEntries(Gallery& gallery);
void addProfileEntries(Gallery& gallery);
void addMercenaryContestEntries(Gallery& gallery);
void addDarkTowerEntries(Gallery& gallery);
void addMercenaryGrowthEntries(Gallery& gallery);
void addRechargeEventEntries(Gallery& gallery);
void addDormantDialogEntries(Gallery& gallery);
void addGrowthEntries(Gallery& gallery);
void addRankingEventEntries(Gallery& gallery);
void addProgressEventEntries(Gallery& gallery);

// Calls each function declared above once. A new one needs a call here as well as its declaration:
// without it, its entries are never photographed, and asking for them by name is reported as a
// fault. Entry names must be unique across all the functions, because each picture is saved under
// its entry's name and a second one would overwrite the first.
inline void addAllEntries(Gallery& gallery) {
    addShellEntries(gallery);
    addLoginEntries(gallery);
    addEquipmentEntries(gallery);
    addChatEntries(gallery);
    addToolkitEntries(gallery);
    addToolkitWordEntries(gallery);
    addBagEntries(gallery);
    addForgeEntries(gallery);
    addGuideEntries(gallery);
    addIdleEntries(gallery);
    // The PvE and shop entries are added later than their declarations suggest; the order of these
    // calls counts, not the order above.
    addPveEntries(gallery);
    addShopEntries(gallery);
    addFightEntries(gallery);
    addArenaEntries(gallery);
    addSocialEntries(gallery);
    addScoreArenaEntries(gallery);
    addEventsEntries(gallery);
    addEventDrawEntries(gallery);
    addMercenaryEntries(gallery);
    addClubEntries(gallery);
    addClubLifeEntries(gallery);
    addClubContestEntries(gallery);
    addCountryEntries(gallery);
    addCountryHunEntries(gallery);
    addThroneEntries(gallery);
    addTheftEntries(gallery);
    addCountryWarEntries(gallery);
    addArtifactEntries(gallery);
    addSuitEntries(gallery);
    addFriendsEntries(gallery);
    addMedalEntries(gallery);
    addProfileEntries(gallery);
    addMercenaryContestEntries(gallery);
    addDarkTowerEntries(gallery);
    addMercenaryGrowthEntries(gallery);
    addRechargeEventEntries(gallery);
    addDormantDialogEntries(gallery);
    addGrowthEntries(gallery);
    addRankingEventEntries(gallery);
    addProgressEventEntries(gallery);
}

} // namespace kestrel
