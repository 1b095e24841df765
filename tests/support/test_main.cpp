/*
 * Registers the environment before RUN_ALL_TESTS, which runs its SetUp first.
 */
#include <gtest/gtest.h>

namespace testsupport {
void RegisterEnvironment();
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::RegisterEnvironment();
    return RUN_ALL_TESTS();
}
