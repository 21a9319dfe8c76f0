/*
 * Plays the smelting screen as a player would and checks three things: what the widgets show, what
 * the client's model holds and which commands went out. A test usually fills the bag and opens the
 * screen through enterWith, then presses the button through smelt. Replies normally come from the
 * test server; a test that needs a certain outcome arranges it beforehand with refuseNext,
 * recastNext or a server that is down. The order matters, because a scripted answer has to be in
 * place before the press that asks for it.
 */
#include "contracts/forge.h"
#include "model/Model.h"
#include "tests/journeys/Dressing.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace kestrel {
namespace {

using namespace dressing;

constexpr int plainSword = 11010, orangeSword = 11014, whiteHelmet = 12010, foreignHelmet = 22012;
constexpr int suitHelmet = 120841;

struct SmeltingScreen : Journey {
    // With nothing in the bag but these.
    std::vector<Whole> enterWith(const std::vector<int>& templates, int level = 20) {
        enterAtLevel(player, level);
        std::vector<Whole> eids;
        for (const int templateId : templates)
            eids.push_back(give(player, templateId));
        // Forgetting the commands before the tap leaves on record only what is sent from the
        // opening of the screen onwards, which the exact lists of sent commands below depend on.
        player.forgetCommands();
        player.tap("img_ronglian");
        return eids;
    }
    // The command does not leave with the press but after a short burning time, so the wait has to
    // outlast it before the reply can be settled.
    void smelt() {
        player.tap("btn_ronglian");
        player.wait(1.3);
        player.settle();
    }
    // A reply that recasts pieces of these templates, whatever the server's luck.
    void recastNext(const std::vector<int>& templates) {
        std::vector<std::string> entries;
        for (const int templateId : templates) {
            // The piece is put in the server's account first, so the eid in the reply belongs to a
            // stored record and the other values are copied from that record.
            const Whole eid = player.server().giveEquipment(player.account(), templateId);
            const EquipRecord piece = stored().equips.at(eid);
            entries.push_back(
                fmt::format(R"([6, {{"eid": {}, "ceid": {}, "etype": {}, "ejob": {}, "lv": {}}}])", eid,
                            piece.ceid, piece.etype, piece.ejob, piece.lv));
        }
        // The six numbers after the list, 7, 1, 0, 3, 4 and 5, are expected later as the counts of
        // items 3, 51, 52, 53, 4 and 16. Change the two places together.
        answerNext(player, "delEquipnew",
                   fmt::format("[1, 2, [{}], 7, 1, 0, 3, 4, 5]", fmt::join(entries, ",")));
    }
};

TEST_F(SmeltingScreen, SixPiecesAreSmeltedAndABetterRecastOneIsOfferedAndWorn) {
    // The parentheses matter: braces would make a vector of two numbers, 30 and 11010, instead of
    // thirty swords.
    const std::vector<Whole> swords = enterWith(std::vector(30, plainSword));
    smelt();
    EXPECT_EQ(std::ranges::count_if(swords, [&](Whole eid) { return !user().findEquip(eid); }), 6);
    // One press takes 6 swords, so the first press and four more rounds use up all thirty: 6 + 4 ×
    // 6 = 30. The loop stops earlier once a recast piece is offered, as btn_yes would then be
    // waiting for an answer.
    for (int round = 0; round < 4 && !player.isShown("btn_yes"); ++round)
        smelt();
    EXPECT_EQ(player.text("lbl_ronglian"), std::to_string(stored().forgepoint));
    EXPECT_GT(user().ronglian, 0);

    player.tap("btn_yes");
    choose(player, user().userEquips.rbegin()->first);
    EXPECT_EQ(user().wornPiece(EquipType::weapon)->star, Quality::green);
    EXPECT_FALSE(game().dialogs.isShowing());
    EXPECT_EQ(player.text("item_img_1"), "Lv.5");
    expectInStepWithServer(player);
}

TEST_F(SmeltingScreen, EachWearerIsOfferedTheLastBetterPieceAndEveryItemIsCredited) {
    enterWith({plainSword});
    // Marks left from entering and from the gift of the sword would hide what the recast itself
    // marks, so they are cleared first.
    for (const int slot : WearSlot::all)
        game().model.marks.clear(heroWearer, slot);
    // Two helmets with a sword between them: the helmets must leave one mark for the hero and one
    // for the leader, while the plain sword must leave no weapon mark.
    recastNext({foreignHelmet, plainSword, whiteHelmet});
    smelt();
    player.tap("btn_cancel");

    const Marks& marks = game().model.marks;
    EXPECT_FALSE(marks.isNew(heroWearer, EquipType::weapon));
    EXPECT_TRUE(marks.isNew(heroWearer, EquipType::helmet));
    EXPECT_TRUE(marks.isNew(JobId::leader, EquipType::helmet));
    for (const auto& [item, count] : std::map<int, Whole>{{3, 7}, {51, 1}, {52, 0}, {53, 3}, {4, 4}, {16, 5}})
        EXPECT_EQ(user().userItems.get(item), count) << item;
}

TEST_F(SmeltingScreen, ASecondPressSendsNothingAndTheFirstKeepsItsPieces) {
    const std::vector<Whole> eids = enterWith({plainSword, plainSword + 1, plainSword + 2});
    // A tap on a filled slot takes its piece out before the smelting, which is why the command
    // below names the first and third eids but not the second.
    player.tap("item_img_2");
    player.tap("btn_ronglian");
    player.tap("btn_ronglian");
    EXPECT_TRUE(player.isShown("item_img_2/img_fire"));
    // Once the pieces burn, a tap on a slot must no longer take one out; eids[0] is still in the
    // command.
    player.tap("item_img_1");
    EXPECT_THAT(player.sent("delEquipnew"), IsEmpty());
    // Long enough for the command of the first press to leave, and for one from the second press
    // to show up if it had been accepted.
    player.wait(4);
    EXPECT_THAT(player.sent("delEquipnew"), ElementsAre(fmt::format(R"(["{},{}"])", eids[0], eids[2])));
    expectInStepWithServer(player);
}

TEST_F(SmeltingScreen, ARefusalOrALostReplyChangesNothingAndCanBeRetried) {
    const Whole sword = enterWith({plainSword}).front();
    refuseNext(player, "delEquipnew");
    smelt();
    EXPECT_TRUE(player.toasted("Smelting failed: Not today"));
    EXPECT_TRUE(player.isShown("img_fire"));
    expectInStepWithServer(player);

    player.server().goDown();
    smelt();
    player.server().comeBack();
    game().alerts.closeAlert();
    EXPECT_TRUE(user().findEquip(sword));
    // No slot is filled by hand between the three presses, so the sword has to be ready for
    // smelting again after a refusal and after a lost reply.
    smelt();
    EXPECT_FALSE(user().findEquip(sword));
    expectInStepWithServer(player);
}

TEST_F(SmeltingScreen, PreciousPiecesTickedInTheChooserAreConfirmedFirst) {
    const std::vector<Whole> eids = enterWith({orangeSword, suitHelmet});
    // The bag holds only an orange piece and a set piece, and neither is picked by itself, so this
    // press ends in a message and sends nothing.
    player.tap("btn_ronglian");
    EXPECT_TRUE(player.sees("orange and set pieces"));
    player.tap("btn_cancel");

    player.tap("item_img_6");
    player.tap(row(eids[1]));
    player.tap("btn_ok");
    // After this tap the command is expected right behind btn_yes with no wait, whereas the tests
    // that leave the box alone have to wait for it.
    player.tap("checkbox");
    player.tap("btn_ronglian");
    EXPECT_TRUE(player.sees("There is set gear"));
    player.tap("btn_yes");
    EXPECT_THAT(player.sent("delEquipnew"), ElementsAre(fmt::format(R"(["{}"])", eids[1])));
    expectInStepWithServer(player);
}

TEST_F(SmeltingScreen, TheRecordIsAskedForOnceAMinuteAndNothingIsSmeltedWithoutIt) {
    enterAtLevel(player, 20);
    player.wait(1);
    const auto show = [&] {
        player.forgetCommands();
        game().screens.switchTo(route::EquipRonglian{});
        player.settle();
        return player.commandNames();
    };
    // The second question, getForgeEquip, follows only when the first is answered, so a refusal
    // leaves a single command on record.
    refuseNext(player, "getForgeInfonew");
    EXPECT_THAT(show(), ElementsAre("getForgeInfonew"));
    player.tap("btn_ronglian");
    EXPECT_TRUE(player.toasted("open it again"));

    // A refusal does not start the minute: the next opening asks again at once. After the success,
    // 55 seconds are still within the minute, and 55 + 6 = 61 are past it.
    EXPECT_THAT(show(), ElementsAre("getForgeInfonew", "getForgeEquip"));
    EXPECT_THAT(game().screens.find<EquipRonglian>()->dazaoequips, SizeIs(2));
    player.wait(55);
    EXPECT_THAT(show(), IsEmpty());
    player.wait(6);
    EXPECT_THAT(show(), SizeIs(2));

    player.tap("btn_newequip");
    EXPECT_TRUE(player.toasted("Forging opens at Lv.25"));
}

TEST_F(SmeltingScreen, TheDialogSmeltsItsAutomaticPickOnce) {
    const Whole sword = enterWith({plainSword}).front();
    game().dialogs.showDialog(route::EquipRonglianDialog{});
    player.tap("btn_auto_select");
    // The smelting screen beneath has a button of the same name, so the path through pnl_frame
    // picks the one in the dialog.
    player.tap("pnl_frame/btn_ronglian");
    player.tap("pnl_frame/btn_ronglian");
    player.waitFor("fireworks");
    player.wait(3);
    EXPECT_FALSE(player.isShown("fireworks"));
    EXPECT_THAT(player.sent("delEquipnew"), SizeIs(1));
    EXPECT_FALSE(user().findEquip(sword));
    expectInStepWithServer(player);
}

} // namespace
} // namespace kestrel
