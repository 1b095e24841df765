// The game content's suites of the self-test facility (the ability database, unit
// configurations and node transitions), one CTest entry per suite component: each runs its
// test scene in a fresh headless engine under the bridge, with a fresh data folder for the
// fixture files and the packaged translations the ability factory reads.

#include <gtest/gtest.h>

#include "SelfTestBridge.h"
#include "data/translation/TranslationFixture.h"
#include "selftest/scenes/ContentSuiteScenes.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

#include <filesystem>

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
