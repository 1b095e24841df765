#pragma once
// The test scenes of the game's own suites, one per suite component, laid out as the
// object-model suites' scenes: a root "TestRunner" with the runner, the group's suite object
// with a TestSuite, and the component's object with the scene data the component needs below
// it (the control suite's dialog, button and state labels on a canvas of constant pixel size).

#include <vector>

#include "selftest/scenes/CoreSuiteScenes.h"

namespace vandrel::testing {

// Every game suite component that registers a function, in the order of its group.
[[nodiscard]] const std::vector<kel::testing::SuiteScene>& GameSuiteScenes();

// The scene of TestEquipmentConfigurationSystemTest, which registers no function.
[[nodiscard]] kel::testing::SuiteScene EquipmentConfigurationSuiteScene();

}  // namespace vandrel::testing
