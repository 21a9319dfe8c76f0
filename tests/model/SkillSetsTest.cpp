/*
 * Checks the editing of a skill set as an ordered list without gaps, its text form, and the
 * progress shown within a skill level. Editing functions return a new set, so one starting set
 * serves several checks. Progress is computed from a level's row and the total proficiency.
 */
#include "model/SkillSets.h"

#include <gtest/gtest.h>

namespace kestrel {
namespace {

TEST(SkillSets, ChoosingAndEmptyingSlots) {
    const SkillSet three{30101, 30301, 30901};
    EXPECT_EQ(skillSetText(withSlotEmptied(three, 2)), "30101,30901");
    EXPECT_EQ(skillSetText(withSlotEmptied({30101}, 1)), "");
    // Slots count from 1. Slot 5 lies beyond the two skills held, so the new one is appended as
    // the third and no gap is left.
    EXPECT_EQ(withSkillChosen({30101, 30301}, 5, 0, 30501), (SkillSet{30101, 30301, 30501}));
    EXPECT_EQ(withSkillChosen(three, 2, 30301, 30501), (SkillSet{30101, 30501, 30901}));
    // Slot 2 holds 30301, not the expected 30101, so the choice is ignored.
    EXPECT_EQ(withSkillChosen(three, 2, 30101, 30501), three) << "the slot no longer holds the skill";
    EXPECT_EQ(parseSkillSet("30101,0,x,-3,,30301"), (SkillSet{30101, 30301}));
}

TEST(SkillSets, ProficiencyOfALevel) {
    struct Case {
        SkillExpRow level;
        Whole proficiency;
        std::string label;
        double filled;
        bool overflows;
    };
    // Both bounds count: 150 in 101 to 300 gives 150 - 101 = 49 of 200. A level starting at 0 has
    // its upper bound as span. Going past the span caps the fill at 1 but not the label, and an
    // empty span gives 0 without a division by zero.
    for (const Case& test : std::vector<Case>{
             {{1, 0, 100}, 30, "30/100", 0.3, false},
             {{2, 101, 300}, 150, "49/200", 0.245, false},
             {{3, 100, 200}, 350, "250/101", 1, true},
             {{4, 10, 9}, 10, "0/0", 0, false},
         }) {
        const SkillProficiency shown = skillProficiency(&test.level, test.proficiency);
        EXPECT_EQ(shown.label, test.label);
        EXPECT_DOUBLE_EQ(shown.filled, test.filled) << test.label;
        EXPECT_EQ(shown.overflows, test.overflows) << test.label;
    }
    EXPECT_EQ(skillProficiency(nullptr, 30).label, "") << "a level without a row";
}

} // namespace
} // namespace kestrel
