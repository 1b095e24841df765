#include "selftest/scenes/BattlefieldSuiteScenes.h"

#include "platform/engine/SceneObject.h"
#include "selftest/suites/EquipmentSuites.h"

namespace kel::testing {
namespace {

template <class T>
SuiteScene Suite(const char* a_group, const char* a_name) {
    return ComponentScene(a_group, a_name,
                          [](platform::SceneObject& a_component) { a_component.AddBehavior<T>(); });
}

}  // namespace

const std::vector<SuiteScene>& BattlefieldSuiteScenes() {
    // TestModifierUnitTest has no scene: its one function checks nothing.
    static const std::vector<SuiteScene>* s_scenes = new std::vector<SuiteScene>{
        Suite<TestEquipmentUnitTest>("EquipmentTests", "TestEquipmentUnitTest"),
        Suite<TestPartUnitTest>("EquipmentTests", "TestPartUnitTest"),
        Suite<TestEquipmentStatSetUnitTest>("EquipmentTests", "TestEquipmentStatSetUnitTest"),
        Suite<TestEquipmentMountBookkeeperUnitTest>("EquipmentTests",
                                                    "TestEquipmentMountBookkeeperUnitTest"),
        Suite<TestRequirementUnitTest>("EquipmentTests", "TestRequirementUnitTest"),
        Suite<TestEquipmentSystemTest>("EquipmentTests", "TestEquipmentSystemTest"),
    };
    return *s_scenes;
}

}  // namespace kel::testing
