// The short form of fuzzing: every target on its seeds, and on changes to them that are the same in every
// run.
#include "tests/fuzz/Mutation.h"
#include "tests/fuzz/targets/Target.h"

namespace kestrel::fuzz {
namespace {

constexpr int mutations = 1500;

class Fuzz : public testing::TestWithParam<std::string> {};

TEST_P(Fuzz, ReadsOrRefusesWhateverItIsGiven) {
    const Target target = makeTarget(GetParam());
    ASSERT_FALSE(target.seeds.empty());
    for (const std::string& seed : target.seeds)
        ASSERT_NO_THROW(target.read(seed)) << seed;

    Random random(1);
    for (int round = 0; round < mutations; ++round) {
        const std::string input = mutate(random.pick(target.seeds), target.seeds, random);
        ASSERT_NO_THROW(target.accepts(input)) << testing::PrintToString(input);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, Fuzz, testing::ValuesIn(targetNames()),
                         [](const auto& target) { return target.param; });

} // namespace
} // namespace kestrel::fuzz
