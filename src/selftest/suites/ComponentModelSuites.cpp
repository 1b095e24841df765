/*
 * Tests the component model through real scene objects: components and their views, containers,
 * the two factories and the view finder. The first three suites add a fresh view or factory to the
 * suite's own object in PrepareTest and destroy it in CleanupTest, so their test methods reach it
 * through a checked accessor and start without leftovers. The item factory test builds and
 * destroys its fixtures itself. The finder suite instead keeps two scene objects across its tests
 * and swaps just the view on one of them. Since views elsewhere in the scene are also found by a
 * search without a parent, its counts are compared with a baseline taken first.
 */
#include "selftest/suites/ComponentModelSuites.h"

#include <unordered_set>

#include "core/basic/IncrementalId.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/OneDirectionalBinding.h"
#include "core/basic/SignalizingProperty.h"
#include "core/mvc/Container.h"
#include "core/mvc/Item.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/Keys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/SliderWidget.h"
#include "selftest/TestAbort.h"
#include "selftest/mocks/MockSliderKBehavior.h"
#include "selftest/mocks/SlotHelpers.h"
#include "ui/ui/Slider.h"
#include "ui/ui/engine/UIItemFactory.h"

namespace kel::testing {

using basic::KObject;
using mvc::Container;
using mvc::KComponent;
using mvc::engine::ComponentKBehaviorFinder;
using structure::Key;

namespace {

// Two calls with the same name give two separate objects with equal ids, which is what the
// equality test relies on.
std::shared_ptr<KComponent> Component(const char* a_name) {
    return KObject::Make<KComponent>(Key(a_name));
}

}  // namespace

// --- TestKComponentUnitTest ---------------------------------------------------------------

void TestKComponentUnitTest::Init() {
    using S = TestKComponentUnitTest;
    addTest(&S::testInitComponent, "Test init of component");
    addTest(&S::testOnEnabledChangedSignal, "Test on enabled changed signal");
    addTest(&S::testEquals, "Test equals");
    addTest(&S::testOnChangedSignal, "Test on changed signal");
    addTest(&S::testAddBinding, "Test AddBinding");
    addTest(&S::testRemoveBinding, "Test RemoveBinding");
}

// The view is attached to the suite's own object, so it exists before the test method runs. A
// binding or component given to the view in one test is not seen by the next, which gets a new
// view.
void TestKComponentUnitTest::PrepareTest() {
    m_kComponentKBehavior.Add(Object(), "KComponentKBehavior");
}

void TestKComponentUnitTest::CleanupTest() {
    m_kComponentKBehavior.DestroyNow();
}

// Valid between PrepareTest and CleanupTest; outside that span there is no view to return.
mvc::engine::KComponentKBehavior& TestKComponentUnitTest::view() const {
    return m_kComponentKBehavior.Checked("The view under test");
}

void TestKComponentUnitTest::testInitComponent(TestResult& a_result) {
    mvc::engine::KComponentKBehavior& view = this->view();
    const auto c = Component("Component");
    // The view's state is set before the component is attached, so the later comparison has a
    // known value to meet: both sides must read true once SetComponent has joined them.
    view.SetEnabled(true);
    view.SetComponent(c);
    a_result.Verify(c->HasProperty(KComponent::k_Keys().Enabled),
                    "KComponent was initilized, so Enabled property should exists. ");
    a_result.Compare(c->Enabled(), true,
                     "KComponent and KComponentKBehavior have different values ");
}

void TestKComponentUnitTest::testOnEnabledChangedSignal(TestResult& a_result) {
    mvc::engine::KComponentKBehavior& view = this->view();
    const auto c = Component("Component");
    view.SetEnabled(true);
    view.SetComponent(c);
    a_result.Compare(c->Enabled(), true,
                     "KComponent and KComponentKBehavior have different values ");
    // The change is made on the component and read back on the view, so this covers the direction
    // from component to view. Starting from true on both sides makes false proof that the change
    // was carried over.
    c->SetEnabled(false);
    a_result.Compare(view.Enabled(), false,
                     "KComponent and KComponentKBehavior have different values ");
}

// a and b are different objects sharing the id "Component1", so equality must come from their
// content and not their address. The third component shows that a different id is told apart.
void TestKComponentUnitTest::testEquals(TestResult& a_result) {
    const auto a = Component("Component1");
    const auto b = Component("Component1");
    const auto d = Component("Component3");
    a_result.Verify(a->Equals(b.get()), "Components must be equal");
    a_result.VerifyNot(a->Equals(d.get()), "Components must not be equal");
}

void TestKComponentUnitTest::testOnChangedSignal(TestResult& a_result) {
    const auto owner = Component("Component");
    // The property starts at 1 and is later set to 2, so the write is a real change of value.
    const auto p = std::make_shared<basic::SignalizingProperty<int>>(Key("Prop"), 1, owner.get());
    owner->AddProperty(p);
    const Flag flag = NewFlag();
    // The slot is connected on the property itself, while the write below goes through the owner
    // by key. The flag is therefore raised only if the owner writes to this very property object,
    // and the connection has to exist before the write.
    p->Connect(owner.get(), basic::Keys::Signal().ChangedSignal, FlagSlot(flag));
    owner->SetProperty<int>(Key("Prop"), 2);
    a_result.Verify(*flag, "signal did not received");
}

namespace {

// The objects of the binding functions: "Prop" (1) on an owner and on a subscriber (both
// with the owner as signal owner), bound one way from the owner to the subscriber.
struct BindingObjects {
    // Declared before the binding because members are initialised in this order and the
    // constructor body uses the key and both components.
    Key k{"Prop"};
    std::shared_ptr<KComponent> owner = Component("Component");
    std::shared_ptr<KComponent> subscriber = Component("Component2");
    std::shared_ptr<basic::OneDirectionalBinding> b;

    BindingObjects() {
        owner->AddProperty(std::make_shared<basic::SignalizingProperty<int>>(k, 1, owner.get()));
        subscriber->AddProperty(
            std::make_shared<basic::SignalizingProperty<int>>(k, 1, owner.get()));
        // Made last, when both components already hold an int property under k. The subscriber's
        // property is a separate object, though it names the same signal owner.
        b = std::make_shared<basic::OneDirectionalBinding>(owner, subscriber, k);
    }
};

}  // namespace

void TestKComponentUnitTest::testAddBinding(TestResult& a_result) {
    mvc::engine::KComponentKBehavior& view = this->view();
    const BindingObjects objects;
    a_result.Verify(view.AddBinding(objects.b), "Binding should be added");
    // The very same binding is offered twice: the first call must return true and the second
    // false, without disturbing the one already held.
    a_result.VerifyNot(view.AddBinding(objects.b),
                       "Binding should not be added, because already added");
}

void TestKComponentUnitTest::testRemoveBinding(TestResult& a_result) {
    mvc::engine::KComponentKBehavior& view = this->view();
    const BindingObjects objects;
    a_result.Verify(view.AddBinding(objects.b), "Binding should be added");
    // Removal goes by the property key, not by the binding object. After the first call nothing is
    // left under that key, so the repeat must report false instead of failing.
    a_result.Verify(view.RemoveBinding(objects.k), "Binding removed not worked");
    a_result.VerifyNot(view.RemoveBinding(objects.k), "Binding already removed");
}

// --- TestContainerUnitTest ----------------------------------------------------------------

void TestContainerUnitTest::Init() {
    using S = TestContainerUnitTest;
    addTest(&S::testAdd, "Add Component and check if added");
    addTest(&S::testHasComponent, "Add Component and check if added");
    addTest(&S::testComponent, "Add Component and get component");
    addTest(&S::testInitComponent, "Test init of component");
}

void TestContainerUnitTest::PrepareTest() {
    m_containerKBehavior.Add(Object(), "ContainerKBehavior");
}

void TestContainerUnitTest::CleanupTest() {
    m_containerKBehavior.DestroyNow();
}

namespace {

// An item child (the base kind of the UI items).
std::shared_ptr<mvc::Item> Item(const Key& a_id) {
    // The id passed in is the one the container is later asked for.
    return KObject::Make<mvc::Item>(a_id);
}

}  // namespace

void TestContainerUnitTest::testAdd(TestResult& a_result) {
    const auto c = KObject::Make<Container>(Key("Container"));
    c->Add(Item(k_component1()));
    a_result.Verify(c->HasComponent(k_component1()), "Container did not add component");
}

void TestContainerUnitTest::testHasComponent(TestResult& a_result) {
    const auto c = KObject::Make<Container>(Key("Container"));
    c->Add(Item(k_component1()));
    a_result.Verify(c->HasComponent(k_component1()), "Container did not add component");
    // The negative check matters as much as the positive one: without it, a HasComponent that
    // answered true for every key would pass.
    a_result.VerifyNot(c->HasComponent(k_component2()), "Container should not have component");
}

void TestContainerUnitTest::testComponent(TestResult& a_result) {
    const auto c = KObject::Make<Container>(Key("Container"));
    const auto i = Item(k_component1());
    c->Add(i);
    // Compares the shared pointers, so the container must hand back the same object and not an
    // equal one with the same id.
    a_result.Verify(c->Component(k_component1()) == i,
                    "Added component and get component not same");
}

void TestContainerUnitTest::testInitComponent(TestResult& a_result) {
    mvc::engine::ContainerKBehavior& view = m_containerKBehavior.Checked("The view under test");
    const auto c = KObject::Make<Container>(Key("Container"));
    // Content is checked on both sides of SetComponent: null on the fresh view, set afterwards.
    // This ties its creation to the component being attached.
    a_result.Verify(view.Content() == nullptr, "Content not initilized, Content should be null");
    view.SetComponent(c);
    a_result.Verify(view.Content() != nullptr, "Content should be not null");
}

// --- TestComponentFactoryUnitTest ---------------------------------------------------------

void TestComponentFactoryUnitTest::Init() {
    using S = TestComponentFactoryUnitTest;
    addTest(&S::testCreateSuccess, "Test successful create a component");
    addTest(&S::testCreateFailed, "Test failing create a component");
}

void TestComponentFactoryUnitTest::PrepareTest() {
    m_componentFactory.Add(Object(), "ComponentFactory");
}

void TestComponentFactoryUnitTest::CleanupTest() {
    m_componentFactory.DestroyNow();
}

mvc::engine::ComponentFactory& TestComponentFactoryUnitTest::factory() const {
    return m_componentFactory.Checked("The factory under test");
}

void TestComponentFactoryUnitTest::testCreateSuccess(TestResult& a_result) {
    mvc::engine::ComponentFactory& factory = this->factory();
    const Key k("k_component");
    FixtureBehavior<MockKComponentBehavior> mockView;
    // The view sits on the factory's own object and has its id before Init runs, so it is in place
    // when the factory is initialised.
    mockView.Add(factory.Object(), "MockKComponentBehavior").SetID(k);
    factory.Init();
    const auto x = factory.Create<KComponent>(basic::MakeIncrementalId(k));
    a_result.CompareNot(x, nullptr, "KComponent should be created");
    // The request carries an incremental id built from k, yet the created component must bear
    // plain k. The pointer passes through Checked first, so reading Id() does not depend on the
    // comparison above having stopped the test.
    a_result.Compare(Checked(x, "The created component").Id(), k,
                     "KComponent should have correct Id");
    // The view goes before the factory, which CleanupTest destroys after the test.
    mockView.DestroyNow();
}

void TestComponentFactoryUnitTest::testCreateFailed(TestResult& a_result) {
    mvc::engine::ComponentFactory& factory = this->factory();
    // Same request as in the successful case, but no view is placed on the factory's object. The
    // expected outcome is a null result, not an aborted call.
    factory.Init();
    const auto x = factory.Create<KComponent>(basic::MakeIncrementalId(Key("k_component")));
    a_result.Compare(
        x, nullptr,
        "KComponent should be null and not created, because KComponentBehavior should not exits");
}

// --- TestItemFactoryUnitTest -------------------------------------------------------------

void TestItemFactoryUnitTest::Init() {
    addTest(&TestItemFactoryUnitTest::testCreateGeneric,
            "Test to create a component with generics");
}

// Both fixtures are local, so this test builds and tears them down by itself. The slider view also
// gets a SliderWidget on the same scene object, and view, widget and id are all in place before
// the factory's Init.
void TestItemFactoryUnitTest::testCreateGeneric(TestResult& a_result) {
    FixtureBehavior<ui::engine::UIItemFactory> factory;
    ui::engine::UIItemFactory& made = factory.Add(Object(), "UIItemFactory");
    FixtureBehavior<MockSliderKBehavior> mockView;
    MockSliderKBehavior& view = mockView.Add(made.Object(), "MockSliderKBehavior");
    (void)view.Object().AddBehavior<platform::SliderWidget>();
    const Key k("k_component");
    view.SetID(k);
    made.Init();
    const auto x = made.Create<ui::Slider>(basic::MakeIncrementalId(k));
    a_result.CompareNot(x, nullptr, "KComponent should be created");
    mockView.DestroyNow();
    factory.DestroyNow();
}

// --- TestComponentKBehaviorFinderUnitTest -------------------------------------------------

TestComponentKBehaviorFinderUnitTest::TestComponentKBehaviorFinderUnitTest()
    : k_behavior("k_behavior") {}

void TestComponentKBehaviorFinderUnitTest::Init() {
    using S = TestComponentKBehaviorFinderUnitTest;
    addTest(&S::testInitializeFinder, "Test init of finder");
    addTest(&S::testInitializeFinderWithParent, "Test init of finder with parent");
    addTest(&S::testUpdateContentWithoutParent, "Test update content of finder");
    addTest(&S::testUpdateContentWithParent, "Test update content of finder with parent");
    addTest(&S::testFind, "Test find of finder");
    addTest(&S::testChangedSignal, "Test changed signal of finder");
}

// Parent hangs below the suite's object, while mock is created without a parent. A finder limited
// to Parent therefore sees a view on mock only after the test has moved mock below it.
void TestComponentKBehaviorFinderUnitTest::Prepare() {
    platform::Engine& engine = Object().GetEngine();
    m_mockParent = engine.CreateObject("Parent", &Object());
    m_mockKBehaviorSceneObject = engine.CreateObject("mock");
}

// Removes the view but leaves both scene objects for the next test. A leftover view with the id
// k_behavior would already be counted in the baseline n, and adding another with that id would not
// give the expected n + 1. The finder also stays in m_finder, so each test assigns a new one
// before using it.
void TestComponentKBehaviorFinderUnitTest::CleanupTest() {
    m_mockBehavior.DestroyNow();
}

void TestComponentKBehaviorFinderUnitTest::Cleanup() {
    platform::Engine& engine = Object().GetEngine();
    // Each object is looked up again right before it is destroyed, and one that is no longer there
    // is skipped.
    if (platform::SceneObject* parent = m_mockParent.Get()) {
        engine.Destroy(parent);
    }
    if (platform::SceneObject* mock = m_mockKBehaviorSceneObject.Get()) {
        engine.Destroy(mock);
    }
}

// Counts distinct ids, not views: three views with the ids a, a and b give 2. This is the baseline
// for finders without a parent, taken over the whole scene.
std::size_t TestComponentKBehaviorFinderUnitTest::getCurrentCount() const {
    std::unordered_set<Key, structure::KeyHasher> ids;
    for (const mvc::engine::KComponentKBehavior* view :
         Object().GetEngine().FindObjectsOfType<mvc::engine::KComponentKBehavior>()) {
        ids.insert(view->Id());
    }
    return ids.size();
}

// Attaches the view to mock and sets its id at once, so a finder updated afterwards meets it under
// a_id. One view is held at a time, and CleanupTest destroys it.
MockKComponentBehavior& TestComponentKBehaviorFinderUnitTest::addMockView(const Key& a_id) {
    MockKComponentBehavior& view = m_mockBehavior.Add(mock(), "MockKComponentBehavior");
    view.SetID(a_id);
    return view;
}

platform::SceneObject& TestComponentKBehaviorFinderUnitTest::parent() const {
    return Checked(m_mockParent.Get(), "The scene object Parent");
}

platform::SceneObject& TestComponentKBehaviorFinderUnitTest::mock() const {
    return Checked(m_mockKBehaviorSceneObject.Get(), "The scene object mock");
}

ComponentKBehaviorFinder& TestComponentKBehaviorFinderUnitTest::finder() const {
    return Checked(m_finder, "The finder");
}

void TestComponentKBehaviorFinderUnitTest::testInitializeFinder(TestResult& a_result) {
    // Taken before the view is added; taken afterwards, n would already include it and n + 1 could
    // not be reached. The id must likewise be one that no other view in the scene uses.
    const std::size_t n = getCurrentCount();
    const Key unique("unique_12435566");
    addMockView(unique);
    // Built after the view exists and with no UpdateContent call, so the constructor itself has to
    // collect the views.
    m_finder = KObject::Make<ComponentKBehaviorFinder>();
    a_result.Compare(finder().Components().size(), n + 1, "Component count should be 1");
    a_result.CompareNot(finder().Component(unique), nullptr, "kBehavior should not be null");
}

void TestComponentKBehaviorFinderUnitTest::testInitializeFinderWithParent(TestResult& a_result) {
    platform::SceneObject& parent = this->parent();
    platform::SceneObject& mock = this->mock();
    addMockView(k_behavior);
    platform::SceneObject* second = Object().GetEngine().CreateObject("MockBehavior2");
    FixtureBehavior<MockKComponentBehavior> secondView;
    secondView.Add(*second, "MockKComponentBehavior").SetID(Key("k_behavior2"));
    // Both objects are moved below Parent before the finder is built, as this test too relies on
    // the collection done at construction.
    mock.SetParent(&parent);
    second->SetParent(&parent);
    m_finder = KObject::Make<ComponentKBehaviorFinder>(&parent);
    // An exact 2 is possible here without a baseline, because the search is limited to Parent and
    // other views in the scene do not count.
    a_result.Compare(finder().Components().size(), std::size_t{2}, "Component count should be 2");
    a_result.CompareNot(finder().Component(k_behavior), nullptr, "kBehavior should not be null");
    // Puts mock back at the top level, as Prepare left it. The second object belongs to this test
    // alone, so it is destroyed here, after the view on it.
    mock.SetParent(nullptr);
    secondView.DestroyNow();
    Object().GetEngine().Destroy(second);
}

void TestComponentKBehaviorFinderUnitTest::testUpdateContentWithoutParent(TestResult& a_result) {
    const std::size_t n = getCurrentCount();
    m_finder = KObject::Make<ComponentKBehaviorFinder>();
    // Updating straight after construction must leave the count at n, which shows that a repeated
    // collection replaces the earlier result and does not add to it.
    finder().UpdateContent();
    a_result.Compare(finder().Components().size(), n, "Component count should be 0");
    addMockView(k_behavior);
    finder().UpdateContent();
    a_result.Compare(finder().Components().size(), n + 1, "Component count should be 1");
}

void TestComponentKBehaviorFinderUnitTest::testUpdateContentWithParent(TestResult& a_result) {
    platform::SceneObject& parent = this->parent();
    m_finder = KObject::Make<ComponentKBehaviorFinder>(&parent);
    finder().UpdateContent();
    a_result.Compare(finder().Components().size(), std::size_t{0}, "Component count should be 0");
    addMockView(k_behavior);
    // The view is added first and its object moved afterwards, so it is the position at the time
    // of UpdateContent that decides. The count goes from 0 to 1 on the same finder, with no need
    // to build another.
    mock().SetParent(&parent);
    finder().UpdateContent();
    a_result.Compare(finder().Components().size(), std::size_t{1}, "Component count should be 1");
}

void TestComponentKBehaviorFinderUnitTest::testFind(TestResult& a_result) {
    const std::size_t n = getCurrentCount();
    m_finder = KObject::Make<ComponentKBehaviorFinder>();
    a_result.Compare(finder().Components().size(), n, "Component count should be 0");
    addMockView(k_behavior);
    // The finder was built before the view was added, so it has to collect again before the
    // search.
    finder().UpdateContent();
    // Find takes an incremental id, unlike Component, which takes the plain key. A view registered
    // under k_behavior must be found from an id derived from it, and an id with no view must give
    // null.
    a_result.CompareNot(finder().Find(basic::MakeIncrementalId(k_behavior)), nullptr,
                        "Finder should find KComponentKBehavior");
    a_result.Compare(finder().Find(basic::MakeIncrementalId(Key("not_avaible"))), nullptr,
                     "Finder should not find KComponentKBehavior");
}

void TestComponentKBehaviorFinderUnitTest::testChangedSignal(TestResult& a_result) {
    m_finder = KObject::Make<ComponentKBehaviorFinder>();
    // Added after the finder was built, so the update below has a new view to report.
    addMockView(k_behavior);
    const Flag flag = NewFlag();
    // Connected before UpdateContent, since a slot joined later would miss the signal. The finder
    // is both the sender and the owner named in the connection.
    finder().Connect(m_finder.get(), basic::Keys::Signal().ChangedSignal, FlagSlot(flag));
    finder().UpdateContent();
    a_result.Verify(*flag, "OnChangedSignal should be received");
}

}  // namespace kel::testing
