// The honour exchange's offer and its refresh; its goods are bought with "buyHonorShop" by their id.
#include "server/game/Honour.h"

namespace kestrel::server {

void addHonourCommands(Commands& commands) {
    commands.add("getHonorShop", honourOffer);
    commands.add("resetHonorShop", refreshHonourOffer);
}

} // namespace kestrel::server
