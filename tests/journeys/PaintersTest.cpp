/*
 * Calls the functions that paint slots, player rows and detail cards directly, and reads back the
 * pictures, tags and text they leave on the widgets. A logged-in driver supplies the tables, the
 * assets and the user; the tests fill in the records by hand. Slot, row and panel are painted
 * several times over, because lists reuse their widgets and nothing of an earlier record may
 * remain. The other concern is data that names unknown ids or odd paths, which has to be left out
 * without harm to the rest.
 */
#include "tests/journeys/Journey.h"
#include "ui/Details.h"
#include "ui/PlayerRows.h"
#include "ui/SlotPainters.h"

namespace kestrel {
namespace {

using namespace UICommon;

class Painters : public testing::Test {
protected:
    Painters() {
        player.login();
        // The slot gets a child named "item" before it is painted, and one test loads pictures
        // into that child by the same name.
        slot = std::make_shared<Image>(player.game().stage.scene().assets(), qualityFrame(0));
        slot->add<Image>().setName("item");
        panel = slot->make<Node>();
        panel->setSize({400, 600});
        piece.ceid = 11010;
        piece.p1 = Props::MAX_HP;
    }

    // Lists the tags of the visible decorations on the slot. Children without a tag do not count,
    // and sorting makes the result independent of the order in which they were added. A decoration
    // painted twice would appear twice.
    std::vector<int> decorations() const {
        std::vector<int> tags;
        for (const NodePtr& child : slot->children())
            if (child->tag() != Node::noTag && child->visible())
                tags.push_back(child->tag());
        std::ranges::sort(tags);
        return tags;
    }

    // Paints the card of the current piece into the shared panel and returns its text. A new card
    // replaces the last one, so repeated calls in one test do not mix.
    std::string described(const EquipDetailOptions& options = {}) {
        showEquipDetails(player.game().user, *panel, piece, options);
        return panel->get("txt_details").shownText();
    }

    // Declared first and so destroyed last: the slot is built on the assets of this driver's
    // scene.
    Driver player;
    std::shared_ptr<Image> slot;
    NodePtr panel;
    EquipRecord piece;
};

// Whatever a reply or a table names, a picture comes from the package, and only from it.
TEST_F(Painters, APictureNamedByDataStaysInsideThePackage) {
    Image& image = slot->get<Image>("item");
    // Kept as a copy to compare with after each refused name. Refusal leaves the former picture in
    // place rather than an empty one.
    const std::string shown(image.picture());
    for (const std::string name : {"res/item/../item/16.png", "../package/res/item/16.png", "res/item/..",
                                   "/res/item/16.png", "\\res\\item\\16.png", "C:res/item/16.png"}) {
        loadExternalTexture(image, name);
        EXPECT_EQ(image.picture(), shown) << name;
    }
    // The same file by its plain path does load, so the names above were refused for their form
    // and not because the picture is absent.
    loadExternalTexture(image, "res/item/16.png");
    EXPECT_EQ(image.picture(), "res/item/16.png");
}

TEST_F(Painters, APlayersRowShowsOnlyItsLastPlayerAndMedalsOnlyTheFirstThree) {
    Node& row = panel->add<Node>();
    for (const char* image : {"img_icon", "icon_job", "img_rank_back", "img_rank"})
        row.add<Image>().setName(image);
    row.add<Label>().setName("lbl_level");
    // Finds the widgets by name, so the names given above have to be those that the painters ask
    // for.
    const WidgetDelegate painted(row);

    paintPlayerHead(painted, JobId::mage, Sex::female, 41);
    EXPECT_EQ(painted.image("img_icon").picture(), "res/hero/hero_004.png");
    EXPECT_EQ(painted.label("lbl_level").shownText(), "Lv.41");
    EXPECT_EQ(clubTag({.uid = 20001, .cname = "Oaks"}), " [Oaks]");
    // A job and a sex without pictures must clear the mage's pictures from the same row, not leave
    // them standing.
    paintPlayerHead(painted, 7, 0, 0);
    EXPECT_EQ(painted.image("img_icon").picture(), "");
    EXPECT_EQ(painted.image("icon_job").picture(), "");
    EXPECT_EQ(clubTag({.uid = 20002}), "");
    // This uid gives the NPC tag even though a club name is filled in, so the uid is decided
    // before the name.
    EXPECT_EQ(clubTag({.uid = 42, .cname = "Oaks"}), " [NPC]");
    paintPlayerHead(painted, JobId::warrior, Sex::male, std::nullopt);
    EXPECT_FALSE(painted["lbl_level"].visible());

    // Ranks 1 to 3 have a medal, 1 with img_178 and 3 with img_180. The order matters: 4 follows 3
    // on the same row, so a medal that was not hidden again would be noticed.
    const std::pair<std::optional<Whole>, std::string> badges[] = {{1, "res/ui/images/img_178.png"},
                                                                   {3, "res/ui/images/img_180.png"},
                                                                   {4, ""},
                                                                   {0, ""},
                                                                   {-2, ""},
                                                                   {{}, ""}};
    for (const auto& [rank, picture] : badges) {
        paintRankBadge(painted, rank);
        EXPECT_EQ(painted["img_rank_back"].visible(), !picture.empty());
        if (!picture.empty()) {
            EXPECT_EQ(painted.image("img_rank").picture(), picture);
        }
    }
}

TEST_F(Painters, AReusedSlotShowsOnlyItsLastRecord) {
    const ConfigData& cfg = player.game().cfg;
    EquipRecord rich = piece;
    rich.advp = 14013;
    rich.uplv = 2;
    rich.ismain = 1;
    rich.islock = true;
    rich.sock = 3;
    rich.gemstr = "304";
    setEquipImg(cfg, *slot, &rich);
    // Painted a second time on purpose: the decorations of the first pass must be replaced, not
    // doubled.
    setEquipImg(cfg, *slot, &rich);
    EXPECT_THAT(decorations(), ElementsAre(9995, 9996, 9997, 9998, 9999, 10001));
    EXPECT_EQ(slot->picture(), "res/ui/images/img_41.png");
    const auto& sockets = slot->childByTag(9996)->children();
    // Stops the test if the number of children differs, because the lines below read the second
    // one by its index.
    ASSERT_THAT(sockets, SizeIs(4));
    EXPECT_EQ(dynamic_cast<Image&>(*sockets[1]).picture(), "res/ui/icon/icon_31.png");
    EXPECT_EQ(sockets[1]->position().x, -18);

    piece.star = shopArtifactStar;
    // The piece has neither lock, sockets nor strengthening, so those marks of the rich record
    // have to go. What stays is 9997, and the shop's artifact adds 9994.
    setEquipImg(cfg, *slot, &piece, {.shop = true});
    EXPECT_THAT(decorations(), ElementsAre(9994, 9997));
    EXPECT_EQ(slot->picture(), "res/ui/images/img_40.png");

    piece.ceid = 1;
    setEquipImg(cfg, *slot, &piece);
    EXPECT_THAT(decorations(), IsEmpty());

    setItemImg(cfg, *slot, ItemId::ore, 5);
    // A count of 0 after a count of 5 leaves a single decoration; item id 0 then clears the slot
    // altogether.
    setItemImg(cfg, *slot, ItemId::ore, 0);
    EXPECT_THAT(decorations(), ElementsAre(101));
    setItemImg(cfg, *slot, 0, 5);
    EXPECT_THAT(decorations(), IsEmpty());

    MedalRecord medal{.cpid = 101, .auraid = 101, .islock = true};
    setPetImg(cfg, *slot, &medal, PetSlotKind::Bag);
    // Tag 10001 also appeared on the locked equipment above: both records are locked and share
    // that mark.
    EXPECT_THAT(decorations(), ElementsAre(9992, 10001));
    setPetImg(cfg, *slot, nullptr, PetSlotKind::Bag);
    EXPECT_THAT(decorations(), IsEmpty());
}

TEST_F(Painters, AnArtifactListsTheWholeBodyStepsAroundTheLowestStrengthening) {
    piece.advp = Props::DMG_INC_RATE;
    // Three stars give three steps of 2.0% each. With the lowest gear at +1 the first step is
    // active, and the next, 4.0% in total, needs +2. At +5 the steps stop at the third, 6.0%.
    // Without a lowest level the card ends with the artifact's own line and no steps are listed.
    piece.advlv = 3;
    const std::vector<std::pair<std::optional<int>, std::string>> cases{
        {std::nullopt, "3-star artifact:\nDamage Boost +6.0%\n"},
        {0, "+6.0%\nDamage Boost +2.0% [needs all gear +1]\n"},
        {1, "+2.0% [all gear +1: active]\nDamage Boost +4.0% [needs all gear +2]\n"},
        {5, "+6.0% [all gear +3: active]\nThe most for its stars\n"}};
    for (const auto& [lowest, ending] : cases)
        EXPECT_THAT(described({.minUpLv = lowest}), testing::EndsWith(ending));
}

TEST_F(Painters, GemsApartSplitsAnAttributeIntoItsOwnShareAndTheLastGems) {
    // No gem of the tables adds to a primary attribute.
    for (const int ruby : {101, 102})
        const_cast<GemRow&>(player.game().cfg.cfg_gem.at(ruby)).type = 1;
    piece.pstr = "1|50,3|7,26|90";
    piece.sock = 2;
    piece.gemstr = "101,102";
    // Has to follow a change of pstr, so that the card is built from the new attributes. Of the 50
    // Strength, 20 is shown as the gem's and 30 as the piece's own; Intellect has no gem and stays
    // whole at 7.
    piece.updateEquipInfo();
    EXPECT_THAT(described({.gemsApart = true}),
                testing::EndsWith("Strength +30 [Lv.2 Ruby +20]\nIntellect +7\n"));
}

TEST_F(Painters, DescriptionsCountTheOwnersSuitTheSocketsAndTheAura) {
    const User& user = player.game().user;
    piece.ismain = 2;
    EXPECT_THAT(described(), HasSubstr("0/5"));
    // The number of pieces worn can be passed in by suit: suit 2 with 4 pieces. Without it the
    // count comes from the user, who wears none.
    EXPECT_THAT(described({.ismainNum = {{2, 4}}}), HasSubstr("4/5"));

    piece.sock = 3;
    const float withGems = showEquipDetails(user, *panel, piece, {.showGems = true}).height;
    // The card with gems is drawn first and the plain one after it in the same panel. The heights
    // differ by the room for the sockets, and one child is left because the second card replaced
    // the first.
    EXPECT_EQ(withGems - showEquipDetails(user, *panel, piece).height, 67);
    EXPECT_THAT(panel->children(), SizeIs(1));

    for (const AuraRow& aura : user.cfg.cfg_pet_buff) {
        showPetDetails(user, *panel, {.cpid = 101, .plv = 1, .auraid = aura.auraid, .blv = 3, .bvalue = 150});
        // Level 3 times 150 is 450. Auras of type 1 show it as a plain number, the others as
        // hundredths of a percent, 4.5%.
        EXPECT_THAT(panel->get("txt_details").shownText(),
                    testing::EndsWith(aura.type == 1 ? "+450" : "+4.5%"));
    }
}

// Any server may send ids that our tables lack: the card leaves out what they name and shows the rest.
TEST_F(Painters, ACardLeavesOutWhatItsRecordNamesAndTheDataLacks) {
    constexpr int unknown = 4999;
    // The unknown attribute stands before the known one, so a reader that gave up at the first
    // unknown id would lose Intellect too.
    piece.pstr = "4999|10,3|7";
    piece.updateEquipInfo();
    const EquipRecord plain = piece;
    EXPECT_THAT(described(), HasSubstr("Intellect +7\n"));
    const std::vector<std::pair<std::string, std::function<void(EquipRecord&)>>> cases{
        {"main attribute", [](EquipRecord& spoilt) { spoilt.p1 = unknown; }},
        {"artifact attribute", [](EquipRecord& spoilt) { spoilt.advp = unknown * 1000 + unknown; }},
        {"suit", [](EquipRecord& spoilt) { spoilt.ismain = unknown; }},
        {"gem", [](EquipRecord& spoilt) { spoilt.sock = 1, spoilt.gemstr = "4999"; }},
    };
    for (const auto& [what, spoil] : cases) {
        // Starts from the unspoilt record at each turn, so a case shows the effect of its own
        // field and not of those before it.
        piece = plain;
        spoil(piece);
        const std::string shown = described({.showGems = true});
        EXPECT_THAT(shown, HasSubstr("Intellect +7\n")) << what;
        EXPECT_THAT(shown, Not(HasSubstr("4999"))) << what;
    }

    const User& user = player.game().user;
    showPetDetails(user, *panel, {.cpid = 101, .plv = 1, .auraid = unknown, .blv = 3, .bvalue = 150});
    // With an unknown aura the text ends after the medal's own attributes, and no aura line
    // follows.
    EXPECT_THAT(panel->get("txt_details").shownText(), testing::EndsWith("MP +12\n\n"));
}

} // namespace
} // namespace kestrel
