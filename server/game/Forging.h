#pragma once

#include "server/frame/Call.h"

// What the smithy's commands share: the materials of forging and the pieces on offer.
namespace kestrel::server {

// The one forging material that this player can make from smelting points; computer players have one too.
int ownMaterial(Whole uid);
std::vector<Whole> computersWithMaterial(Visit& visit, int material);

// An orange piece and an artifact, new every day or when re-rolled.
struct ForgeOffers {
    static constexpr auto kind = "forgeOffers";
    std::vector<EquipRecord> pieces;
};

void describe(Archive& field, ForgeOffers& offers);

// Today's offers, made at the first asking.
std::vector<EquipRecord>& forgeOffers(Call& call);

// What another player traded to this one, for the exchange log.
struct ExchangeLog {
    static constexpr auto kind = "exchangeLog";
    struct Entry {
        Whole uid = 0;
        int changeid = 0; // the material received
    };
    std::vector<Entry> entries; // the newest last
};

void describe(Archive& field, ExchangeLog::Entry& entry);
void describe(Archive& field, ExchangeLog& log);

void logExchange(Call& call, Whole fromUid, int material);

} // namespace kestrel::server
