#include "selftest/scenes/DataSuiteScenes.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "selftest/TestRunner.h"
#include "selftest/TestSuite.h"
#include "selftest/suites/DatabaseSuites.h"
#include "selftest/suites/ResourceSuites.h"

namespace kel::testing {
namespace {

template <class T>
SuiteScene Suite(const char* a_group, const char* a_name) {
    return {a_name,
            [group = std::string(a_group), name = std::string(a_name)](platform::Scene& a_scene) {
                platform::Engine& engine = a_scene.GetEngine();
                platform::SceneObject* runner = a_scene.CreateObject("TestRunner");
                runner->AddBehaviour<TestRunner>();
                platform::SceneObject* suite = engine.CreateObject(group, runner);
                suite->AddBehaviour<TestSuite>();
                engine.CreateObject(name, suite)->AddBehaviour<T>();
            }};
}

}  // namespace

const std::vector<SuiteScene>& DataSuiteScenes() {
    static const std::vector<SuiteScene>* s_scenes = new std::vector<SuiteScene>{
        Suite<TestResourceManagerUnitTest>("ResourceTests", "TestResourceManagerUnitTest"),
        Suite<TestPropertyResourceUnitTest>("ResourceTests", "TestPropertyResourceUnitTest"),
        Suite<TestPropertySerializedUnitTest>("ResourceTests", "TestPropertySerializedUnitTest"),
        Suite<db::testing::TestSqliteDatabaseUnitTest>("DatabaseTests",
                                                       "TestSqliteDatabaseUnitTest"),
    };
    return *s_scenes;
}

}  // namespace kel::testing
