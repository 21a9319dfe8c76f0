#include "tools/gallery/Gallery.h"

#include "model/Model.h"
#include "tools/gallery/SeasonedBag.h"
#include "ui/MessageManager.h"

namespace kestrel {

void Gallery::add(std::string name, Script script) {
    addFromLaunch(std::move(name), [script](Driver& player) {
        loginSeasoned(player);
        script(player);
    });
    entries_.back().onMainPage = std::move(script);
}

void loginSeasoned(Driver& player) {
    player.set("ulv", 32);
    player.set("ucoin", 1'284'500);
    player.set("ug", 2'360);
    player.set("vip", 3);
    player.set("umid", 24);
    packSeasonedBag(player, "Rowan");
    player.login("Rowan");
    player.game().messages.purgeMessages();
}

} // namespace kestrel
