#pragma once
// The test scenes of the UI system and control suites (the widgets the emulators drive, the
// list control, the property access view control and the hand-tried controls scene), one per
// suite component, laid out as the other suites' scenes. Their scene data: a canvas of real
// widgets with the scripts that show their states; the item view templates of images and
// labels in a template manager view, an item view factory that shows images and labels, the
// layout the list views place their item views in, and property text views with their
// property ids.

#include <vector>

#include "selftest/scenes/CoreSuiteScenes.h"

namespace kel::testing {

// Every UI system and control suite component, in the order of its group.
[[nodiscard]] const std::vector<SuiteScene>& ControlSuiteScenes();

}  // namespace kel::testing
