/*
 * Treats the GoogleTest tests linked into the program as journeys: it lists them as "Suite.Test"
 * and runs one by using that same name as the filter.
 */
#include "tools/stress/Journeys.h"

#include <gtest/gtest.h>

namespace kestrel {

std::vector<std::string> journeyNames() {
    testing::InitGoogleTest();
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    std::vector<std::string> names;
    for (int suiteIndex = 0; suiteIndex < tests.total_test_suite_count(); ++suiteIndex) {
        const testing::TestSuite& suite = *tests.GetTestSuite(suiteIndex);
        for (int index = 0; index < suite.total_test_count(); ++index)
            names.push_back(fmt::format("{}.{}", suite.name(), suite.GetTestInfo(index)->name()));
    }
    // The order of registration depends on the linker.
    std::ranges::sort(names);
    return names;
}

void runJourney(const std::string& name) {
    testing::InitGoogleTest();
    GTEST_FLAG_SET(filter, name);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    // Release hands ownership to the caller, hence the delete. Without the default printer,
    // GoogleTest's usual progress lines stay out of the output.
    delete listeners.Release(listeners.default_result_printer());
    std::ignore = RUN_ALL_TESTS();
}

} // namespace kestrel
