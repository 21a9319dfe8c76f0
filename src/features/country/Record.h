#pragma once

#include "contracts/country.h"
#include "core/Scheduler.h"
#include "engine/base/Lifetime.h"

namespace kestrel {

struct Game;

// The player's country, post and king, which every country view reads. Forgotten at logout, so that nothing
// of one character's country counts for the next.
class CountryRecord final : public CountryContract {
public:
    explicit CountryRecord(Game& game);

    void openCountryScreen() override;

    int cid = 0;   // the country's index, 1 to 8; 0 until a membership reply came
    int state = 0; // the player's CountryPost; 0 until then
    std::string kingName;

    void keep(const CountryMembership& membership);
    // For a view that mail opens before any membership reply came: asks the server once and keeps the reply.
    // `onNoCountry`, where given, is called for a player without a country, or when no reply can be read.
    void fillOnce(Callback onNoCountry);
    // The page of the country, after a membership changed, and the chat's report of it with that post.
    void entered(const CountryMembership& membership, int post);

private:
    Game& game_;
    Lifetime lifetime_;
};

void provideCountryRecord(Game& game);
CountryRecord& countryRecordOf(Game& game);

} // namespace kestrel
