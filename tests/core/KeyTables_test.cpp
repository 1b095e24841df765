// Builds every key table of the library and the game and checks that no two of
// their literals collide. Each area adds its tables here.

#include <gtest/gtest.h>

#include "core/basic/Keys.h"
#include "core/debug/Logger.h"
#include "support/TestEnvironment.h"

TEST(KeyTables, EveryLiteralHasAUniqueHash) {
    testsupport::ClearEngineLog();
    const auto& signal = kel::basic::Keys::Signal();
    const auto& command = kel::basic::Keys::Command();
    const auto& state = kel::basic::Keys::CompleteableState();
    EXPECT_EQ(signal.Completed.FullPath(), "Completed");
    EXPECT_EQ(command.ExcutionState.FullPath(), "ExcutionState");
    EXPECT_EQ(state.Succeeded.FullPath(), "Succeeded");
    EXPECT_EQ(&signal, &kel::basic::Keys::Signal());
    (void)kel::debug::Logger::k_assert();
    EXPECT_FALSE(testsupport::EngineLogContains("Key collision"));
}
