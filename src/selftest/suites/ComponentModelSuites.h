#pragma once
// The suites of the model-view component pair: KComponent with its view
// KComponentKBehavior, Container with ContainerKBehavior, ComponentFactory and the view
// finder ComponentKBehaviorFinder, and the UI item factory. All functions are plain, so a suite
// runs within one frame. Views and factories a suite adds to its own scene object sit on fixture
// objects below it (FixtureBehavior) and are destroyed at once after each function.

#include <cstddef>

#include "core/mvc/engine/ComponentFactory.h"
#include "core/mvc/engine/ComponentKBehaviorFinder.h"
#include "core/mvc/engine/ContainerKBehavior.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "selftest/Test.h"
#include "selftest/TestResult.h"
#include "selftest/mocks/MockKComponentBehavior.h"
#include "selftest/suites/FixtureBehavior.h"
#include "selftest/suites/PlainSuite.h"

namespace kel::testing {

class TestKComponentUnitTest : public UnitTest {
public:
    void Init() override;
    void Prepare() override {}
    // Adds a new view (m_kComponentKBehavior).
    void PrepareTest() override;
    // Destroys it at once.
    void CleanupTest() override;
    void Cleanup() override {}

private:
    [[nodiscard]] mvc::engine::KComponentKBehavior& view() const;

    void testInitComponent(TestResult& a_result);
    void testOnEnabledChangedSignal(TestResult& a_result);
    void testEquals(TestResult& a_result);
    void testOnChangedSignal(TestResult& a_result);
    void testAddBinding(TestResult& a_result);
    void testRemoveBinding(TestResult& a_result);

    FixtureBehavior<mvc::engine::KComponentKBehavior> m_kComponentKBehavior;
};

class TestContainerUnitTest : public UnitTest {
public:
    // "Component1" and "Component2".
    static const structure::Key& k_component1() { return structure::StaticKey<"Component1">(); }
    static const structure::Key& k_component2() { return structure::StaticKey<"Component2">(); }

    void Init() override;
    void Prepare() override {}
    // Adds a new view (m_containerKBehavior).
    void PrepareTest() override;
    // Destroys it at once.
    void CleanupTest() override;
    void Cleanup() override {}

private:
    void testAdd(TestResult& a_result);
    void testHasComponent(TestResult& a_result);
    void testComponent(TestResult& a_result);
    void testInitComponent(TestResult& a_result);

    FixtureBehavior<mvc::engine::ContainerKBehavior> m_containerKBehavior;
};

class TestComponentFactoryUnitTest : public UnitTest {
public:
    void Init() override;
    void Prepare() override {}
    // Adds a new factory (m_componentFactory).
    void PrepareTest() override;
    // Destroys it at once.
    void CleanupTest() override;
    void Cleanup() override {}

private:
    [[nodiscard]] mvc::engine::ComponentFactory& factory() const;

    void testCreateSuccess(TestResult& a_result);
    void testCreateFailed(TestResult& a_result);

    FixtureBehavior<mvc::engine::ComponentFactory> m_componentFactory;
};

// The UI item factory: a slider made for the id of a slider view.
class TestItemFactoryUnitTest : public PlainSuite<UnitTest> {
public:
    void Init() override;

private:
    void testCreateGeneric(TestResult& a_result);
};

class TestComponentKBehaviorFinderUnitTest : public UnitTest {
public:
    TestComponentKBehaviorFinderUnitTest();

    void Init() override;
    // Makes "Parent" below the suite's object and "mock" at the scene's top level.
    void Prepare() override;
    void PrepareTest() override {}
    // Destroys the running function's mock view at once.
    void CleanupTest() override;
    // Destroys "Parent" and "mock" (deferred).
    void Cleanup() override;

    // The number of distinct ids among the component views of the loaded scenes.
    [[nodiscard]] std::size_t getCurrentCount() const;

private:
    // Adds the running function's mock view with the id to "mock".
    MockKComponentBehavior& addMockView(const structure::Key& a_id);
    [[nodiscard]] platform::SceneObject& parent() const;
    [[nodiscard]] platform::SceneObject& mock() const;
    [[nodiscard]] mvc::engine::ComponentKBehaviorFinder& finder() const;

    void testInitializeFinder(TestResult& a_result);
    void testInitializeFinderWithParent(TestResult& a_result);
    void testUpdateContentWithoutParent(TestResult& a_result);
    void testUpdateContentWithParent(TestResult& a_result);
    void testFind(TestResult& a_result);
    void testChangedSignal(TestResult& a_result);

    mvc::engine::ComponentKBehaviorFinderPtr m_finder;
    const structure::Key k_behavior;
    platform::Ref<platform::SceneObject> m_mockParent;
    platform::Ref<platform::SceneObject> m_mockKBehaviorSceneObject;
    FixtureBehavior<MockKComponentBehavior> m_mockBehavior;
};

}  // namespace kel::testing
