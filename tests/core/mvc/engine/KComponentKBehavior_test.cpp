/*
 * Follows a KComponentKBehavior through its life: binding a component, mirroring its switches, and
 * letting go of it. SetComponent takes one component, matches the enabled switches in the
 * direction set by the mode, listens to the component and emits "ChangedSignal". Later switch
 * changes and the component's Destroy arrive over those connections. RemoveComponent cuts them,
 * ends the kept bindings and resets the effect controller, after which the view can bind again.
 * The tests look at both sides, since neither may keep hold of the other afterwards.
 */
#include "core/mvc/engine/KComponentKBehavior.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ViewTestSupport.h"
#include "core/basic/BindingEnd.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/OneDirectionalBinding.h"
#include "core/basic/SlotDelegate.h"
#include "core/mvc/KComponent.h"
#include "core/stats/StatTestSupport.h"
#include "core/structure/IPoolEntry.h"
#include "core/structure/Pool.h"
#include "core/structure/engine/KComponentKBehaviorPoolEntry.h"
#include "platform/engine/Behavior.h"
#include "platform/engine/SceneObject.h"

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::MakeIncrementalId;
using kel::basic::SlotDelegate;
using kel::mvc::KComponent;
using kel::mvc::KComponentPtr;
using kel::mvc::engine::IComponentEffectController;
using kel::mvc::engine::KComponentKBehavior;
using kel::structure::Key;
using stattest::LogHasExactly;
using stattest::Recorder;

namespace {

// The component's own signal keys, such as ObjectEnabled. The general ones, such as ChangedSignal,
// are written out as kel::basic::Keys in the tests.
const kel::mvc::Keys::ComponentKeys& Keys() {
    return KComponent::k_Keys();
}

class KComponentKBehaviorTest : public viewtest::ViewTest {};

// One row of the binding test: the mode, the two switches of the view and the two of the component
// before binding, then the values both sides must share afterwards.
struct BindingCase {
    const char* what;
    bool modelMode;
    bool viewEnabled;
    bool objectActive;
    bool componentEnabled;
    bool componentObjectEnabled;
    // After binding:
    bool enabled;         // the component's Enabled and the behaviour's switch
    bool objectEnabled;   // the component's ObjectEnabled and the object's own flag
    std::size_t changes;  // emissions on the component's "ChangedSignal"
};

// An effect controller that records what its view asks of it.
class RecordingController : public platform::Behavior, public IComponentEffectController {
public:
    // Keeps a plain pointer for comparison. The recorder neither owns the view nor calls it.
    void Own(KComponentKBehavior& a_view) override {
        calls.push_back("Own");
        owner = &a_view;
    }
    void SetTarget(const KComponentPtr& a_component) override {
        calls.push_back("SetTarget");
        target = a_component;
    }
    // Notes the call and nothing else: owner and target keep their last values, so a test can
    // still read them after a reset.
    void ResetIt() override { calls.push_back("ResetIt"); }

    std::vector<std::string> calls;
    KComponentKBehavior* owner = nullptr;
    KComponentPtr target;
};

}  // namespace

TEST_F(KComponentKBehaviorTest, BindingTransfersTheSwitchesByTheMode) {
    // In view mode the view's switches are written into the component, with one emission for each
    // one that differs: component false/false against view true/true gives 2. In model mode the
    // component's values stand and the view follows, so the component emits nothing.
    const BindingCase cases[] = {
        {"view mode, enabled view on an active object", false, true, true, true, true, true, true,
         0},
        {"view mode, disabled behaviour", false, false, true, true, true, false, true, 1},
        {"view mode, inactive object", false, true, false, true, true, true, false, 1},
        {"view mode overrides the component", false, true, true, false, false, true, true, 2},
        {"model mode, component object disabled", true, true, true, true, false, true, false, 0},
        {"model mode, component disabled", true, true, true, false, true, false, true, 0},
        {"model mode activates the object", true, false, false, true, true, true, true, 0},
    };
    for (const BindingCase& c : cases) {
        Recorder changes;
        auto* view = AddView<KComponentKBehavior>(c.what);
        // The mode and the view's switches must be set before SetComponent, which reads them while
        // binding.
        view->SetModelMode(c.modelMode);
        view->SetEnabled(c.viewEnabled);
        view->Object().SetActive(c.objectActive);
        auto component = KObject::Make<KComponent>(Key(c.what));
        // Set before the recorder is connected, so the count holds only the emissions that the
        // binding causes.
        component->InitComponent(c.componentEnabled, c.componentObjectEnabled);
        component->Connect(m_listener.get(), kel::basic::Keys::Signal().ChangedSignal,
                           changes.Slot());

        view->SetComponent(component);
        EXPECT_EQ(view->KComponent(), component) << c.what;
        EXPECT_EQ(component->Enabled(), c.enabled) << c.what;
        EXPECT_EQ(view->Enabled(), c.enabled) << c.what;
        EXPECT_EQ(component->ObjectEnabled(), c.objectEnabled) << c.what;
        EXPECT_EQ(view->Object().ActiveSelf(), c.objectEnabled) << c.what;
        EXPECT_EQ(changes.Count(), c.changes) << c.what;
        // Ends the connection while this round's Recorder still exists.
        component->DisconnectEstablishedConnections();
    }
}

TEST_F(KComponentKBehaviorTest,
       LaterSwitchChangesAreMirroredAndObjectEnabledListenersHearThemLast) {
    auto* view = AddView<KComponentKBehavior>("Panel");
    // Model mode lets the component's disabled state win, so the object starts inactive and the
    // first change below is a real one.
    view->SetModelMode(true);
    auto component = KObject::Make<KComponent>(Key("Panel"));
    component->SetObjectEnabled(false);
    view->SetComponent(component);
    ASSERT_FALSE(view->Object().ActiveSelf());

    std::vector<bool> activeWhenHeard;
    platform::SceneObject* object = &view->Object();
    ASSERT_TRUE(view->Connect(m_listener.get(), Keys().ObjectEnabled,
                              SlotDelegate([&](const BasicSignalParameterPtr&) {
                                  // Records the object's state at the moment the signal is heard,
                                  // not after the call has returned.
                                  activeWhenHeard.push_back(object->ActiveSelf());
                              })));
    component->SetObjectEnabled(true);
    component->SetObjectEnabled(false);
    // The new state is already applied when the listener runs. Heard before the change, the values
    // would be false, true.
    EXPECT_EQ(activeWhenHeard, (std::vector<bool>{true, false}));

    component->SetEnabled(false);
    EXPECT_FALSE(view->Enabled());
    component->SetEnabled(true);
    EXPECT_TRUE(view->Enabled());
}

TEST_F(KComponentKBehaviorTest, ASecondComponentIsRefusedWithAnErrorAndTheFirstStays) {
    Recorder bindings;
    auto* view = AddView<KComponentKBehavior>("Slot");
    view->Connect(m_listener.get(), kel::basic::Keys::Signal().ChangedSignal, bindings.Slot());
    auto first = KObject::Make<KComponent>(Key("First"));
    auto second = KObject::Make<KComponent>(Key("Second"));

    // Three attempts, one success. A second component and a null are both refused while the view
    // is bound, and neither replaces the first.
    view->SetComponent(first);
    view->SetComponent(second);
    view->SetComponent(nullptr);
    EXPECT_EQ(view->KComponent(), first);
    EXPECT_EQ(bindings.Count(), 1u) << "one ChangedSignal per successful binding";
    EXPECT_TRUE(LogHasExactly(
        "cant set component of Noname.DefaultKObjectBehavior with Second allready have First"));
    EXPECT_TRUE(viewtest::Listens(*view, *first));
    EXPECT_FALSE(viewtest::Listens(*view, *second));
}

TEST_F(KComponentKBehaviorTest, NoComponentIsRefusedWithAnError) {
    auto* view = AddView<KComponentKBehavior>("Slot");
    // An unbound view has no earlier component to name, so null gets a message of its own.
    view->SetComponent(nullptr);
    EXPECT_EQ(view->KComponent(), nullptr);
    EXPECT_TRUE(
        LogHasExactly("cant set component of Noname.DefaultKObjectBehavior: no component given"));
}

TEST_F(KComponentKBehaviorTest, ObjectDestroyedUnbindsTheViewAndReturnsItToItsPoolOrDestroysIt) {
    for (const bool pooled : {true, false}) {
        kel::structure::Pool pool;
        const auto poolId = MakeIncrementalId(Key("Views"));
        KComponentKBehavior* view = nullptr;
        if (pooled) {
            // Nothing is queued under this id yet, so Retrieve calls the maker, which also passes
            // the view out through the captured pointer.
            auto* entry = pool.Retrieve(poolId, [&]() -> kel::structure::IPoolEntry* {
                view = AddView<KComponentKBehavior>("Pooled");
                return view->Object()
                    .AddBehavior<kel::structure::engine::KComponentKBehaviorPoolEntry>();
            });
            ASSERT_NE(entry, nullptr);
        } else {
            view = AddView<KComponentKBehavior>("Alone");
        }
        // A Ref turns false once its object is destroyed, so the end of the object can be checked
        // without touching a dead pointer.
        const platform::Ref<platform::SceneObject> object(&view->Object());
        auto component = KObject::Make<KComponent>(Key("Unit"));
        view->SetComponent(component);
        ASSERT_TRUE(viewtest::Listens(*view, *component));

        // Unbinding is immediate and is checked right away. What becomes of the view's object is
        // checked after the frames have run.
        component->Destroy();
        EXPECT_EQ(view->KComponent(), nullptr) << pooled;
        EXPECT_FALSE(viewtest::Listens(*view, *component)) << pooled;
        // Lets a destruction that was put off to the next frame take place. Without it the
        // unpooled object could still exist at the check.
        StepFrames();
        if (pooled) {
            ASSERT_TRUE(object) << "a pooled view is kept";
            EXPECT_FALSE(object->ActiveSelf());
            // Back in the queue once and inactive, ready for a later Retrieve with the same id.
            EXPECT_EQ(pool.QueuedCount(poolId), 1u);
        } else {
            EXPECT_FALSE(object) << "a view without a pool entry destroys its object";
        }
        EXPECT_EQ(component->Id(), Key("Unit")) << "the component itself is untouched";
    }
}

TEST_F(KComponentKBehaviorTest, AfterRemoveComponentTheFormerComponentNoLongerReachesTheView) {
    Recorder heard;
    auto* view = AddView<KComponentKBehavior>("Panel");
    // Listens on the view, not on the component, so it would hear a change that the view still
    // passes on.
    view->Connect(m_listener.get(), Keys().ObjectEnabled, heard.Slot());
    auto component = KObject::Make<KComponent>(Key("Panel"));
    view->SetComponent(component);

    view->RemoveComponent();
    EXPECT_EQ(view->KComponent(), nullptr);
    // Three calls that would each show if a connection were left: a disabled behaviour, an
    // inactive object, and, as this view has no pool entry, a destroyed object.
    component->SetEnabled(false);
    component->SetObjectEnabled(false);
    component->Destroy();
    StepFrames();
    EXPECT_TRUE(view->Enabled());
    EXPECT_TRUE(view->Object().ActiveSelf());
    EXPECT_EQ(heard.Count(), 0u);
    EXPECT_FALSE(viewtest::Listens(*view, *component));

    auto next = KObject::Make<KComponent>(Key("Next"));
    view->SetComponent(next);
    EXPECT_EQ(view->KComponent(), next) << "an unbound view binds again";
}

TEST_F(KComponentKBehaviorTest, AViewDestroyedWhileBoundLeavesItsComponentUsable) {
    auto component = KObject::Make<KComponent>(Key("Panel"));
    auto* view = AddView<KComponentKBehavior>("Panel");
    view->SetComponent(component);
    // The view goes away without RemoveComponent, so its own destruction has to end the
    // connections.
    Engine().DestroyImmediate(&view->Object());

    // With a connection left over, these calls would run into the destroyed view.
    component->SetEnabled(false);
    component->SetObjectEnabled(false);
    component->Destroy();
    // The one remaining subscriber is the component itself. A view that was not taken off the list
    // would make it more.
    EXPECT_EQ(component->PublishingBookkeeper().Subscribers().size(), 1u) << "itself only";
}

TEST_F(KComponentKBehaviorTest, CreateItemBindsAPlainComponentWithTheViewsIdOnlyWhenUnbound) {
    auto* named = AddView<KComponentKBehavior>("Label");
    // Built without AddView, so the view has no id to hand on and its component gets the null key.
    auto* anonymous = Engine().CreateObject("NoHolder")->AddBehavior<KComponentKBehavior>();
    named->CreateItem();
    anonymous->CreateItem();
    ASSERT_NE(named->KComponent(), nullptr);
    ASSERT_NE(anonymous->KComponent(), nullptr);
    EXPECT_EQ(named->KComponent()->Id(), Key("Label"));
    EXPECT_EQ(anonymous->KComponent()->Id(), Key::Null());

    const KComponentPtr made = named->KComponent();
    // On a bound view CreateItem does nothing: the component made first stays, with the same
    // pointer.
    named->CreateItem();
    EXPECT_EQ(named->KComponent(), made);
}

TEST_F(KComponentKBehaviorTest, AddBindingKeepsOnePerIdAndRemoveBindingEndsIt) {
    auto* view = AddView<KComponentKBehavior>("Label");
    auto source = KObject::Make<objecttest::MockKObject>(10, 1);
    auto target = KObject::Make<objecttest::MockKObject>(0, 0);
    const auto binding = std::make_shared<kel::basic::OneDirectionalBinding>(
        source, target, objecttest::HealthKey());
    // A different object with the same key. Bindings are told apart by that key, so the view
    // refuses this one.
    const auto again = std::make_shared<kel::basic::OneDirectionalBinding>(source, target,
                                                                           objecttest::HealthKey());

    EXPECT_TRUE(view->AddBinding(binding));
    EXPECT_FALSE(view->AddBinding(again));
    EXPECT_FALSE(view->AddBinding(nullptr));
    EXPECT_EQ(view->Bindings().size(), 1u);

    EXPECT_TRUE(view->RemoveBinding(objecttest::HealthKey()));
    // The test still holds the binding, so the disconnection comes from RemoveBinding itself and
    // not from the binding's destruction.
    EXPECT_FALSE(binding->IsConnected());
    // The second removal finds nothing under the key and says so with false.
    EXPECT_FALSE(view->RemoveBinding(objecttest::HealthKey()));
    EXPECT_TRUE(view->Bindings().empty());
}

TEST_F(KComponentKBehaviorTest, RemoveComponentEndsTheKeptBindingsSoABindingAgainIsKept) {
    auto* view = AddView<KComponentKBehavior>("Label");
    auto source = KObject::Make<objecttest::MockKObject>(10, 1);
    auto target = KObject::Make<objecttest::MockKObject>(0, 0);
    const auto first = std::make_shared<kel::basic::OneDirectionalBinding>(
        source, target, objecttest::HealthKey());
    view->SetComponent(KObject::Make<KComponent>(Key("Label")));
    ASSERT_TRUE(view->AddBinding(first));

    // Bindings belong to one period of being bound: removal disconnects them and empties the list,
    // although they link two other objects.
    view->RemoveComponent();
    EXPECT_FALSE(first->IsConnected()) << "the former component no longer reaches the view";
    EXPECT_TRUE(view->Bindings().empty());

    view->SetComponent(KObject::Make<KComponent>(Key("Label")));
    // Uses the same key as the first binding. Had that one been kept, this would be refused as a
    // duplicate.
    EXPECT_TRUE(view->AddBinding(std::make_shared<kel::basic::OneDirectionalBinding>(
        source, target, objecttest::HealthKey())))
        << "a view bound again keeps its new binding under the same id";
}

TEST_F(KComponentKBehaviorTest, TheEffectControllerIsOwnedAndTargetedOnBindingAndResetOnRemoval) {
    auto* view = AddView<KComponentKBehavior>("Button");
    // The controller sits on an object of its own, so it can be destroyed later without taking the
    // view along.
    auto* controller = Engine().CreateObject("Effects")->AddBehavior<RecordingController>();
    view->SetEffectController(controller);
    auto component = KObject::Make<KComponent>(Key("Button"));

    view->SetComponent(component);
    EXPECT_EQ(controller->owner, view);
    EXPECT_EQ(controller->target, component);
    view->RemoveComponent();
    // Comparing the whole list fixes the order as well: the controller knows its view before it
    // gets a target, and a removal resets it once.
    EXPECT_EQ(controller->calls, (std::vector<std::string>{"Own", "SetTarget", "ResetIt"}));

    // The view must notice that its controller is gone. Binding and removing once more has no
    // expectation after it; the point is that both run through without a controller.
    Engine().DestroyImmediate(&controller->Object());
    EXPECT_EQ(view->EffectController(), nullptr);
    view->SetComponent(component);
    view->RemoveComponent();
}
