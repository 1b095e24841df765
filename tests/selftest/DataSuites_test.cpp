// The data-layer suites of the self-test facility (resources, database access), one CTest
// entry per suite component: each runs its test scene in a fresh headless engine under the
// bridge, with a fresh data folder for the fixture file.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SelfTestBridge.h"
#include "data/DbFixture.h"
#include "selftest/scenes/DataSuiteScenes.h"
#include "support/EngineTest.h"

namespace {

// The parameter supplies both the name a scene is registered under and the function that builds
// it.
class DataSuite : public testsupport::EngineTest,
                  public ::testing::WithParamInterface<kel::testing::SuiteScene> {};

TEST_P(DataSuite, PassesUnderTheRunner) {
    // The scene is registered first because the run on the next line finds it by name.
    AddScene(GetParam().Name, GetParam().Build);
    selftestbridge::ExpectSuiteComponentPasses(Engine(), GetParam().Name);
}

// The generator turns each scene name into part of a test name, so the names must be unique and
// limited to characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(DataLayer, DataSuite, ::testing::ValuesIn(kel::testing::DataSuiteScenes()),
                         [](const auto& a_info) { return a_info.param.Name; });

}  // namespace

namespace {

// Unlike DataSuite, these tests pick scenes by name and run them in one engine, so that what one
// run leaves in the database file is there for the next.
class DatabaseSuiteRuns : public testsupport::EngineTest {};

TEST_F(DatabaseSuiteRuns, ALaterRunPassesAsTheFirstAndLeavesTheFileBehind) {
    const auto& scenes = kel::testing::DataSuiteScenes();
    const auto scene = std::find_if(scenes.begin(), scenes.end(), [](const auto& a_scene) {
        return a_scene.Name == "TestSqliteDatabaseUnitTest";
    });
    // Stops the test if the scene is not in the list, since the end iterator must not be
    // dereferenced below.
    ASSERT_NE(scene, scenes.end());
    // Registered once, outside the loop; both runs start the same scene by name.
    AddScene(scene->Name, scene->Build);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        selftestbridge::ExpectSelfTestScenePasses(Engine(), scene->Name);
    }
    const std::string file = datatest::DataPath("test_db");
    // Checked after the second run: the count is still 4, so that run did not pile its rows on top
    // of those of the first.
    EXPECT_EQ(datatest::QueryInt(file, "SELECT COUNT(*) FROM ParameterInt"), 4);
    EXPECT_EQ(datatest::QueryInt(file, "SELECT Value FROM ParameterInt WHERE Key = 1"), 10);
}

}  // namespace

namespace {

TEST_F(DatabaseSuiteRuns, BothSuitesShareTheFileAndEachRebuildsOnlyItsOwnTables) {
    const auto& scenes = kel::testing::DataSuiteScenes();
    std::vector<std::string> names;
    for (const char* name :
         {"TestSqliteDatabaseUnitTest", "TestPropertyResourceManagerDBInitializerUnitTest"}) {
        const auto scene = std::find_if(scenes.begin(), scenes.end(), [name](const auto& a_scene) {
            return a_scene.Name == name;
        });
        ASSERT_NE(scene, scenes.end()) << name;
        AddScene(scene->Name, scene->Build);
        names.push_back(scene->Name);
    }
    // The order is database, initializer, database, initializer, so each suite also runs on a file
    // the other has already filled.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        for (const std::string& name : names) {
            selftestbridge::ExpectSelfTestScenePasses(Engine(), name);
        }
    }
    const std::string file = datatest::DataPath("test_db");
    // The initializer suite ran last, so finding these 4 rows shows that it left the other suite's
    // table alone. The Stat and StatInt counts below come from its own last build.
    EXPECT_EQ(datatest::QueryInt(file, "SELECT COUNT(*) FROM ParameterInt"), 4);
    EXPECT_EQ(datatest::QueryInt(file, "SELECT COUNT(*) FROM Stat"), 6);
    EXPECT_EQ(datatest::QueryInt(file, "SELECT COUNT(*) FROM StatInt"), 3);
}

// The seeded Category row is the witness: the build drops that table before it fails on the view,
// so the row can only be there afterwards if the drop was undone along with the rest of the build.
TEST_F(DatabaseSuiteRuns, AFixtureBuildThatFailsHalfWayLeavesThePreviousTablesWhole) {
    const std::string file = datatest::DataPath("test_db");
    // DROP TABLE refuses a view, so the build fails after dropping Category and StatKey.
    datatest::RunSql(file,
                     "CREATE TABLE Category ( Hash INTEGER PRIMARY KEY, Name TEXT );"
                     "INSERT INTO Category VALUES ( 7, 'Kept' );"
                     "CREATE VIEW Stat AS SELECT Hash FROM Category;");
    const auto& scenes = kel::testing::DataSuiteScenes();
    const auto scene = std::find_if(scenes.begin(), scenes.end(), [](const auto& a_scene) {
        return a_scene.Name == "TestPropertyResourceManagerDBInitializerUnitTest";
    });
    ASSERT_NE(scene, scenes.end());
    AddScene(scene->Name, scene->Build);
    // The run is expected to fail, so its failures are taken as a result; the Expect variant would
    // report them against this test.
    const selftestbridge::SelfTestRun run = selftestbridge::RunSelfTestScene(Engine(), scene->Name);
    EXPECT_FALSE(run.failures.empty());
    EXPECT_EQ(datatest::QueryInt(file, "SELECT COUNT(*) FROM Category"), 1);
    // The count alone could also fit a rebuilt table with a single row; the hash 7 identifies the
    // row as the seeded one.
    EXPECT_EQ(datatest::QueryInt(file, "SELECT Hash FROM Category"), 7);
}

}  // namespace
