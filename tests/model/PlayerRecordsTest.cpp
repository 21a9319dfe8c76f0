/*
 * Checks that defence log and rank entries survive the loose typing of server records, where a
 * number may arrive as text or be unreadable. Both parsers start from a parsed Value and fall back
 * to 0 or an empty string instead of failing. The flag passed to DefenceLogEntry::from tells it
 * where the challenger's fields are.
 */
#include "model/PlayerRecords.h"
#include "core/Value.h"

#include <gtest/gtest.h>

namespace kestrel {
namespace {

TEST(PlayerRecords, AChallengerIsReadFromItsRecordOrFromTheEntryItself) {
    const Value nested = Value::parse(
        R"({"puid": "20031", "uinfo": {"uname": "Bram", "ujob": "3", "sex": 2, "ulv": "41"}, "logid": 7,
            "result": "3", "time": "12-28 09:15"})");
    const Value flat = Value::parse(R"({"puid": 20031, "uname": "Bram", "ujob": 3, "sex": 2, "ulv": 41,
                                        "sid": "2003", "result": "x"})");
    // Both layouts must give the same challenger. The first pair names its type so that the braced
    // second one can be deduced.
    for (const auto& [entry, inlined] : {std::pair{nested, false}, {flat, true}}) {
        const DefenceLogEntry read = DefenceLogEntry::from(entry, inlined);
        EXPECT_EQ(read.challenger.uid, 20031);
        EXPECT_EQ(read.challenger.uname, "Bram");
        EXPECT_EQ(read.challenger.ujob, 3);
        EXPECT_EQ(read.challenger.ulv, 41);
    }
    EXPECT_EQ(DefenceLogEntry::from(nested).result, static_cast<int>(DefenceResult::lostToHigherRank));
    EXPECT_EQ(DefenceLogEntry::from(nested).time, "12-28 09:15");
    // The unreadable "x" becomes 0.
    EXPECT_EQ(DefenceLogEntry::from(flat, true).result, 0);
    EXPECT_EQ(DefenceLogEntry::from(flat, true).sid, 2003);
}

TEST(PlayerRecords, ARankEntryReadsNumbersLenientlyAndComputerPlayersHaveLowIds) {
    // The exponent form "1.5e3" is read as 1500, while the index "x" becomes 0 and the absent sig
    // stays empty.
    const RankEntry entry =
        RankEntry::from(Value::parse(R"({"uid": "9999", "index": "x", "zhanli": "1.5e3"})"));
    EXPECT_EQ(entry.index, 0);
    EXPECT_EQ(entry.player.zhanli, 1500);
    EXPECT_TRUE(entry.sig.empty());
    EXPECT_TRUE(isComputerPlayer(entry.player.uid));
    // The boundary id itself already belongs to a human.
    EXPECT_FALSE(isComputerPlayer(firstHumanPlayerId));
}

} // namespace
} // namespace kestrel
