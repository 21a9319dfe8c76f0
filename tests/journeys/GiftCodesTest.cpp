/*
 * Redeems gift codes in the code dialog and checks the toasts, the credited goods, whether the box
 * stays open and what the logs contain. The fixture's constructor logs in and opens the box, so a
 * test can call redeem at once; a gift code that is accepted closes the box, and it has to be
 * shown again before the next try. The closed test kind of the same dialog sends another command
 * and stays open after a success. The phone test stands apart from the fixture because it needs
 * its own driver with a scripted platform bridge.
 */
#include "contracts/TextDialogs.h"
#include "contracts/growth.h"
#include "model/Model.h"
#include "tests/journeys/Journey.h"
#include "tests/journeys/ScriptedBridge.h"

namespace kestrel {
namespace {

struct GiftCodes : Journey {
    GiftCodes() {
        enterAtLevel(player, 10);
        // Messages left from entering are dropped so that they do not mix with the toasts the
        // tests look for.
        game().messages.purgeMessages();
        game().dialogs.showDialog(route::CDkey{});
        player.settle();
    }

    // The box must be showing. The typed text replaces what was there, so refused codes can be
    // tried one after another.
    void redeem(std::string_view code) {
        player.fillIn("edt_code", code);
        player.tap("btn_yes");
    }

    Whole count(int itemid) { return game().model.inventory.getItemCount(itemid); }
};

TEST_F(GiftCodes, ACodeGrantsItsGiftOnceAndClosesTheBox) {
    const Whole gold = user().ucoin;
    redeem("KESTREL2026");
    EXPECT_FALSE(game().dialogs.isShowing(route::CDkey::name));
    EXPECT_TRUE(player.toasted("Got Gold +5000 Diamonds +100 Whetstones +20"));
    EXPECT_TRUE(player.toasted("Mount Stone ×5"));
    EXPECT_TRUE(player.toasted("Skill Book ×3"));
    EXPECT_EQ(user().ucoin, gold + 5000);
    EXPECT_EQ(count(ItemId::mountStone), 5);
    expectInStepWithServer(player);

    game().dialogs.showDialog(route::CDkey{});
    player.settle();
    EXPECT_EQ(player.widget("edt_code").shownText(), "KESTREL2026") << "the box keeps its text";
    // The code is not typed again: the text kept from the first time is sent once more, and the
    // server refuses it.
    player.tap("btn_yes");
    EXPECT_TRUE(player.toasted("You have already redeemed this code."));
    EXPECT_TRUE(game().dialogs.isShowing(route::CDkey::name));
    expectInStepWithServer(player);
}

TEST_F(GiftCodes, CodesUsedUpPastTheirDayOrUnknownAreRefusedAndTheCodeStays) {
    const struct {
        const char* code;
        const char* refusal;
    } refused[] = {
        {"FIRST100", "This code has been used up."},
        {"SPRING2025", "This code has expired."},
        {"NOSUCHCODE", "This code is not valid."},
        {"", "This code is not valid."},
    };
    for (const auto& [code, refusal] : refused) {
        SCOPED_TRACE(code);
        redeem(code);
        EXPECT_TRUE(player.toasted(refusal));
        EXPECT_TRUE(game().dialogs.isShowing(route::CDkey::name));
        // An empty code has a terminating zero as its first character, so *code is false and the
        // box is expected to show its prompt. For FIRST100 the code itself must still be there.
        EXPECT_EQ(player.widget("edt_code").shownText(), *code ? code : "Enter a gift code");
    }
    expectInStepWithServer(player);
}

TEST_F(GiftCodes, ACodeOfMarksThatAFormMeansReachesTheServerAsTyped) {
    // In a form, & separates fields, + stands for a space and % starts an escape, so the code
    // arrives intact only if these are escaped on the way. The quotation marks inside the raw
    // string belong to the code.
    redeem(R"(F&F+"25%")");
    EXPECT_TRUE(player.toasted("Got Gold +2500 Diamonds +25"));
    expectInStepWithServer(player);
}

TEST_F(GiftCodes, APasteWithNothingOnTheClipboardKeepsTheTypedCode) {
    player.fillIn("edt_code", "NEWHERO");
    player.tap("btn_paste");
    EXPECT_EQ(player.widget("edt_code").shownText(), "NEWHERO");
}

// On a phone, whose clipboard holds a longer text.
TEST(GiftCodesOnAPhone, APasteKeepsTheFirstTwentyCharacters) {
    auto phone = std::make_shared<ScriptedBridge>(TargetPlatform::android);
    // What the bridge returns for each call; the clipboard text has 25 characters, five more than
    // the box takes.
    phone->results = {{"PlatformGetName", "store"},
                      {"PlatformGetChannel", "7"},
                      {"getClipText", "KESTREL2026-AND-MORE-TEXT"}};
    Driver player{{.app = {.platform = {.bridge = phone}}, .toleratesErrors = true}};
    player.game().dialogs.closeDialog(route::InfoDialog::name);
    // The platform's login is answered by hand here, and the test then walks to the main page
    // itself, which enterAtLevel does for the fixture.
    phone->answer("PlatformLogin", "success|ash|session");
    player.settle();
    player.waitFor("btn_start");
    player.tap("btn_start");
    player.waitFor("pnl_main");
    player.game().dialogs.showDialog(route::CDkey{});
    player.settle();
    player.tap("btn_paste");
    // KESTREL2026 has 11 characters, -AND makes 15 and -MORE makes 20, so the paste is cut before
    // -TEXT.
    EXPECT_EQ(player.widget("edt_code").shownText(), "KESTREL2026-AND-MORE");
}

TEST_F(GiftCodes, NoLogNamesTheCode) {
    redeem("NEWHERO");
    // The first success closed the box. The second try is refused as already redeemed, so the logs
    // are searched after a grant and after a refusal.
    game().dialogs.showDialog(route::CDkey{});
    player.settle();
    redeem("NEWHERO");
    for (const server::LoggedCommand& command : player.server().commands())
        EXPECT_THAT(command.parameters, Not(HasSubstr("NEWHERO"))) << command.name;
    for (const std::string& report : player.errors())
        EXPECT_THAT(report, Not(HasSubstr("NEWHERO")));
    // Proves that both commands were really sent; with nothing on record the loop over the
    // commands would pass without checking anything.
    EXPECT_THAT(player.sent("getCdKeyGift"), SizeIs(2));
}

TEST_F(GiftCodes, AClosedTestCodeGrantsDiamondsAndAVipLevelAndTheBoxStaysOpen) {
    game().dialogs.showDialog(route::CDkey{route::CDkey::Kind::closedTest});
    player.settle();
    EXPECT_EQ(player.text("lbl_title"), "Closed Test Code");
    const Whole diamonds = user().ug;
    redeem("BETAHERO");
    EXPECT_TRUE(player.toasted("Got diamonds ×500"));
    EXPECT_TRUE(player.toasted("Your VIP level rose to VIP3"));
    EXPECT_EQ(user().ug, diamonds + 500);
    EXPECT_EQ(user().vip, stored().vip);
    EXPECT_TRUE(game().dialogs.isShowing(route::CDkey::name));
    expectInStepWithServer(player);
    // The box is still open, so btn_yes alone sends the command again. The diamonds must stay at
    // the first grant's 500 above the start, with nothing added or taken back.
    expectRefusedThenLostChangeNothing({.command = "changeCDKEY", .press = tapping({"btn_yes"})},
                                       [this, diamonds] { EXPECT_EQ(user().ug, diamonds + 500); });
}

TEST_F(GiftCodes, ARedeemingRefusedOrLostChangesNothing) {
    // The press types the code anew each time, which works for both attempts because the box stays
    // open after a failure.
    expectRefusedThenLostChangeNothing(
        {.command = "getCdKeyGift", .press = [this] { redeem("DIAMONDRAIN"); }}, [this] {
            EXPECT_TRUE(game().dialogs.isShowing(route::CDkey::name));
            EXPECT_EQ(player.widget("edt_code").shownText(), "DIAMONDRAIN");
        });
    // The refused and the lost attempt must not have used up the code on the server, or this one
    // would not be granted.
    redeem("DIAMONDRAIN");
    EXPECT_TRUE(player.toasted("Got Diamonds +200")) << "still unused";
}

} // namespace
} // namespace kestrel
