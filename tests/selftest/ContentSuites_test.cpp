// The game content's suites of the self-test facility (the ability database, unit
// configurations and node transitions), one CTest entry per suite component: each runs its
// test scene in a fresh headless engine under the bridge, with a fresh data folder for the
// fixture files and the packaged translations the ability factory reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "SelfTestBridge.h"
#include "core/structure/Key.h"
#include "data/DbFixture.h"
#include "data/translation/TranslationFixture.h"
#include "selftest/scenes/ContentSuiteScenes.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

class ContentSuite : public testsupport::EngineTest,
                     public ::testing::WithParamInterface<kel::testing::SuiteScene> {};

TEST_P(ContentSuite, PassesUnderTheRunner) {
    const auto image = testsupport::ResourcesFolder() / "DB" / "Translations.db";
    std::filesystem::create_directories(image.parent_path());
    datatest::BuildTranslations(image.string(), {});
    AddScene(GetParam().Name, GetParam().Build);
    selftestbridge::ExpectSuiteComponentPasses(Engine(), GetParam().Name);
}

INSTANTIATE_TEST_SUITE_P(Content, ContentSuite,
                         ::testing::ValuesIn(kel::testing::ContentSuiteScenes()),
                         [](const auto& a_info) { return a_info.param.Name; });

}  // namespace

namespace {

class AbilitySuiteRuns : public testsupport::EngineTest {};

// The two ability suites share their file: each run rebuilds its tables (the filters are
// numbered from 1 again), and the controller suite's second write of its module adds no row.
TEST_F(AbilitySuiteRuns, TheSuitesShareTheirFileAndEachRunStartsClean) {
    const auto image = testsupport::ResourcesFolder() / "DB" / "Translations.db";
    std::filesystem::create_directories(image.parent_path());
    datatest::BuildTranslations(image.string(), {});
    const auto& scenes = kel::testing::ContentSuiteScenes();
    std::vector<std::string> names;
    for (const char* name : {"TestAbilityDBControllerUnitTest", "TestAbilityFactorySystemTest",
                             "TestAbilityDBControllerUnitTest"}) {
        const auto scene = std::find_if(scenes.begin(), scenes.end(), [name](const auto& a_scene) {
            return a_scene.Name == name;
        });
        ASSERT_NE(scene, scenes.end()) << name;
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            AddScene(scene->Name, scene->Build);
        }
        names.push_back(name);
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        selftestbridge::ExpectSelfTestScenePasses(Engine(), name);
    }
    const std::string file = datatest::DataPath("AbilityTestDB");
    const std::string written = std::to_string(kel::structure::Key("").Hash());
    EXPECT_EQ(datatest::QueryInt(file, "SELECT MAX(TargetFilterId) FROM TargetFilter"), 4);
    EXPECT_EQ(datatest::QueryInt(
                  file, "SELECT COUNT(*) FROM TargetFilter WHERE AbilityModuleKey = " + written),
              1);
    EXPECT_EQ(datatest::QueryInt(file,
                                 "SELECT COUNT(*) FROM PartAbilityCombination WHERE "
                                 "AbilityModuleKey = " +
                                     written),
              1);
}

}  // namespace
