#pragma once

#include "core/Numbers.h"
#include "model/Props.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The countries' knockout and the Central Plains war: what their dialogs show, and the cheering that both
// share, whose prices the client shows and the practice server charges.
namespace kestrel {

// The first cheers of an event are free; each later one costs gold by the hero's level.
inline constexpr int freeCheers = 10;

constexpr bool cheerIsFree(int cheersUsed) {
    return cheersUsed < freeCheers;
}

constexpr Whole cheerPrice(int level) {
    return Whole{level} * 100;
}

inline constexpr int cheerBonusCount = 8;

// The base attributes that each bonus raises, in the order of the bonus labels.
inline constexpr std::array<std::array<int, 2>, cheerBonusCount> cheeredAttributes{{
    {Props::MAX_HP, Props::MAX_HP},
    {Props::MAX_MP, Props::MAX_MP},
    {Props::MIN_PHYSIC_DMG, Props::MAX_PHYSIC_DMG},
    {Props::MIN_MAGIC_DMG, Props::MAX_MAGIC_DMG},
    {Props::PHYSIC_DEF, Props::PHYSIC_DEF},
    {Props::MAGIC_DEF, Props::MAGIC_DEF},
    {Props::DODGE_LEVEL, Props::DODGE_LEVEL},
    {Props::CC_LEVEL, Props::CC_LEVEL},
}};

// The eight bonuses in percent, as the wire writes them: numbers joined by commas. A missing or
// non-numeric number is 0, and numbers beyond the eighth are not read.
struct CheerBonusList {
    std::array<double, cheerBonusCount> percent{};

    static CheerBonusList parse(std::string_view text);
    std::string text() const;
};

// "+3%", "+2.5%".
std::string bonusText(double percent);

// Of "wvwStartTime".
struct KnockoutSignUp {
    Whole secondsToStart = 0;
    int cheersUsed = 0;
    bool signedUp = false;
    CheerBonusList bonuses;
};

// One country in the knockout's bracket.
struct KnockoutEntry {
    Whole cid = 0;
    int team = 0;        // 1 to 8: pairs 1-2, 3-4, ...; halves 1-4 and 5-8
    int turn = 0;        // the round reached; 4 the champion
    bool isover = false; // lost its match of round `turn`
};

inline constexpr int knockoutChampion = 4;

// Of "getYvyinfo".
struct CentralPlainsInfo {
    enum class Stage { signUp = 1, fighting = 2, ended = 3 };
    Stage stage = Stage::ended;
    Whole mainCid = 0; // 0: no war this week
    // The sign-up.
    Whole secondsToStart = 0;
    bool signedUp = false;
    CheerBonusList bonuses;
    int cheersUsed = 0;
    // The sign-up and the end: the coins of a war won wait to be claimed.
    bool rewardWaits = false;
    // The end.
    bool mainLost = false;
    bool allianceLost = false;
};

} // namespace kestrel
