/*
 * Describes the scenes of the core suites as named builders; no object is created until a builder
 * is called with a scene. ComponentScene lays out the common tree of runner, suite object and
 * component object, and then calls a fill function on the last of them. The Suite template
 * supplies that fill function for a component type which needs no arguments, and adds the two mock
 * objects on request. CoreSuiteScenes gathers the results in one list, made on the first call and
 * shared by later callers.
 */
#include "selftest/scenes/CoreSuiteScenes.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "selftest/TestRunner.h"
#include "selftest/TestSuite.h"
#include "selftest/mocks/MockKObjectBehavior.h"
#include "selftest/suites/BindingProxySuites.h"
#include "selftest/suites/BindingSuites.h"
#include "selftest/suites/ComponentModelSuites.h"
#include "selftest/suites/ObjectAndPropertySuites.h"
#include "selftest/suites/ObjectSystemSuite.h"
#include "selftest/suites/SignalAndConnectionSuites.h"
#include "selftest/suites/StatSuites.h"

namespace kel::testing {
namespace {

// Chosen per suite: Scene adds the two mock objects below the component's object, None adds
// nothing there.
enum class Mocks { None, Scene };

// Nothing ties a_name to T: the name is typed by hand beside the type in each list entry, so
// renaming a component means changing both.
template <class T>
SuiteScene Suite(const char* a_group, const char* a_name, Mocks a_mocks = Mocks::None) {
    // a_mocks is captured by value because the builder runs after this call has returned and its
    // parameters are gone.
    return ComponentScene(a_group, a_name, [a_mocks](platform::SceneObject& a_component) {
        a_component.AddBehavior<T>();
        if (a_mocks == Mocks::Scene) {
            platform::Engine& engine = a_component.GetEngine();
            // Both mocks become children of the component's own object, and they are created after
            // T has been added to it.
            engine.CreateObject("MockKObjectBehavior", &a_component)
                ->AddBehavior<MockKObjectBehavior>();
            engine.CreateObject("MockKObjectBehavior_Player", &a_component)
                ->AddBehavior<MockKObjectBehavior_Player>();
        }
    });
}

}  // namespace

SuiteScene ComponentScene(std::string a_group, std::string a_name,
                          std::function<void(platform::SceneObject&)> a_fill) {
    // a_name is copied, once into the scene's Name and once into the builder, while the group and
    // the fill function are needed only by the builder and can be moved. The builder owns its
    // captures and does not change them, so it can be called for more than one scene.
    return {a_name, [group = std::move(a_group), name = a_name,
                     fill = std::move(a_fill)](platform::Scene& a_scene) {
                platform::Engine& engine = a_scene.GetEngine();
                // The runner is the root, so it is created through the scene and without a parent.
                // The objects below it are created through the engine, from the top down, because
                // each call needs its parent.
                platform::SceneObject* runner = a_scene.CreateObject("TestRunner");
                runner->AddBehavior<TestRunner>();
                platform::SceneObject* suite = engine.CreateObject(group, runner);
                suite->AddBehavior<TestSuite>();
                // The fill function runs last, when the runner and the suite are already in place
                // above the component's object.
                fill(*engine.CreateObject(name, suite));
            }};
}

const std::vector<SuiteScene>& CoreSuiteScenes() {
    // Made once, on the first call, and not deleted, so the returned reference stays valid and no
    // destructor runs for the list at program exit.
    static const std::vector<SuiteScene>* s_scenes = new std::vector<SuiteScene>{
        Suite<TestBasicSignalParameter>("ObjectTests", "TestBasicSignalParameter"),
        Suite<TestKObject>("ObjectTests", "TestKObject"),
        Suite<TestMetaType>("ObjectTests", "TestMetaType"),
        Suite<TestProperty>("ObjectTests", "TestProperty"),
        Suite<TestPropertyChangedSignalParam>("ObjectTests", "TestPropertyChangedSignalParam"),
        Suite<TestSignalizingProperty>("ObjectTests", "TestSignalizingProperty"),
        Suite<TestIncrementalIdUnitTest>("ObjectTests", "TestIncrementalIdUnitTest"),
        Suite<TestSignalConnection>("SignalTests", "TestSignalConnection"),
        Suite<TestSignalPublishingBookKeeper>("SignalTests", "TestSignalPublishingBookKeeper"),
        Suite<TestSignalSubscribingBookkeeper>("SignalTests", "TestSignalSubscribingBookkeeper"),
        Suite<TestSignalPublisherProxyUnitTest>("SignalTests", "TestSignalPublisherProxyUnitTest"),
        Suite<TestSignalUnitTest>("SignalTests", "TestSignalUnitTest"),
        Suite<TestStatUnitTest>("StatTests", "TestStatUnitTest"),
        Suite<TestStatSetUnitTest>("StatTests", "TestStatSetUnitTest"),
        Suite<TestStatObjectUnitTest>("StatTests", "TestStatObjectUnitTest"),
        Suite<TestAdaptingStatSetUnitTest>("StatTests", "TestAdaptingStatSetUnitTest"),
        Suite<TestStatSystemTest>("StatTests", "TestStatSystemTest"),
        Suite<TestKObjectSystemTest>("ObjectSystemTests", "TestKObjectSystemTest", Mocks::Scene),
        Suite<TestOneDirectionalBindingUnitTest>("BindingTests",
                                                 "TestOneDirectionalBindingUnitTest"),
        Suite<TestOneDirectionalBindingSystemTest>(
            "BindingTests", "TestOneDirectionalBindingSystemTest", Mocks::Scene),
        Suite<TestTwoDirectionalBinding>("BindingTests", "TestTwoDirectionalBinding"),
        Suite<TestTwoDirectionalBindingSystemTest>(
            "BindingTests", "TestTwoDirectionalBindingSystemTest", Mocks::Scene),
        Suite<TestBindingProxyUnitTest>("BindingProxyTests", "TestBindingProxyUnitTest"),
        Suite<TestBindingProxySystemTest>("BindingProxyTests", "TestBindingProxySystemTest",
                                          Mocks::Scene),
        Suite<TestKComponentUnitTest>("ComponentTests", "TestKComponentUnitTest"),
        Suite<TestContainerUnitTest>("ComponentTests", "TestContainerUnitTest"),
        Suite<TestComponentFactoryUnitTest>("ComponentTests", "TestComponentFactoryUnitTest"),
        Suite<TestItemFactoryUnitTest>("ComponentTests", "TestItemFactoryUnitTest"),
        Suite<TestComponentKBehaviorFinderUnitTest>("ComponentTests",
                                                    "TestComponentKBehaviorFinderUnitTest"),
    };
    return *s_scenes;
}

}  // namespace kel::testing
