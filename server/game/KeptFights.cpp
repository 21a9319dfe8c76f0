/*
 * Names the battle record as a kept fight's one stored field.
 */
#include "server/game/KeptFights.h"

namespace kestrel::server {

void describe(Archive& field, KeptFight& fight) {
    field("record", fight.record);
}

} // namespace kestrel::server
