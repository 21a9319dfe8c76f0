/*
 * Checks the medals of the player and of the mercenaries. Medals in the bag lie in user.souls by
 * level and pid, worn ones in user.userPartnerSouls by mercenary and slot; the helpers write
 * straight to these stores and the tests then ask MedalCase. MedalCase also remembers which slots
 * are marked as new, so the order of the markSlotFor calls matters.
 */
#include "model/Model.h"
#include "tests/model/ModelFixture.h"

namespace kestrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MedalCaseTest : public ModelFixture {
protected:
    MedalCaseTest() { loadPartners(); }

    // Returns the stored record and not a copy, so a caller can still change it, as the locking of
    // medal 2 does.
    MedalRecord& give(Whole pid, int plv, int pjob = JobId::warrior) {
        MedalRecord medal{.pid = pid, .plv = plv, .pjob = pjob};
        user.souls[plv][pid] = medal;
        return user.souls[plv][pid];
    }
    // Fills the slot alone and leaves the bag and the mercenary's power untouched.
    void dress(Whole partnerid, int slot, Whole pid, int plv, int blv = 0) {
        user.userPartnerSouls[partnerid][slot] =
            MedalRecord{.pid = pid, .plv = plv, .partnerid = partnerid, .pettype = slot, .blv = blv};
    }
    static std::vector<Whole> ids(const std::vector<MedalRecord>& medals) {
        std::vector<Whole> pids;
        for (const MedalRecord& medal : medals)
            pids.push_back(medal.pid);
        return pids;
    }

    MedalCase& medals = model.medals;
};

TEST_F(MedalCaseTest, BagOrdersByLevelThenJobThenIdAndTheChooserByJob) {
    give(14, 2, JobId::mage);
    give(12, 2, JobId::warrior);
    give(11, 2, JobId::mage);
    give(20, 5, JobId::mage);
    give(13, 1, JobId::warrior);
    // The highest level comes first. Within level 2 the warrior's 12 precedes the mages' 11 and
    // 14, although 11 is the lower id.
    EXPECT_THAT(ids(medals.sorted()), ElementsAre(20, 12, 11, 14, 13));
    EXPECT_THAT(ids(medals.ofJob(JobId::warrior)), ElementsAre(12, 13));
    EXPECT_THAT(medals.ofJob(JobId::leader), IsEmpty());
}

TEST_F(MedalCaseTest, FodderIsTheLowestUnlockedUnwornSixButNeverTheMedalItself) {
    const MedalRecord fed = give(1, 1);
    for (const auto& [pid, plv] : {std::pair{9, 3}, {8, 1}, {7, 2}, {6, 1}, {5, 4}, {4, 2}, {3, 5}})
        give(pid, plv);
    give(2, 1).islock = true;
    // A record left in the bag of a medal that a mercenary wears.
    give(10, 1);
    dress(guardId, 1, 10, 1);
    // The lowest level goes first and then the lowest id: 6 and 8, 4 and 7, 9, 5. The level 5
    // medal 3 would be the seventh and is cut off; 1 is being fed, 2 is locked and 10 is worn.
    EXPECT_THAT(ids(medals.doequipPet(fed)), ElementsAre(6, 8, 4, 7, 9, 5));
}

TEST_F(MedalCaseTest, ANewMedalMarksTheWeakestSlotItBeatsThatHasNoMarkYet) {
    constexpr Whole leaderId = 502;
    // This list replaces the guard and the mage from the constructor, so further down no mercenary
    // has the mage's job.
    model.partners.applyList(json(R"([1, [{"partnerid": "502", "mainp": "2"}], "0"])"));
    dress(leaderId, 1, 31, 3);
    dress(leaderId, 2, 32, 2);
    dress(leaderId, 4, 34, 1);
    // The empty slot 3 is weakest and is taken first, then slot 4 with level 1. After that only
    // levels 2 and 3 are unmarked, and an equal level does not beat them.
    EXPECT_EQ(medals.markSlotFor(JobId::leader, 2), 3);
    EXPECT_EQ(medals.markSlotFor(JobId::leader, 2), 4);
    EXPECT_EQ(medals.markSlotFor(JobId::leader, 2), std::nullopt);
    EXPECT_TRUE(medals.isNewPet(JobId::leader, 3));
    medals.clearNewPet(JobId::leader, 4);
    // Slot 3 is as good as empty but still marked, so the freed slot 4 is chosen again.
    EXPECT_EQ(medals.markSlotFor(JobId::leader, 3), 4);

    dress(leaderId, 3, 33, 1);
    medals.resetLogin();
    // Forgetting the marks alone gives no slot, as a level 1 medal beats none of the worn ones.
    EXPECT_EQ(medals.markSlotFor(JobId::leader, 1), std::nullopt);
    // Only levels count; between equals the lower aura loses.
    dress(leaderId, 2, 32, 3, 2);
    dress(leaderId, 1, 31, 3, 5);
    dress(leaderId, 4, 34, 3, 1);
    dress(leaderId, 3, 33, 3, 1);
    // Slots 3 and 4 tie at level 3 and aura 1; the lower slot number wins.
    EXPECT_EQ(medals.markSlotFor(JobId::leader, 4), 3);
    // Before the list is loaded, or for a job without a mercenary, nothing is marked.
    EXPECT_EQ(medals.markSlotFor(JobId::mage, 8), std::nullopt);
}

TEST_F(MedalCaseTest, AChangeTakesTheOldMedalOffAndTheSlotFromTheReply) {
    dress(guardId, 2, 40, 3);
    give(41, 5);
    // The order names mercenary, slot and new medal. The reply carries the properties, the aura,
    // the worn medals and the new power; medal 42 is ignored because the order was for slot 2
    // alone.
    const std::optional<MedalRecord> off =
        medals.apply({guardId, 2, 41},
                     json(R"([1, "26|50", "39|500", [{"pid": 41, "plv": 5, "pettype": "2", "partnerid": 501},
                                                          {"pid": 42, "pettype": 3}], "140"])"));
    ASSERT_TRUE(off);
    EXPECT_EQ(off->pid, 40);
    EXPECT_EQ(off->partnerid, 0);
    EXPECT_EQ(medals.worn(guardId, 2)->pid, 41);
    EXPECT_EQ(medals.worn(guardId, 3), nullptr);
    EXPECT_EQ(medals.inBag(41), nullptr);
    // The old medal is handed back without a wearer but not filed, so the caller has to put it
    // into the bag.
    EXPECT_EQ(medals.inBag(40), nullptr);
    const PartnerRecord& guard = *model.partners.find(guardId);
    EXPECT_EQ(guard.zhanli, 140);
    EXPECT_DOUBLE_EQ(guard.soulAuraProps.get(Props::HP_INC_RATE), 500);

    // A reply that lists nothing for the slot leaves it empty; a refusal changes nothing.
    EXPECT_EQ(medals.apply({guardId, 2, 0}, json(R"([1, "", "", {}, "70"])"))->pid, 41);
    EXPECT_EQ(medals.worn(guardId, 2), nullptr);
    dress(guardId, 1, 43, 1);
    EXPECT_EQ(medals.apply({guardId, 1, 0}, json(R"([0, "No"])")), std::nullopt);
    EXPECT_EQ(medals.worn(guardId, 1)->pid, 43);
}

TEST_F(MedalCaseTest, AWornMedalInASlotNoMercenaryHasIsNotFiled) {
    inventory.fileBag(json(R"([1, {}, {}, [{"pid": 7, "partnerid": 501, "pettype": 9},
                                           {"pid": 8, "partnerid": 501, "pettype": 4}]])"));
    EXPECT_THAT(user.userPartnerSouls.get(guardId), ElementsAre(testing::Key(4)));
}

} // namespace
} // namespace kestrel
