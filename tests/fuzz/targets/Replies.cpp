// What the game server sends: replies, battle logs and attribute texts, read and then put to use.
#include "model/Descriptions.h"
#include "model/EquipRules.h"
#include "model/Gifts.h"
#include "model/MailRecord.h"
#include "model/Model.h"
#include "model/ShopGoods.h"
#include "model/UserProps.h"
#include "model/battle/BattleProtocol.h"
#include "model/battle/CreditPrize.h"
#include "model/battle/OfflineReport.h"
#include "tests/fuzz/targets/Player.h"

namespace kestrel::fuzz {
namespace {

// This is passed to fmt::format as an argument and not as the format, so its braces stay single
// while those of the seeds around it are doubled. Some numbers are quoted and some bare, so that
// both spellings are read.
constexpr std::string_view piece =
    R"({"eid":"7","ceid":11012,"etype":1,"ejob":1,"euser":1,"euser2":0,"star":2,
    "lv":5,"uplv":3,"p1":10,"p2":11,"p1value":"15","p2value":21,"pstr":"26|40,8|3","advp":13014,"advlv":1,
    "advexp":5,"ismain":0,"sock":2,"gemstr":"101,0","score":90})";

// Checks a value before its elements and goes as deep as the payload nests.
void walk(const Value& value) {
    require("a value reads the same in every way", [&] {
        // The number has to be finite whatever the value holds, and the list has to be as long as
        // size() says. A numeric value has some text, and one that is not numeric reads as the
        // whole number 0.
        return std::isfinite(value.number()) && std::ssize(value.list()) == value.size() &&
               (value.isNumeric() ? !value.text().empty() : value.whole() == 0);
    });
    for (const Value& element : value.list())
        walk(element);
}

// The calls outside attempt have to cope with any piece that got into the bag, since an exception
// from them ends the whole reading. The two that look names and texts up in the tables may refuse.
void describe(const EquipRecord& owned) {
    getRealPvalue(owned.p1value, owned.uplv);
    getEquipUpInfo(owned.uplv, owned.lv, owned.etype);
    isWearableAt(owned, level);
    owned.socketedGems();
    owned.artifactProps();
    attempt([&] { getEquipName(tables(), owned); });
    attempt([&] { itemPropTableToText3(tables(), owned.ptable); });
}

// Every reply is taken as the answer to every command.
void readReply(std::string_view input) {
    const Value reply = Value::parse(input);
    walk(reply);
    // This compares the number of top-level elements and not the values inside them.
    require("what was read can be written and read again",
            [&] { return Value::parse(reply.dump()).size() == reply.size(); });

    // The constructor has already applied a level 30 user, so the steps below have a player to
    // work on even when the reply describes none.
    Player player;
    // Without "ulv" the second element is not taken as the user's own record, and the player keeps
    // the one from the constructor.
    if (reply[2]["ulv"].present())
        attempt([&] { player.user.applyUinfo(reply[2]); });
    // Each step has its own attempt, so a reply that one of them refuses still reaches the others.
    // They share one player: what is filed in the bag here is there for the sale, the hero's steps
    // and the loop over the equipment below.
    attempt([&] { player.partners.applyList(reply); });
    attempt([&] { player.inventory.fileBag(reply); });
    attempt([&] { player.inventory.addItemArr(reply[3]); });
    attempt([&] { player.inventory.doDoSellMulti(reply, 0); });
    attempt([&] { player.hero.applyGetEquip(reply); });
    attempt([&] { player.hero.applyGetHorse(reply); });
    attempt([&] { player.hero.applyGetSkill(reply); });
    attempt([&] { player.hero.applyGetZhanli(reply); });
    attempt([&] { player.hero.getPanelPropsOfUser(); });
    attempt([&] { player.hero.notePower(); });
    attempt([&] { player.user.expPercent(); });
    // The second element once more, now as the code of goods in a shop: 2000011012 in the seed [1,
    // "2000011012", "3", 4].
    attempt([&] { ShopGoods::decode(reply[2].whole()).price(tables(), PriceRules::old, level); });
    for (const auto& [eid, owned] : player.user.userEquips)
        describe(owned);

    // Outside attempt, so an exception from the report ends the reading. It comes last so that
    // nothing else is skipped by that.
    const OfflineReport report = OfflineReport::from(reply[2]);
    report.lost();
    report.dropped();
}

void readBattleLog(std::string_view input) {
    FightingData battle = BattleProtocol::analyse({Value::parse(input)}, tables());
    // The stages are taken by mutable reference because settle works on the stage itself. It runs
    // inside the check, so the action list is looked at after settling; a list with no entries
    // passes.
    for (BattleStage& stage : battle.stages)
        require("a battle that was read can be played", [&] {
            BattleProtocol::settle(stage, 0, tables());
            return std::ranges::none_of(stage.actionList, &ActionList::value_type::empty);
        });
    Player player;
    // The prize is credited to a fresh player once the stages have been played, so a battle that
    // fails the check never gets here.
    creditPrize(player.inventory, battle.resultData.prize);
}

void readPropString(std::string_view input) {
    const PropTable props = parseProps(input);
    // A repeated id may end with a different value in each reading, but the count has to agree. In
    // the third seed 26 stands twice, so its ten pairs name nine ids.
    require("both readings hold the same ids",
            [&] { return parsePropsKeepingLast(input).size() == props.size(); });
    attempt([&] { itemPropTableToText3(tables(), props); });
    // The mount's properties are worked out from the raw text together with its parsed form, and
    // the panel then takes both tables.
    const PropTable mount = UserProps::HorseProps(tables(), input, props, {});
    const PropTable panel = UserProps::getPanelProps(tables(), level, {props, mount});
    // Each base id is described whether or not the input named it, so a text has to come out for
    // ids that the panel may lack.
    for (const int id : UserProps::getBasePropsIds())
        createPropDescText(tables(), id, panel);
}

// The mailbox as listed, then a reward as claimed: diamonds, gold, stones and the items at 6.
void readMail(std::string_view input) {
    const Value reply = Value::parse(input);
    // The check goes one way: listed items imply attachments, while a mail without items passes
    // whatever hasAttachments says.
    for (const MailRecord& mail : reply[2].listOf(MailRecord::from))
        require("a mail that lists items brings something",
                [&] { return mail.items.empty() || mail.hasAttachments(); });

    // The same reply is now read as a claim, on a new player, so an input shaped as a mailbox goes
    // through this half as well.
    Player player;
    player.inventory.addUserUg(reply[2].whole());
    player.inventory.addUserCoin(reply[3].whole());
    player.inventory.addUserJinghua(reply[4].whole());
    for (const RewardEntry& reward : reply[6].listOf(RewardEntry::from))
        creditWhole(player, reward);
}

void readGifts(std::string_view input) {
    const std::vector<GiftRecord> records = GiftRecord::listOf(Value::parse(input));
    // Both notes have to come before the loop, because each record's marker is then looked up
    // among those they collected. A record without a marker passes.
    EventMarkers markers;
    markers.noteEvents(records, level);
    markers.noteGrowthTasks(records);
    for (const GiftRecord& record : records) {
        record.taskKind();
        require("an open event or banner is marked", [&] {
            const std::optional<int> marker = record.marker();
            return !marker || markers.has(*marker);
        });
        for (const RewardEntry& reward : record.gift)
            if (reward.equip)
                attempt([&] { getEquipName(tables(), *reward.equip); });
    }
}

} // namespace

// The first seed is a refusal, led by 0, and the others are led by 1. Each has the shape that some
// step of readReply expects, such as a bag, a partner list, a mount or an offline report, with
// numbers written in several ways: "12", 300 and 1e3.
Target replyTarget() {
    return {
        {R"([0, "Not enough gold"])", R"([1, "2000011012", "3", 4])", R"([1, "10|120,11|240", {}])",
         R"([1, {"uid":"4","uname":"Ash","ulv":"12","uexp":300,"ucoin":1e3,"ug":5,"ujob":2,"bag":40,
                     "vip":1,"umid":3,"zhanli":900}])",
         fmt::format(R"([1, [{0}], [{{"itemid":8,"count":"3"}}, {{"itemid":1,"count":50}}],
                    [{{"pid":1,"cpid":101,"plv":1,"exp":4,"partnerid":11,"pettype":1,"blv":1,"bvalue":2}}]])",
                     piece),
         R"([1, [{"partnerid":11,"mainp":1,"name":"Bo","zhanli":50,"skill":"101,201"}], 11])",
         R"([1, [{"skillid":11,"nowsid":0,"nowexp":3,"skilllv":1}], "11,0", "", "12"])",
         R"([1, {"hlv":1,"star":2,"uluck":3,"horseep":"26|100"}, 1])",
         R"([1, {"offlinetime":60,"mapid":1,"battletime":5,"win":4,"dropequip":[1,2,0,0,0],"sid":[11]}])"},
        readReply};
}

Target battleLogTarget() {
    // Takes the id of the first skill in the tables whose target is of the wanted kind, so the
    // seeds follow the tables instead of naming fixed ids. If no skill matches, it falls back to
    // 1.
    const auto anAttack = [](auto isKind) {
        for (const SkillRow& skill : tables().cfg_skill)
            if (isKind(static_cast<SkillTarget>(skill.starget)))
                return skill.sid;
        return 1;
    };
    // Two arrays joined by a comma, the fighters and then the logs, so this is no JSON by itself.
    // Each seed below puts it inside a "log" array, where it becomes two neighbouring elements.
    // {0} and {1} are the skill ids, and doubled braces come out as single ones.
    const std::string fight = fmt::format(
        R"([[{{"name":"Ash","job":1,"hp":"90","hp2":80,"mp":40,"mp2":30,"picindex":13001}}],
            [{{"name":"Ogre","hp":70,"isboss":1,"picindex":10511}}, {{"hp":5,"picindex":10001}}]],
           [[{{"log":["1001,10,3,1", "1,10,1,20,1,5", "2,10,4,20,4,3"]}}, {{"log":["1,20,1,10,2,9"]}}],
            [{{"log":["1,10,{0},20,1,5", "2,10,5,20,1,3", "1,10,{0},21,3,5", "3,21,1", "2,10,5,20,1,3"]}},
             {{"log":["1,10,{1},20,1,5", "1,10,{1},20,1,5", "1001,10,3,0"]}}]])",
        anAttack(isMultiAttack), anAttack(isMultiTimesAttack));
    // One battle with its spoils, and a "multi" log that holds a list of battles and a separate
    // prize.
    return {{fmt::format(R"([1, {{"type":"pvb","battletime":12,"nowmid":"4","stat":[80,1,2,3,4],"log":[1,{},
                         30,"120",[[1,{}],[2,1,55,2],[0]],6,7,[11],1,[{{"itemid":8,"count":3}}]]}}, 2])",
                         fight, piece),
             fmt::format(R"([1, {{"logtype":"multi","log":[[0,{}]],"prize":{{"item":[{{"itemid":14}}]}}}}])",
                         fight)},
            readBattleLog};
}

Target propStringTarget() {
    return {{"", "10|120,11|240", "26|900,39|1500,26|5,8|70,12|33,31|400,33|250,46|12,55|3,13|1200"},
            readPropString};
}

// The items text "14|2,,9|1,100|" has an empty entry in the middle and an id without a count at
// its end. In the second seed one reward's "count" is a whole equipment record instead of a
// number.
Target mailTarget() {
    return {{R"([1, [{"mid":"3","mtype":1,"mcontent":"For you","ts":5,"ucoin":100,"ug":"2","us":0,"itemid":8,
                     "count":3,"items":"14|2,,9|1,100|"}, {"mid":4,"mtype":2,"count":"11"},
                    {"mid":5,"mtype":3,"mtitle":"Bo","mcontent":"Hi","items":""}, {"mid":6,"mtype":99}]])",
             fmt::format(R"([1, 5, 100, 2, 0, 0, [{{"itemid":8,"count":3}}, {{"itemid":999999,"count":"4"}},
                          {{"itemid":1,"count":{}}}]])",
                         piece)},
            readMail};
}

// The time left is in turn zero, negative, a quoted zero, positive and absent. One gift carries an
// equipment record as its count.
Target giftTarget() {
    return {{R"([1, [{"gid":1001,"name":"Reach level 10","pindex":3,"stat":2,"tsleft":0,
                     "gift":[{"itemid":8,"count":3},{"itemid":1,"count":{"eid":11012,"pcount":2,"advp":0,"sock":1}}]},
                    {"gid":80005,"name":"Mounts","tsleft":-5,"gift":[]}, {"gid":100003,"tsleft":"0"},
                    {"gid":90001,"tsleft":3600}, {"gid":100011,"stat":1}]])"},
            readGifts};
}

} // namespace kestrel::fuzz
