/*
 * Walks a player through the profile dialog and the dialogs it leads to: signature, rename, titles
 * and attribute sheet. A test first puts the server's record into the wanted state and reloads it,
 * or scripts the next reply with answerNext or refuseNext. It then taps widgets by name and
 * compares three things: the text on screen, the client's copy in user() and the server's record
 * in stored(). The order matters, because a change made on the server alone stays unseen by the
 * client until the record is loaded again.
 */
#include "contracts/GameUI.h"
#include "contracts/social.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ListView.h"
#include "model/Descriptions.h"
#include "model/Model.h"
#include "model/UserProps.h"
#include "tests/journeys/Journey.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

// The worn title in the ordering test is 7, between 1 and 12, so neither ascending nor descending
// order of ids would put it first by chance.
constexpr int trailblazerTitle = 1, spireTitle = 7, legendTitle = 12;

// The character takes three bytes in UTF-8, so wide(12) is 36 bytes long but 12 characters. A
// limit counted in bytes would refuse it. Zero or less gives an empty string.
std::string wide(int characters) {
    std::string text;
    for (int i = 0; i < characters; ++i)
        text += "界";
    return text;
}

// GoogleTest builds a new fixture for each TEST_F, so every test on it starts with its own player
// at level 30 and inherits nothing from the test before.
struct Profile : Journey {
    Profile() {
        pauseIdleLoop(player);
        enterAtLevel(player, 30);
    }

    // Writes to the server's record and then reloads, since the edit alone would leave the client
    // with the old titles. The worn id isn't checked against the owned ones: a test may wear 0 or
    // an id outside the set.
    void wear(std::set<int> titles, int worn) {
        player.server().edit(player.account(), [&](server::Player& hero) {
            hero.titles = std::move(titles);
            hero.nowchid = worn;
        });
        reloadRecord();
    }
    void reloadRecord() {
        game().contract<GameUI>().loadUinfo();
        player.settle();
    }
    void openProfile() { player.tap("img_role"); }
    void openTitles() {
        openProfile();
        player.tap("btn_changeChen");
    }
    // The cast is to a reference, so a widget of another type throws std::bad_cast and fails the
    // test instead of yielding a null pointer.
    CheckBox& box(int title) {
        return dynamic_cast<CheckBox&>(player.widget(fmt::format("title_{}/chk_wear", title)));
    }
    // Bright needs both full opacity and a box that takes touches; a false result doesn't tell
    // which of the two is missing.
    bool isBright(int title) { return box(title).opacity() == 1 && box(title).touchable(); }
    // Needs the rename form to be open already: the same button name opens the form from the
    // profile and submits it once open. Toasts are cleared just before the tap, so a later
    // toasted() can't match an earlier message. Two names in a row are refused with "not allowed",
    // and the second would otherwise pass on the toast of the first.
    void rename(const std::string& name) {
        player.fillIn("txt_name", name);
        player.toasts().clear();
        player.tap("btn_rename");
    }
};

TEST_F(Profile, ShowsTheRecordAndTheTitlesThatTheCardDoesNot) {
    // Title 13 is among the owned ones and is worn, yet the profile shows "None", just as it does
    // for 0, which stands for no title.
    for (const auto& [title, shown] :
         {std::pair{legendTitle, "Living Legend"}, {10, "Nightwalker"}, {13, "None"}, {0, "None"}}) {
        wear({trailblazerTitle, 10, legendTitle, 13}, title);
        openProfile();
        EXPECT_EQ(player.text("lbl_chenghao"), shown) << title;
        player.tap("btn_close");
    }
    player.set("ulv", 100);
    reloadRecord();
    openProfile();
    EXPECT_EQ(player.text("lbl_exp"), "EXP: maximum level");
    EXPECT_EQ(player.text("lbl_lv"), "Level: 100");
    EXPECT_EQ(player.text("lbl_id"), fmt::format("ID: {}", user().uid));
}

TEST_F(Profile, TheServerLineShowsTheChangeOfExperienceAndDrops) {
    // The third and fourth numbers are factors for experience and drops, shown as their distance
    // from 1: 0.5 gives -50% and 1.5 gives +50%. A drop factor of 1 is left out, while an
    // experience factor of 1 still reads +0%. The last case guards the rounding: in floating point
    // (1.15 - 1) * 100 falls just below 15, so cutting off the fraction would show 14.
    for (const auto& [reply, line] : {std::pair{"[1, 40, 1, 1]", "(EXP +0%)"},
                                      {"[1, 40, 2, 1]", "(EXP +100%)"},
                                      {"[1, 40, 0.5, 1.5]", "(EXP -50%, gear drops +50%)"},
                                      {"[1, 40, 1.15, 1]", "(EXP +15%)"}}) {
        answerNext(player, "getAverLv", reply);
        openProfile();
        EXPECT_EQ(player.text("lbl_serverlv"), "Server level: 40");
        EXPECT_EQ(player.text("pnl_server"), line);
        player.tap("btn_close");
    }
}

TEST_F(Profile, TheSignatureIsSetAndAFailedChangeIsSilent) {
    openProfile();
    EXPECT_EQ(player.text("lbl_sig"), "No signature yet");
    player.tap("btn_changesig");
    // Reaches the server as typed, whatever the form and the JSON make of its marks.
    const std::string typed = R"(Say "hi" & 100%+1\)";
    player.fillIn("txt_sig", typed);
    player.tap("btn_yes");
    EXPECT_TRUE(player.toasted("Set"));
    EXPECT_EQ(player.text("lbl_sig"), typed);
    // The label could show the typed text without the server having kept it, so the server is
    // asked directly as well.
    EXPECT_EQ(Value(player.ask("getUserSig"))[2].text(), typed);

    player.tap("btn_changesig");
    EXPECT_EQ(player.text("txt_sig"), typed);
    // A refusal here brings no toast at all. The earlier "Set" has to be cleared before the tap,
    // or the list wouldn't be empty.
    refuseNext(player, "setUserSig");
    player.fillIn("txt_sig", "");
    player.toasts().clear();
    player.tap("btn_yes");
    EXPECT_THAT(player.toasts(), IsEmpty());
    EXPECT_EQ(player.text("lbl_sig"), typed);

    // Nothing is typed this time, yet the signature becomes empty: the step relies on the empty
    // text from the refused try still being in the box.
    player.tap("btn_changesig");
    player.tap("btn_yes");
    EXPECT_EQ(player.text("lbl_sig"), "No signature yet");
}

TEST_F(Profile, ANameIsCheckedInCharactersBeforeAnythingIsAsked) {
    openProfile();
    player.tap("btn_rename");
    EXPECT_EQ(player.text("lbl_info"), "Your first rename is free");
    // The second name has a forbidden mark and, at 14 characters, is too long as well. Expecting
    // "not allowed" fixes the order of the checks: marks first, then length.
    for (const auto& [name, refusal] : {std::pair{"Ash&Ember", "not allowed"},
                                        {"&thirteenchars", "not allowed"},
                                        {"Thirteenchars", "longer than 12 characters"},
                                        {"", "Enter a name"}}) {
        rename(name);
        EXPECT_TRUE(player.toasted(refusal)) << name;
        EXPECT_FALSE(game().alerts.isShowing()) << name;
    }
    // Exactly 12 characters pass. The alert only asks for confirmation, so no changeUname may have
    // gone out before btn_yes is tapped.
    rename("Twelvecharss");
    EXPECT_TRUE(game().alerts.isShowing());
    EXPECT_THAT(player.sent("changeUname"), IsEmpty());

    // Three bytes each.
    game().alerts.closeAlert();
    rename(wide(13));
    EXPECT_TRUE(player.toasted("longer than 12 characters"));
    rename(wide(12));
    EXPECT_TRUE(game().alerts.isShowing());
}

// Builds its own Driver because the language is given at construction, which the fixture doesn't
// offer. Seven characters are one too many and six just fit; of the refusal only the number is
// matched, not the translated wording.
TEST(ProfileInChinese, AllowsSixCharactersInAName) {
    Driver player({.language = "zh_TW"});
    enterAtLevel(player, 30);
    player.tap("img_role");
    player.tap("btn_rename");
    player.fillIn("txt_name", wide(7));
    player.tap("btn_rename");
    EXPECT_TRUE(player.toasted("6"));
    EXPECT_FALSE(player.game().alerts.isShowing());
    player.fillIn("txt_name", wide(6));
    player.tap("btn_rename");
    EXPECT_TRUE(player.game().alerts.isShowing());
}

TEST_F(Profile, TheFirstRenameIsFreeAndTheNextCostsDiamondsAndAWeek) {
    // 150 diamonds pay for one rename at 100 and leave 50, too few for another. The last step of
    // the test depends on that.
    player.set("ug", 150);
    reloadRecord();
    openProfile();
    player.tap("btn_rename");
    // Reaches the server as typed, whatever the form and the JSON make of its marks.
    const std::string marked = R"(Em"b%+r\)";
    rename(marked);
    player.tap("btn_yes");
    EXPECT_EQ(user().rename, 0);
    EXPECT_EQ(player.text("lbl_name"), marked);
    EXPECT_EQ(stored().uname, marked);

    // The clock hasn't moved since the free rename, so the week is still running. The refused try
    // leaves the form open with the typed name in it.
    player.tap("btn_rename");
    EXPECT_EQ(player.text("lbl_info"), "A rename costs 100 diamonds, once every 7 days");
    rename("Cinder");
    player.tap("btn_yes");
    EXPECT_TRUE(game().dialogs.isShowing(route::PlayerRename::name));
    EXPECT_TRUE(player.toasted("You can rename again"));
    EXPECT_EQ(player.text("txt_name"), "Cinder");

    // The week has now passed, so the lost connection is the one thing that stops this rename.
    // Neither the name nor the 150 diamonds may change.
    player.server().goDown();
    player.clock().advance(7 * 24 * 3600);
    rename("Cinder");
    player.tap("btn_yes");
    player.server().comeBack();
    game().alerts.closeAlert();
    EXPECT_EQ(user().uname, marked);
    EXPECT_EQ(user().ug, 150);

    rename("Cinder");
    player.tap("btn_yes");
    EXPECT_EQ(user().uname, "Cinder");
    EXPECT_EQ(user().ug, 50);
    expectInStepWithServer(player);

    // No btn_yes is tapped here: the shortage is reported on submitting, ahead of any
    // confirmation.
    player.tap("btn_rename");
    rename("Ash");
    EXPECT_TRUE(player.toasted("Not enough diamonds"));
}

TEST_F(Profile, OneTitleAtMostIsTickedAndTheWornOneComesFirst) {
    wear({trailblazerTitle, spireTitle, legendTitle}, spireTitle);
    openTitles();
    EXPECT_EQ(player.text("lbl_count"), "Titles won: 3 (still to win: 7)");
    EXPECT_EQ(dynamic_cast<ListView&>(player.widget("list_chenghao")).row(0).name(),
              fmt::format("title_{}", spireTitle));
    EXPECT_TRUE(box(spireTitle).checked());
    EXPECT_FALSE(isBright(legendTitle));
    EXPECT_FALSE(isBright(trailblazerTitle));
    // Titles 2 and 10 are both not won, but are treated differently: 10 isn't shown, while 2 has a
    // row with lbl_p in place of the tick box.
    EXPECT_FALSE(player.isShown("title_10"));
    EXPECT_TRUE(player.isShown("title_2/lbl_p"));
    EXPECT_FALSE(player.isShown("title_2/chk_wear"));

    // A ticked box dims the others, so a change takes two taps: untick the worn title, which frees
    // the rest, then tick the new one.
    player.tap(fmt::format("title_{}/chk_wear", spireTitle));
    EXPECT_TRUE(isBright(legendTitle));
    player.tap(fmt::format("title_{}/chk_wear", legendTitle));
    EXPECT_FALSE(isBright(spireTitle));
    // The dialog stays open after a commit, and committing an unchanged choice sends it again,
    // hence two equal commands.
    player.tap("btn_commit");
    player.tap("btn_commit");
    EXPECT_THAT(player.sent("setChenghao"), ElementsAre("[12]", "[12]"));
    EXPECT_EQ(user().uCheng, legendTitle);

    refuseNext(player, "setChenghao");
    player.tap(fmt::format("title_{}/chk_wear", legendTitle));
    player.tap("btn_commit");
    EXPECT_TRUE(player.toasted(refusal));
    EXPECT_EQ(user().uCheng, legendTitle);

    // The box was unticked before the refusal and isn't touched again, so this commit shows that
    // the choice outlives the refused try. No tick is sent and stored as 0.
    player.tap("btn_commit");
    EXPECT_EQ(stored().nowchid, 0);
    player.tap("btn_cancel");
    EXPECT_EQ(player.text("lbl_chenghao"), "None");
}

TEST_F(Profile, AWornTitleThatIsNotOwnedTicksNothing) {
    wear({trailblazerTitle, spireTitle}, spireTitle);
    // The record says 7 is worn, but this reply lists only title 1 as owned, so there is no owned
    // row to tick.
    answerNext(player, "getAllChenghao", R"([1, [{"chid": 1}]])");
    openTitles();
    EXPECT_FALSE(box(trailblazerTitle).checked());
    // The one owned title is dim although nothing is ticked, and committing in this state sends 0.
    EXPECT_FALSE(isBright(trailblazerTitle));
    player.tap("btn_commit");
    EXPECT_THAT(player.sent("setChenghao"), ElementsAre("[0]"));
}

// The title list is fetched before its dialog opens, so a refusal leaves the player on the profile
// with the reason in a toast.
TEST_F(Profile, AFailedTitleListKeepsTheProfileOpen) {
    openProfile();
    refuseNext(player, "getAllChenghao");
    player.tap("btn_changeChen");
    EXPECT_TRUE(player.toasted(refusal));
    EXPECT_TRUE(game().dialogs.isShowing(route::PlayerInfo::name));
    EXPECT_FALSE(game().dialogs.isShowing(route::ChengHaoManage::name));
}

TEST_F(Profile, TitlesLostOnTheNetworkChangeNothing) {
    wear({trailblazerTitle, spireTitle}, spireTitle);
    openProfile();
    player.server().goDown();
    player.tap("btn_changeChen");
    player.settle();
    EXPECT_TRUE(player.sees(unreachableServer));
    player.server().comeBack();
    game().alerts.closeAlert();
    EXPECT_TRUE(game().dialogs.isShowing(route::PlayerInfo::name));

    // The second loss hits the commit instead of the fetch. Title 7 is unticked on screen, but
    // must remain worn both in the client's copy and on the server.
    player.tap("btn_changeChen");
    player.tap(fmt::format("title_{}/chk_wear", spireTitle));
    player.server().goDown();
    player.tap("btn_commit");
    player.settle();
    EXPECT_TRUE(player.sees(unreachableServer));
    player.server().comeBack();
    game().alerts.closeAlert();
    EXPECT_EQ(user().uCheng, spireTitle);
    EXPECT_EQ(stored().nowchid, spireTitle);
}

// A warrior of level 30 with nothing on has a value for the first eight attributes; the defences also show
// what they absorb.
TEST_F(Profile, TheAttributeSheetHasALineForEveryAttributeOfThePanel) {
    player.tap("pnl_bar/btn_equip");
    player.tap("btn_more_detail");
    // The expected numbers come from the same model that the client uses, so this checks the
    // names, the format and which lines appear, not the arithmetic behind the values.
    const PropTable panel = game().model.hero.getPanelPropsOfUser();
    const struct {
        int id;
        const char* name;
        const char* derived;
    } shown[] = {
        {Props::MAX_HP, "HP", nullptr},
        {Props::MAX_MP, "MP", nullptr},
        {Props::MIN_PHYSIC_DMG, "Min Attack", nullptr},
        {Props::MAX_PHYSIC_DMG, "Max Attack", nullptr},
        {Props::MIN_MAGIC_DMG, "Min Magic", nullptr},
        {Props::MAX_MAGIC_DMG, "Max Magic", nullptr},
        {Props::PHYSIC_DEF, "Armour", "Attacks absorbed: "},
        {Props::MAGIC_DEF, "Ward", "Magic absorbed: "},
    };
    for (const auto& [id, name, derived] : shown) {
        SCOPED_TRACE(name);
        // Lines appear only for values above 0, so a zero here would make the text checks below
        // meaningless; ASSERT ends the test instead.
        ASSERT_GT(panel.get(id), 0);
        const std::string line = player.text(fmt::format("attr_{}", id));
        const std::string value = fmt::format("{}  {}", name, panel.get(id));
        if (!derived) {
            EXPECT_EQ(line, value);
            continue;
        }
        // With an armour of 12 the line has to begin "Armour  12[Attacks absorbed: " and end "%]".
        // The percentage in between isn't checked.
        EXPECT_THAT(line, testing::StartsWith(value + "[" + derived));
        EXPECT_THAT(line, testing::EndsWith("%]"));
    }
    std::vector<int> others{Props::CC_LEVEL, Props::DODGE_LEVEL};
    const auto artifact = UserProps::getGodPropsIds();
    others.insert(others.end(), artifact.begin(), artifact.end());
    // These may or may not have a value for this hero. Either passes, as long as a line is shown
    // exactly when the value is above 0.
    for (const int id : others)
        EXPECT_EQ(player.isShown(fmt::format("attr_{}", id)), panel.get(id) > 0) << id;
    EXPECT_EQ(player.text("Label_17_1"), "Attribute: total (against level 30 foes)");
    expectInStepWithServer(player);
}

} // namespace
} // namespace kestrel
