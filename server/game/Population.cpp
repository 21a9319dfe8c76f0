/*
 * Creates the computer-run players from rows of the tables, lets them grow by the day and answers
 * on their behalf. populate makes a full Player and a Persona for each row and schedules the
 * growth action, which then schedules itself again at each run; addPopulationActions registers its
 * handler. The personas share one stored document with what Player lacks, including a ready
 * portrait. rivals and answerOf read that portrait without opening the players, so it has to be
 * renewed whenever a level changes.
 */
#include "server/game/Population.h"

#include "model/EquipRules.h"
#include "server/game/Equipment.h"
#include "server/game/Hero.h"
#include "server/game/Mercenaries.h"

#include <algorithm>
#include <cstdlib>

namespace kestrel::server {
namespace {

// Ties scheduleGrowth to the handler registered in addPopulationActions; both must use the same
// name.
constexpr auto growthAction = "population.grow";
constexpr int topMountStage = 10;
constexpr int levelsPerMountStage = 11;
constexpr int ridingLevel = 10;
constexpr int levelsPerStrengthening = 9;
constexpr int dungeonClearingLevel = 60;
// A computer player answers within a few minutes, nearly always yes to his peers and seldom to others.
constexpr int quickestAnswer = 60;
constexpr int slowestAnswer = 15 * 60;
constexpr double peersAcceptance = 0.9;
constexpr double strangersAcceptance = 0.2;
constexpr int peersLevelGap = 10;
constexpr int strangersLevelGap = 50;

// At this level a day grows half as much as at the first, at twice it a third, and so on.
constexpr double slowingLevels = 25;

// As a player at the pace of the maps has it, so that a computer player is a match for the bosses of his
// level. A mercenary's gear is two grades below the hero's, and never strengthened.
struct Gear {
    int quality = Quality::white;
    int strengthening = 0;
};

Gear heroGear(int level) {
    // Level 9 wears green strengthened once, level 27 purple strengthened three times.
    const int quality = level < 10 ? Quality::green : level < 25 ? Quality::blue : Quality::purple;
    return {quality, level / levelsPerStrengthening};
}

Gear mercenaryGear(int level) {
    // Two grades below a low-level hero's could fall under white, hence the floor.
    return {std::max(Quality::white, heroGear(level).quality - 2), 0};
}

// Gear of the wearer's job and level. What he wears of that kind already stays, so that a level gained
// never takes power away.
void dressWearer(Call& call, Whole wearer, int job, Gear gear) {
    // Taken once, before the loop erases and adds pieces.
    const auto worn = wornBy(call.player, wearer);
    for (const int slot : WearSlot::all) {
        const EquipRow& kind =
            equipTemplate(call.tables, job, typeOfSlot(slot), call.player.ulv, gear.quality);
        const auto before = worn.find(slot);
        // 0 stands for an empty slot, for which there is nothing to erase below.
        Whole eid = before == worn.end() ? 0 : before->second.eid;
        // Compares the template, not the piece: while a new level still leads to the same
        // template, the old piece stays on.
        if (eid == 0 || before->second.ceid != kind.eid) {
            // The replaced piece is removed altogether, or the bag would fill up with every change
            // of gear.
            call.player.equips.erase(eid);
            eid = putInBag(call, makeEquipment(call, kind.eid)).eid;
            wear(call, wearer, eid, kind.etype, euserOfSlot(slot));
        }
        // Done for kept pieces too, since strengthening rises with levels that bring no new
        // template.
        call.player.equips.at(eid).uplv = gear.strengthening;
    }
}

void earnTitles(Player& player) {
    if (player.ulv >= dungeonClearingLevel)
        player.titles.insert(Title::dungeonCleared);
    if (player.ulv >= ConfigData::getMaxLv())
        player.titles.insert(Title::lastMapWon);
    // The set is ordered, so the title with the highest number is worn: of 7 and 12, it is 12.
    player.nowchid = player.titles.empty() ? 0 : *player.titles.rbegin();
}

// Brings all that follows from the level up to it: skills, gear, mount, maps and titles.
void equipForLevel(Call& call, int mercenaryJob) {
    Player& player = call.player;
    // Levels are given here without earning experience, so it is brought into line from the
    // level's row.
    player.uexp = call.tables.cfg_userlv.at(player.ulv).allexp;
    unlockForLevel(call);
    dressWearer(call, theHero, player.ujob, heroGear(player.ulv));
    if (player.ulv >= ConfigData::cfg_playlv.partner) {
        player.partnerid = mercenaryId(mercenaryJob);
        dressWearer(call, player.partnerid, mercenaryJob, mercenaryGear(player.ulv));
    }
    // Level 1 has stage 1, level 25 stage 3, and from level 99 on it stays at 10.
    player.mountStage = std::min(topMountStage, 1 + player.ulv / levelsPerMountStage);
    player.riding = player.ulv >= ridingLevel;
    // The newest map and the one he idles on move together, and stop at the last map there is.
    player.umid = player.nowmid = std::min(player.ulv, call.tables.getMaxPveMapId());
    earnTitles(player);
}

// Levels 1 to the top, evenly apart, each a step either way.
int levelOfPlace(Visit& visit, int place, int places) {
    const int top = ConfigData::getMaxLv();
    // With a top level of 100 and five places, place 2 gives 1 + 99 * 2 / 4 = 50 before the random
    // step. The inner max keeps a single place from dividing by zero.
    const int even = 1 + (top - 1) * place / std::max(1, places - 1);
    return std::clamp(even + visit.random.between(-1, 1), 1, top);
}

void makeComputerPlayer(Visit& visit, const ComputerPlayerRow& row, int level, Persona& persona) {
    Call call(visit, row.id);
    Player& player = call.player;
    // The row's id serves as the uid, by which shownName and rivals find the row again.
    player.uid = row.id;
    player.uname = row.name;
    player.createdAt = visit.now;
    // Has to precede equipForLevel, which derives everything from it.
    player.ulv = level;
    createHero(call, visit.random.pick(JobId::all), row.sex);
    persona.mercenaryJob = visit.random.pick(JobId::all);
    equipForLevel(call, persona.mercenaryJob);
    const auto& signatures = visit.tables.cfg_npc_sig;
    // Keeps the id and not the text, so signatureOf gives the words that the tables hold at the
    // time. The table must have at least one row.
    persona.signature = signatures.begin()[visit.random.between(0, signatures.size() - 1)].id;
    persona.levelsPerDay = visit.random.real(0.2, 0.6);
    // Comes last, because the power in the portrait depends on the gear just put on.
    persona.portrait = portraitOf(visit.tables, player);
}

// The higher the level, the slower the next.
void grow(Visit& visit, Whole uid, Persona& persona, Whole days) {
    Call call(visit, uid);
    Player& player = call.player;
    // At level 25 with 0.4 levels a day, ten days add 10 * 0.4 * 25 / 50 = 2 levels. The level at
    // the start sets the pace for all the days of one call.
    persona.growth +=
        static_cast<double>(days) * persona.levelsPerDay * slowingLevels / (slowingLevels + player.ulv);
    const int before = player.ulv;
    while (persona.growth >= 1 && player.ulv < ConfigData::getMaxLv()) {
        // The fraction left after whole levels stays in the persona and counts towards the next
        // one.
        persona.growth -= 1;
        ++player.ulv;
    }
    // At the top nothing more can be gained, so the remainder is cleared instead of piling up.
    if (player.ulv == ConfigData::getMaxLv())
        persona.growth = 0;
    // Gear and portrait depend on the level, so a day that adds only a fraction leaves them alone.
    if (player.ulv != before) {
        equipForLevel(call, persona.mercenaryJob);
        persona.portrait = portraitOf(visit.tables, player);
    }
}

void scheduleGrowth(Visit& visit) {
    doLater(visit, visit.secondsToNextDay(), growthAction, 0);
}

void growPopulation(Visit& visit, Whole, const Json&) {
    auto& population = visit.store.open<Population>();
    // After three days without a run, one run makes up for all three; a second run on the same day
    // finds 0 and grows nobody.
    const Whole days = visit.day() - population.grownOnDay;
    if (days > 0) {
        for (auto& [uid, persona] : population.personas)
            grow(visit, uid, persona, days);
        population.grownOnDay = visit.day();
    }
    // Stands outside the condition, since without it the chain of daily runs would end on a day
    // with nothing to grow.
    scheduleGrowth(visit);
}

} // namespace

void describe(Archive& field, Persona& persona) {
    field("signature", persona.signature);
    field("club", persona.club);
    field("mercenaryJob", persona.mercenaryJob);
    field("levelsPerDay", persona.levelsPerDay);
    field("growth", persona.growth);
    field("portrait", persona.portrait);
}

void describe(Archive& field, Population& population) {
    field("personas", population.personas);
    field("grownOnDay", population.grownOnDay);
}

void populate(Visit& visit) {
    auto& population = visit.store.open<Population>();
    // Personas already stored mean that this was done before; a second pass would create the
    // players anew and start a second chain of growth.
    if (!population.personas.empty())
        return;
    const auto& rows = visit.tables.cfg_npc;
    std::vector<int> levels;
    for (int place = 0; place < rows.size(); ++place)
        levels.push_back(levelOfPlace(visit, place, rows.size()));
    // The names are dealt to the levels at random.
    visit.random.shuffle(levels);
    for (std::size_t place = 0; place < levels.size(); ++place) {
        const ComputerPlayerRow& row = rows.begin()[static_cast<std::ptrdiff_t>(place)];
        // The index operator adds an empty persona under the row's id, which the call fills in
        // place.
        makeComputerPlayer(visit, row, levels[place], population.personas[row.id]);
    }
    // Left at 0, the first run would count all days since day 0 as growth.
    population.grownOnDay = visit.day();
    scheduleGrowth(visit);
}

void addPopulationActions(DeferredActions& actions) {
    actions.add(growthAction, growPopulation);
}

void describe(Archive& field, Portrait& portrait) {
    field("uid", portrait.uid);
    field("uname", portrait.uname);
    field("ujob", portrait.ujob);
    field("sex", portrait.sex);
    field("ulv", portrait.ulv);
    field("zhanli", portrait.zhanli);
}

std::string shownName(const ConfigData& tables, const Player& player) {
    // When the row is gone from the tables, the name stored at his creation still serves.
    const ComputerPlayerRow* row = isComputerPlayer(player.uid) ? tables.cfg_npc.find(player.uid) : nullptr;
    return row ? row->name : player.uname;
}

Portrait portraitOf(const ConfigData& tables, const Player& player) {
    // The power is worked out anew from the player's record at each call, which the portrait kept
    // in a persona spares its readers.
    return {player.uid, shownName(tables, player), player.ujob, player.sex,
            player.ulv, heroPower(tables, player)};
}

std::vector<Portrait> rivals(Visit& visit) {
    std::vector<Portrait> portraits;
    for (const auto& [uid, persona] : visit.store.open<Population>().personas) {
        Portrait& portrait = portraits.emplace_back(persona.portrait);
        // The kept portrait has the name of the day it was made; the copy gets the present one
        // from the tables.
        if (const ComputerPlayerRow* row = visit.tables.cfg_npc.find(uid))
            portrait.uname = row->name;
    }
    // Strongest first; those of equal power keep the order of the personas, so the ranking does
    // not change from call to call.
    std::ranges::stable_sort(portraits, std::greater(), &Portrait::zhanli);
    return portraits;
}

namespace {

// What a real player wrote beside his name.
struct OwnSignature {
    static constexpr auto kind = "signature";
    std::string text;
};

void describe(Archive& field, OwnSignature& signature) {
    field("text", signature.text);
}

} // namespace

std::string signatureOf(Visit& visit, Whole uid) {
    const auto& personas = visit.store.open<Population>().personas;
    const auto persona = personas.find(uid);
    // Whoever has no persona is taken for a real player; if he has written nothing, the text is
    // empty.
    if (persona == personas.end())
        return visit.store.open<OwnSignature>(uid).text;
    const SignatureRow* row = visit.tables.cfg_npc_sig.find(persona->second.signature);
    return row ? row->sig : "";
}

void setSignature(Visit& visit, Whole uid, std::string signature) {
    visit.store.open<OwnSignature>(uid).text = std::move(signature);
}

Answer answerOf(Visit& visit, Whole computerUid, const Player& applicant) {
    // Drawn for a refusal as well. The delay is merely returned, and waiting that long is left to
    // the caller.
    const Whole afterSeconds = visit.random.between(quickestAnswer, slowestAnswer);
    const auto& personas = visit.store.open<Population>().personas;
    const auto persona = personas.find(computerUid);
    // A uid without a persona has no level to compare, and the answer is no.
    if (persona == personas.end())
        return {false, afterSeconds};
    const int gap = std::abs(persona->second.portrait.ulv - applicant.ulv);
    // Runs from 0 at a gap of 10 levels or less to 1 at 50 or more. A gap of 30 gives 0.5, and so
    // an acceptance of 0.9 - 0.7 * 0.5 = 0.55.
    const double towardsStrangers =
        std::clamp(static_cast<double>(gap - peersLevelGap) / (strangersLevelGap - peersLevelGap), 0.0, 1.0);
    const double acceptance = peersAcceptance + (strangersAcceptance - peersAcceptance) * towardsStrangers;
    return {visit.random.chance(acceptance), afterSeconds};
}

} // namespace kestrel::server
