// The replay player by itself, on an empty scene.
#include "tests/journeys/Journey.h"

#include "core/Config.h"
#include "engine/widgets/Label.h"
#include "features/battle/debug/FightingSimula.h"
#include "features/battle/replay/Effect.h"
#include "features/battle/replay/Fighting.h"
#include "features/battle/replay/ReplayContext.h"
#include "model/battle/RoleAnimationConfig.h"
#include "tests/tables/PackagedTables.h"
#include "tools/drive/SampleFights.h"
#include "ui/Game.h"

namespace kestrel {
namespace {

// The part of the screen the fight is laid out in: 640 wide, from y 252 up to y 880. The positions
// expected in PlacesEachSide depend on it.
constexpr Rect area{{0, 252}, {640, 628}};

// A hero of 500 HP and 100 MP against two monsters of 300 HP; each text is one unit's turn.
BattleReply duel(const std::vector<std::string>& turns) {
    // A turn is given as the inside of a JSON array, quotes included, so one turn can hold several
    // actions separated by commas.
    Json::Array entries;
    for (const std::string& turn : turns)
        entries.push_back(Json::parse(R"({"log":[)" + turn + "]}"));
    // Doubled braces are single ones to fmt. The log holds the two sides and then the turns; the
    // hero gets id 10 and the monsters 20 and 21, which are the ids the actions use.
    return {Value::parse(fmt::format(R"([1, {{"type":"pvb", "log":[1,
        [[{{"name":"Ash","job":1,"lv":9,"hp":500,"mp":100,"picindex":13001}}],
         [{{"name":"Wolf","lv":7,"hp":300,"picindex":10021}}, {{"name":"Rat","hp":300,"picindex":10003}}]], [{}]]}}])",
                                     Json(entries).dump()))};
}

// Holds one fight on a bare scene and records what its callbacks report. Time moves only when a
// test calls frame, tick or wait, so moments between two ticks can be examined exactly.
class Replay : public testing::Test {
protected:
    Replay() {
        game.cfg.loadCfgData(packagedTablesText("en"));
        game.stage.pushScene();
    }

    // Can be called repeatedly in one test. The list of finishes is emptied first, so it speaks
    // for the newest fight; the new Fighting is built before the assignment destroys the old one.
    void start(const BattleReply& reply) {
        finishes.clear();
        fight = std::make_unique<Fighting>(context, game.stage.scene());
        fight->start(
            area, reply,
            {.onFinish =
                 [this](const std::optional<ResultData>& result) { finishes.push_back(result.has_value()); },
             .onProgress = [this](int stage) { stagesBegun.push_back(stage); }});
    }

    // Plays the next tick and lands its hits.
    void tick() {
        // The first tick comes after a full second and later ones half a second after the previous
        // call, which itself ended half a second past its tick. Two calls thus play ticks at 1 and
        // 2 seconds and stop at 2.5.
        player.frame(std::exchange(untilTick, 0.5));
        player.frame(0.5);
    }

    // The id must be on the field and the fight must exist, since the result of the search is
    // dereferenced unchecked.
    BattleUnit& unit(int id) { return fight->field().find(id)->role.unit; }
    Node& layer(std::string_view name) { return fight->field().root().get(name); }

    // Errors are tolerated here so that tests can inspect player.errors() themselves, including
    // those a broken log is meant to raise.
    Driver player{{.toleratesErrors = true}};
    Game& game = player.game();
    ReplayContext context{game};
    // Declared after the driver and the context it is built from, so it is destroyed before them.
    std::unique_ptr<Fighting> fight;
    // For each call of on-finish, whether it had a result.
    std::vector<bool> finishes;
    // The numbers passed to on-progress; a fight of two stages adds 2 when its second stage
    // begins.
    std::vector<int> stagesBegun;
    // Seconds to the next tick. Whoever starts another fight in the same test has to set it back
    // to 1 before calling tick().
    double untilTick = 1;
};

// Draws a level 30 team of one to five heroes against one or two waves, each of heroes or of
// monsters, at levels 15 to 30. A seed stands for a fight only as long as the draws keep their
// order: the waves are drawn before the player's own team.
std::vector<server::FightOutcome> randomFight(const ConfigData& config, Random& random) {
    const auto team = [&](bool monsters, int level) {
        server::Team fighters(random.between(1, 5));
        for (server::Fighter& fighter : fighters)
            fighter = monsters ? SampleFights::monster(config, random, level)
                               : SampleFights::hero(config, random, level);
        return fighters;
    };
    std::vector<server::Team> waves(random.between(1, 2));
    for (server::Team& wave : waves)
        wave = team(random.chance(0.5), random.between(15, 30));
    return server::simulateStages(team(false, 30), waves, config, random, 4);
}

// Keeps the order of the list, since the result is compared element by element with the
// simulation's.
std::vector<server::Vitals> vitalsOf(const RoleList& units, Side side) {
    std::vector<server::Vitals> vitals;
    for (const BattleUnit& unit : units)
        if (unit.side == side)
            vitals.push_back({unit.currentHp, unit.currentMp});
    return vitals;
}

// A frame shares ownership of its texture, so holding one frame of each sheet keeps the sheets
// loaded from fight to fight. Effects of type COLOR are passed over.
std::vector<SpriteFrame> frameOfEverySheet(const BattleSheets& sheets) {
    std::vector<SpriteFrame> frames;
    for (const int picture : RoleAnimationConfig::allPictures())
        frames.push_back(
            sheets.unit("role_" + RoleAnimationConfig::getAniIndex(picture)).frames("idle").front());
    for (const EffectRow& effect : EffectConfig())
        if (effect.type != AniType::COLOR)
            frames.push_back(Effect::framesOf(sheets, effect).front());
    return frames;
}

class SeededFights : public Replay, public testing::WithParamInterface<int> {};

// The parameter is the speed; 0 skips part of the way through.
TEST_P(SeededFights, EndAsTheSimulationDid) {
    constexpr int fights = 1000;
    // A skipped fight still needs a valid time scale, which is why 0 is raised to 1 on the next
    // line.
    const bool skips = GetParam() == 0;
    game.stage.setTimeScale(std::max(GetParam(), 1));
    // Not read again: it lives to the end of the test so that a thousand fights need not load
    // their sheets anew.
    const std::vector<SpriteFrame> keptLoaded = frameOfEverySheet(context.sheets);
    for (int seed = 0; seed < fights; ++seed) {
        // One generator draws both the fight and the frame lengths, so a failing seed repeats the
        // whole run.
        Random random(seed);
        const auto stages = randomFight(game.cfg, random);
        start(SampleFights::reply(BattleType::PVE, stages));
        // When skipping, zero to twelve frames are played before finish(), so the skip can come
        // straight after the start. Otherwise the fight has to end by itself, and 1000 frames are
        // the bound that stops a hanging one.
        for (int frames = skips ? random.between(0, 12) : 1000; frames > 0 && finishes.empty(); --frames)
            player.frame(random.real(0.2, 1.2));
        if (skips)
            fight->finish();

        // Exactly one finish, with a result, even when the fight had already ended before finish()
        // was called.
        ASSERT_THAT(finishes, ElementsAre(true)) << "seed " << seed;
        for (std::size_t stage = 0; stage < stages.size(); ++stage) {
            // The replay changes the units of each stage in place, so after the end each list
            // holds the HP and MP with which its stage closed.
            const auto& [units, ticks] = fight->data().stages[stage];
            ASSERT_EQ(vitalsOf(units, SIDE_PLAYER), stages[stage].own) << "seed " << seed;
            ASSERT_EQ(vitalsOf(units, SIDE_ENEMY), stages[stage].enemies) << "seed " << seed;
            // The simulation counts one second more than there are ticks: a stage of 7 ticks lasts
            // 8 seconds.
            ASSERT_EQ(ticks.size() + 1, stages[stage].seconds) << "seed " << seed;
        }
    }
    EXPECT_THAT(player.errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Speed, SeededFights, testing::Values(0, 1, 2, 3));

// Guards the seeded fights above: if the simulation stopped producing some kind of action or hit,
// they would pass without having tested it.
TEST_F(Replay, TheSimulationUsesEveryKindOfAction) {
    std::set<std::size_t> kinds;
    std::set<DamageType> hits;
    for (int seed = 0; seed < 100; ++seed) {
        Random random(seed);
        const BattleReply reply = SampleFights::reply(BattleType::PVE, randomFight(game.cfg, random));
        const FightingData data = BattleProtocol::analyse(reply, game.cfg);
        for (const Tick& actions : data.stages[0].actionList) {
            for (const BattleAction& action : actions) {
                // The index is the action's alternative in the variant; the set is sorted, so all
                // four are expected as 0 to 3.
                kinds.insert(action.index());
                if (const auto* attack = std::get_if<Attack>(&action))
                    hits.insert(attack->hits.back().type);
            }
        }
    }
    using enum DamageType;
    EXPECT_THAT(kinds, ElementsAre(0, 1, 2, 3));
    // A superset, so further types of hit may appear without failing the test.
    EXPECT_THAT(hits, testing::IsSupersetOf(
                          {NORMAL, CRITICAL_HIT, MISS, HEAL_HP, HEAL_MP, LUCKY_HIT, LUCKY_AND_CRITICAL_HIT}));
}

TEST_F(Replay, PlaysOneTickASecondAndLandsAProjectileLater) {
    start(duel({R"("1,10,30101,20,1,150")", R"("1,20,1,10,1,7")", R"("1,10,11,20,1,999")"}));
    // Five seconds in one frame play the first turn only. The caster has paid its MP, but the
    // fireball is still in flight and the target keeps its 300 HP.
    player.frame(5);
    player.frame(0.35);
    EXPECT_TRUE(player.sees("Fireball"));
    EXPECT_EQ(std::pair(unit(10).currentMp, unit(20).currentHp),
              std::pair(100 - Whole{game.cfg.getSkillMpCost(30101)}, Whole{300}));
    // The hit lands 0.4 seconds after the cast, leaving 150 of 300 HP.
    player.frame(0.05);
    EXPECT_EQ(player.widget("state_20/hp_fill").worldBounds().size.width, 64);
    EXPECT_EQ(unit(10).currentHp, 500) << "a long frame is not caught up";

    // At double speed the frames count twice. The 0.4 seconds already played and 0.3 × 2 make the
    // second tick, 0.5 × 2 the third; 0.45 × 2 is just short of the end, and 0.05 × 2 completes
    // that last second.
    game.stage.setTimeScale(2);
    player.frame(0.3);
    player.frame(0.5);
    player.frame(0.45);
    EXPECT_THAT(finishes, IsEmpty());
    // The third turn strikes for 999 where 150 HP were left, so the target is dead and its bar is
    // gone.
    EXPECT_FALSE(player.isShown("state_20/hp_fill"));
    player.frame(0.05);
    EXPECT_THAT(finishes, ElementsAre(true));
    EXPECT_TRUE(fight->hasFinish());
    EXPECT_EQ(fight->getBossName(), "Wolf");
}

TEST_F(Replay, APoisonIsAppliedTicksAndGoes) {
    start(duel({R"("1,10,20401,20,1,10", "1001,20,4,1")", R"("2,20,4,10,5,120", "1001,20,4,0")"}));
    tick();
    EXPECT_THAT(player.text("state_20/buffs"), HasSubstr("[Poison 1]"));
    tick();
    EXPECT_TRUE(player.sees("[Poison]HP-120"));
    // 300 less the hit of 10 and the poison's 120.
    EXPECT_EQ(unit(20).currentHp, 170);
    EXPECT_FALSE(player.sees("[Poison 1]"));
}

TEST_F(Replay, FloatsTheRightTextsAndClearsThem) {
    // Each case is one logged action and the texts it must float, in their order. An empty list
    // means the action is played without any text, and the check after the loop adds that none of
    // them raised an error.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"1,10,11,20,1,385", {"-385"}},
        {"1,10,11,20,22,0", {}},
        {"1,10,11,20,2,0", {"Crit", "-0"}},
        {"1,10,11,20,23,200", {"Lucky Crit", "-200"}},
        {"1,10,11,20,3,9", {"MISS"}},
        {"1,10,20301,10,4,500", {"Field Dressing", "+500"}},
        {"1,10,11,10,6,5", {}},
        {"2,10,15,10,7,30", {"MP+30"}},
        {"2,10,1,20,6,0", {"Stun: turn skipped"}},
        {"2,10,777,20,6,0", {}},
        {"3,10,4", {"Resists Poison"}},
        {"3,10,3", {}},
        {"1001,10,777,2", {}},
    };
    for (const auto& [action, texts] : cases) {
        start(duel({Json(action).dump()}));
        // Each case starts a new fight, whose first tick is again a full second away.
        untilTick = 1;
        tick();
        std::vector<std::string> shown;
        for (const NodePtr& text : layer("layerTips").children())
            shown.push_back(text->shownText());
        EXPECT_EQ(shown, texts) << action;
        // Two seconds are enough for texts and effects to remove themselves; what stayed would
        // pile up over a long fight.
        player.wait(2);
        EXPECT_EQ(layer("layerTips").children().size() + layer("layerEffect").children().size(), 0) << action;
    }
    EXPECT_THAT(player.errors(), IsEmpty());
}

TEST_F(Replay, ASecondStageCarriesHpOverEvenAfterLongFrames) {
    start(FightingSimula::multiStageReply(game.cfg));
    // Frames of three seconds are longer than a tick, so the change of stage is reached under the
    // coarsest timing.
    while (stagesBegun.empty())
        player.frame(3);
    EXPECT_THAT(stagesBegun, ElementsAre(2));
    // Right after the change, the second stage must hold the vitals with which the first one
    // closed.
    EXPECT_EQ(vitalsOf(fight->data().stages[0].roleList, SIDE_PLAYER),
              vitalsOf(fight->data().stages[1].roleList, SIDE_PLAYER));
    EXPECT_THAT(player.text("state_10"), HasSubstr("680"));
    EXPECT_TRUE(player.sees("Lv.40 Brown Bear"));
    EXPECT_FALSE(player.sees("Viper"));
}

TEST_F(Replay, ABrokenLogEndsInTheAlertAndNoResult) {
    game.config.isTest = false;
    // The first two actions name units that are not on the field, 24 and 13, and the third has an
    // unknown type. Each must be reported with its own message.
    const std::pair<const char*, const char*> cases[] = {{"1,10,11,24,1,5", "defender == nil"},
                                                         {"2,20,4,13,5,1", "dobuff, attacker == nil"},
                                                         {"9,1", "undefined actionType: 9"}};
    for (const auto& [action, message] : cases) {
        // The second turn is valid, and would take 5 HP from unit 20 if the replay went on after
        // the error.
        start(duel({Json(action).dump(), R"("1,10,11,20,1,5")"}));
        player.wait(4);
        EXPECT_TRUE(player.sees(_TEXT("很抱歉，战斗错误")));
        EXPECT_THAT(player.errors().back(), HasSubstr(message));
        EXPECT_EQ(unit(20).currentHp, 300);
        // Skipping does not get past the alert: on-finish is called, without a result, only when
        // the alert is closed.
        fight->finish();
        EXPECT_THAT(finishes, IsEmpty());
        player.tap("btn_close");
        EXPECT_THAT(finishes, ElementsAre(false));
    }
}

TEST_F(Replay, LeavesNothingBehindWhenDestroyedInMidFlight) {
    start(duel({R"("1,10,30101,20,1,150")"}));
    player.frame(1);
    // A weak pointer watches the texture without keeping it loaded, so it expires once the fight
    // lets go of its frames.
    const std::weak_ptr sheet = fight->field().find(20)->role.ui_role.frame().texture;
    fight.reset();
    // Long enough for anything still scheduled to run; it must neither touch the destroyed fight
    // nor report a finish.
    player.wait(40);
    EXPECT_THAT(game.stage.scene().children(), IsEmpty());
    EXPECT_THAT(finishes, IsEmpty());
    EXPECT_TRUE(sheet.expired());
}

TEST(BattleField, PlacesEachSide) {
    // Side, position, number of units on that side, expected point and body scale. A scale of 0
    // stands for a place that sets none, as value_or(0) below turns it into 0.
    const std::tuple<Side, int, int, Point, float> cases[] = {
        {SIDE_PLAYER, 0, 2, {142.4, 453.2}, 0.9F}, {SIDE_PLAYER, 1, 2, {102.4, 285.73}, 1},
        {SIDE_ENEMY, 0, 3, {457.6, 481.11}, 0.8F}, {SIDE_ENEMY, 1, 4, {544, 306.67}, 0},
        {SIDE_PLAYER, 1, 5, {96, 516}, 0},         {SIDE_PLAYER, 3, 5, {224, 620.67}, 0},
    };
    for (const auto& [side, position, count, point, scale] : cases) {
        const BattleField::Place place = BattleField::placeOf(side, position, count, area);
        EXPECT_NEAR(place.position.x, point.x, 0.01);
        EXPECT_NEAR(place.position.y, point.y, 0.01);
        EXPECT_FLOAT_EQ(place.bodyScale.value_or(0), scale);
    }
    // A place far beyond the usual team of five must still fall inside the area.
    EXPECT_TRUE(area.contains(BattleField::placeOf(SIDE_ENEMY, 9, 10, area).position));
}

TEST_F(Replay, InARowOfThreeNoBarCoversABodyAndNoNumberComesToRestOnABar) {
    Random random(5);
    // Three copies of one monster, so the bodies in the row are equally tall.
    const server::Team pack(3, SampleFights::monster(game.cfg, random, 25));
    const server::Team own{SampleFights::hero(game.cfg, random, 25)};
    start(SampleFights::reply(BattleType::PVE, server::simulateStages(own, {pack}, game.cfg, random)));
    const auto actor = [&](int id) -> BattleField::Actor& { return *fight->field().find(id); };
    EXPECT_EQ(actor(22).role.getPosition(), BattleField::placeOf(SIDE_ENEMY, 2, 3, area).position);
    // y grows upwards, so a bar whose top is no higher than the position of the unit before it
    // cannot reach up into that unit's body. One point of tolerance is allowed.
    for (const int id : {21, 22})
        EXPECT_LE(actor(id).state.bounds().top(), actor(id - 1).role.getPosition().y + 1);

    // All four numbers are shown at the same moment, and with five digits they are wide.
    for (const int id : {10, 20, 21, 22})
        actor(id).tips.showDamageTips(12345, DamageType::NORMAL);
    player.wait(0.9);
    for (const NodePtr& number : layer("layerTips").children())
        for (const int id : {10, 20, 21, 22})
            EXPECT_TRUE(number->worldBounds().grown(-1).intersection(actor(id).state.bounds()).empty()) << id;
}

TEST_F(Replay, FiveRidersASideStandInTwoRowsWithShadowsAndBarsInView) {
    Random random(1);
    const server::Team own = SampleFights::riders(game.cfg, random);
    start(SampleFights::reply(
        BattleType::PVP,
        server::simulateStages(own, {SampleFights::riders(game.cfg, random)}, game.cfg, random)));
    // Paints the stage and looks for a black quad that covers the point 20 above the given
    // position: the shadow as it is really drawn, not a flag on the unit.
    const auto shaded = [&](Point point) {
        DrawList list;
        game.stage.paint(list);
        return std::ranges::any_of(list.quads, [&](const Quad& quad) {
            return quad.tint == Rgb{0, 0, 0} &&
                   quad.transform.bounds({{}, {1, 1}}).contains(point + Point{0, 20});
        });
    };

    std::set<float> rows;
    std::vector<Rect> plates;
    for (const BattleUnit& rider : fight->data().stages[0].roleList) {
        const BattleField::Actor& actor = *fight->field().find(rider.id);
        rows.insert(actor.role.getPosition().x);
        EXPECT_GT(actor.role.getHorseHeight(), 0);
        EXPECT_TRUE(shaded(actor.role.getPosition()));
        // Slightly shrunk, so that plates standing edge to edge do not count as overlapping.
        const Rect plate = actor.state.bounds().grown(-0.1F);
        EXPECT_LE(plate.top(), area.top());
        // Each plate is compared with those collected before it, so each pair is tested once; the
        // first meets an empty list and passes.
        EXPECT_THAT(plates, testing::Each(testing::Truly(
                                [&](const Rect& other) { return other.intersection(plate).empty(); })));
        plates.push_back(plate);
    }
    // Two rows on each side, each at its own x, make four distinct values.
    EXPECT_THAT(rows, SizeIs(4));

    // Hiding a unit has to take its shadow and its bar with it, not the body alone.
    fight->hideAllAliveEnemy();
    EXPECT_FALSE(shaded(fight->field().find(21)->role.getPosition()));
    EXPECT_FALSE(player.isShown("state_21"));
}

TEST_F(Replay, TextsOfOneMomentStandApartInsideTheField) {
    Random random(1);
    const server::Team own = SampleFights::riders(game.cfg, random);
    start(SampleFights::reply(
        BattleType::PVP,
        server::simulateStages(own, {SampleFights::riders(game.cfg, random)}, game.cfg, random)));
    // A caster at the top of its row, and two targets below it, each struck hard as its poison ticks.
    constexpr int bossSkill = 40101;
    // Without the skill in the table the caster's text could not be relied on, and the count of
    // seven below would mislead.
    ASSERT_TRUE(game.cfg.cfg_skill.contains(bossSkill));
    fight->field().find(20)->tips.showSkillTips(bossSkill);
    for (const int id : {21, 22}) {
        const BattleTips& tips = fight->field().find(id)->tips;
        tips.showDamageTips(385, DamageType::CRITICAL_HIT);
        tips.showHpTips(-120, "[Poison]");
    }
    player.wait(0.9);

    std::vector<Rect> texts;
    for (const NodePtr& text : layer("layerTips").children()) {
        const Rect box = text->worldBounds().grown(-1);
        // A box equals its intersection with the area only if it lies wholly inside it.
        EXPECT_EQ(box.intersection(area), box);
        EXPECT_THAT(texts, testing::Each(testing::Truly(
                               [&](const Rect& other) { return other.intersection(box).empty(); })));
        texts.push_back(box);
    }
    // One skill name, and three texts for each of the two targets: the critical mark, the damage
    // and the poison: 1 + 2 × 3 = 7.
    EXPECT_THAT(texts, SizeIs(7));
}

TEST_F(Replay, EveryUnitAndEffectHasItsFramesInBothForms) {
    for (const bool encrypted : {true, false}) {
        game.config.doEncrypt = encrypted;
        // Runs one picture, on one horse or on foot, through its four animations, so each of them
        // has to find its frames.
        const auto pose = [&](int picture, int horse) {
            BattleUnit values{{.name = {}, .picIndex = picture, .horse = horse}};
            Role role(context, values);
            role.showIdleAnimation();
            role.showAttackAnimation();
            role.showUnderAttackAnimation();
            role.showDeadAnimation();
        };
        // Only hero pictures are tried with mounts, from 0 for none up to mountCount; the others
        // are tried on foot alone.
        for (const int picture : RoleAnimationConfig::allPictures())
            for (int horse = 0;
                 horse <=
                 (RoleAnimationConfig::isHeroAniIndex(picture) ? RoleAnimationConfig::mountCount : 0);
                 ++horse)
                pose(picture, horse);
        for (const SkillRow& skill : game.cfg.cfg_skill)
            Effect::ofSkill(game.cfg, skill.sid);

        // A fight without turns serves only to supply two units between which each effect can be
        // shown.
        start(duel({}));
        for (const EffectRow& effect : EffectConfig())
            fight->field().showSkillEffect(*fight->field().find(10), effect, *fight->field().find(20));
        // The fight goes first, as it holds frames of the sheets; the purge can then drop them,
        // and the second pass loads the other form instead of finding the first in memory.
        fight.reset();
        player.engine().assets.purge();
    }
}

TEST_F(Replay, ThePrizePanelShowsOnlyTheLatestPrize) {
    // Builds by hand the five slots that showPrize fills, under the names by which it finds them.
    Node& panel = game.stage.scene().add<Node>().setName("panel");
    for (int slot = 1; slot <= 5; ++slot) {
        Node& frame = panel.add<Image>().setName(fmt::format("Image_prize{}", slot));
        frame.add<Image>().setName(fmt::format("Image_prize{}_item", slot));
        frame.add<Label>().setName(fmt::format("Label_prize{}", slot));
        frame.add<Label>().setName(fmt::format("Label_prizeLv{}", slot));
    }
    BattlePrize prize = BattleProtocol::getBattlePrize(FightingSimula::singleStageReply(game.cfg));
    // An id that no table knows must fall back to the unknown picture, and honour must not appear
    // among the items.
    prize.items = {{9999, 2}, {ItemId::honour, 77}};
    BattleField::showPrize(game.cfg, prize, panel);
    EXPECT_THAT(player.text("Image_prize3"), HasSubstr("[Lv.30]"));
    EXPECT_EQ(panel.get<Image>("Image_prize3").picture(), "res/ui/images/img_38.png");
    EXPECT_THAT(player.text("Image_prize4"), HasSubstr("75"));
    EXPECT_THAT(panel.get<Image>("Image_prize5_item").picture(), HasSubstr("unknown"));
    EXPECT_FALSE(player.sees("×77"));

    // The second prize is smaller, so whatever it does not overwrite would show as a leftover: the
    // frame, the level label and the fourth slot all have to be reset.
    prize = {.exp = 2, .coin = 1, .equip = {{EquipDrop::Kind::kept}}};
    BattleField::showPrize(game.cfg, prize, panel);
    EXPECT_THAT(panel.get<Image>("Image_prize3_item").picture(), HasSubstr("unknown"));
    EXPECT_EQ(panel.get<Image>("Image_prize3").picture(), "res/ui/images/img_36.png");
    EXPECT_FALSE(player.isShown("Label_prizeLv3"));
    EXPECT_FALSE(player.isShown("Image_prize4"));
}

TEST_F(Replay, DebugSwitchesRepeatAFightWithoutHarm) {
    BattleDebug& debug = context.debug;
    debug.enableForeverFighting = debug.enableNoHurt = debug.enableHeroDebug = debug.enableHoreseDebug = true;
    start(duel({R"("1,10,10101,20,1,150")"}));
    // Thirty seconds are far more than the single turn needs, so an empty list of finishes shows
    // that the fight is repeating.
    player.wait(30);
    EXPECT_THAT(finishes, IsEmpty());
    // The logged hit of 150 is played again and again, yet takes nothing.
    EXPECT_EQ(unit(20).currentHp, 300);
    EXPECT_GT(unit(10).currentMp, 50);
    EXPECT_TRUE(unit(10).isRiding());
    EXPECT_TRUE(player.sees("[1]Warrior/"));
}

} // namespace
} // namespace kestrel
