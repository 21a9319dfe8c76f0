// Claiming a growth task's reward, or the bonus for the tasks done.
#include "server/game/GrowthTasks.h"

namespace kestrel::server {
namespace {

Json getGiftNew(Call& call, int gid) {
    const Json::Array granted = claimGrowthTask(call, gid);
    return done(granted, giftInfoPayload(call));
}

} // namespace

void addGrowthTaskCommands(Commands& commands) {
    commands.add("getGiftNew", getGiftNew);
}

} // namespace kestrel::server
