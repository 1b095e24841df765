/*
 * Builds the scenes of the display and input widget suites, each with nothing on its object but
 * the suite component. UISuiteScenes returns one shared list, while the frame and window scenes
 * have functions of their own and must be asked for by name.
 */
#include "selftest/scenes/UISuiteScenes.h"

#include "platform/engine/SceneObject.h"
#include "selftest/suites/DisplayWidgetSuites.h"
#include "selftest/suites/InputWidgetSuites.h"

namespace kel::testing {
namespace {

// The builder captures nothing, since the component type alone decides what is added.
template <class T>
SuiteScene Suite(const char* a_group, const char* a_name) {
    return ComponentScene(a_group, a_name,
                          [](platform::SceneObject& a_component) { a_component.AddBehavior<T>(); });
}

}  // namespace

const std::vector<SuiteScene>& UISuiteScenes() {
    // Made on the first call and kept until the program ends.
    static const std::vector<SuiteScene>* s_scenes = new std::vector<SuiteScene>{
        Suite<TestItemUnitTest>("DisplayWidgetTests", "TestItemUnitTest"),
        Suite<TestLabelUnitTest>("DisplayWidgetTests", "TestLabelUnitTest"),
        Suite<TestImageUnitTest>("DisplayWidgetTests", "TestImageUnitTest"),
        Suite<TestButtonUnitTest>("DisplayWidgetTests", "TestButtonUnitTest"),
        Suite<TestSliderUnitTest>("InputWidgetTests", "TestSliderUnitTest"),
        Suite<TestTextInputUnitTest>("InputWidgetTests", "TestTextInputUnitTest"),
        Suite<TestToggleUnitTest>("InputWidgetTests", "TestToggleUnitTest"),
    };
    return *s_scenes;
}

// Returned by value, a new description at each call.
SuiteScene FrameSuiteScene() {
    return Suite<TestFrameUnitTest>("InputWidgetTests", "TestFrameUnitTest");
}

SuiteScene WindowSuiteScene() {
    return Suite<TestWindowUnitTest>("InputWidgetTests", "TestWindowUnitTest");
}

}  // namespace kel::testing
