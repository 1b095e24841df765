/*
 * Checks the base component: its fixed id, its two switches, its equality and the signals it
 * sends. A change of a switch goes out under the switch's own key and again on ChangedSignal, so
 * one subscription can follow the whole component. The tests connect recorders through a mock
 * subscriber, change the component and compare counts and arguments. Properties added later join
 * the same route until they are removed.
 */
#include "core/mvc/KComponent.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/ObjectMocks.h"
#include "core/basic/PropertyChangedSignalParam.h"
#include "core/basic/SignalizingProperty.h"
#include "core/mvc/Item.h"
#include "core/stats/StatTestSupport.h"

using kel::Box;
using kel::basic::KObject;
using kel::basic::PropertyChangedSignalParam;
using kel::basic::SignalizingProperty;
using kel::mvc::Item;
using kel::mvc::KComponent;
using kel::structure::Key;
using stattest::Recorder;

namespace {

const kel::mvc::Keys::ComponentKeys& Keys() {
    return KComponent::k_Keys();
}
const Key& ChangedSignal() {
    return kel::basic::Keys::Signal().ChangedSignal;
}

// A component that announces a change that is no property change.
class Announcing : public KComponent {
public:
    using KComponent::KComponent;
    void Announce() { emitChangedSignal(); }
};

}  // namespace

TEST(KComponent, ANewComponentHasItsPropertiesAndSignalsAndBothSwitchesOn) {
    auto component = KObject::Make<KComponent>(Key("Component"));
    for (const Key& key : {Keys().Id, Keys().Enabled, Keys().ObjectEnabled}) {
        EXPECT_TRUE(component->HasProperty(key)) << key.FullPath();
    }
    for (const Key& key :
         {ChangedSignal(), Keys().ObjectDestroyed, Keys().Enabled, Keys().ObjectEnabled}) {
        EXPECT_TRUE(component->HasSignal(key)) << key.FullPath();
    }
    // The id cannot change, so it is a property without a signal.
    EXPECT_FALSE(component->HasSignal(Keys().Id));
    EXPECT_TRUE(component->Enabled());
    EXPECT_TRUE(component->ObjectEnabled());
    EXPECT_EQ(component->Id(), Key("Component"));
    // Type names the kind of object and ObjectName the instance, which here is the component's id.
    EXPECT_EQ(component->Type().Type(), Key("KComponent"));
    EXPECT_EQ(component->Type().ObjectName(), Key("Component"));
}

TEST(KComponent, ASwitchChangeEmitsOnceUnderItsKeyAndOnceOnChangedSignalWithTheSameArgument) {
    Recorder onEnabled;
    Recorder onChanged;
    auto subscriber = KObject::Make<objecttest::MockKObject>();
    auto component = KObject::Make<KComponent>(Key("Component"));
    component->Connect(subscriber.get(), Keys().Enabled, onEnabled.Slot());
    component->Connect(subscriber.get(), ChangedSignal(), onChanged.Slot());

    component->SetEnabled(false);
    ASSERT_EQ(onEnabled.Count(), 1u);
    ASSERT_EQ(onChanged.Count(), 1u);
    // This compares the pointers: both signals deliver one shared argument, not two equal ones.
    EXPECT_EQ(onEnabled.arguments[0], onChanged.arguments[0]);
    EXPECT_FALSE(onChanged.ValueAt<bool>(0));
    // The typed argument tells a listener on ChangedSignal which property moved, since the
    // signal's key alone does not.
    const auto* change =
        dynamic_cast<const PropertyChangedSignalParam<bool>*>(onChanged.arguments[0].get());
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->Property()->Id(), Keys().Enabled);
    // The sender is the component, although the value belongs to one of its properties.
    EXPECT_EQ(change->Sender(), static_cast<kel::basic::ISignalPublisher*>(component.get()));

    // The switch is already off, so setting it again emits on neither signal.
    component->SetEnabled(false);
    EXPECT_EQ(onEnabled.Count(), 1u);
    EXPECT_EQ(onChanged.Count(), 1u);

    component->SetObjectEnabled(false);
    // ChangedSignal gathers both switches: one change of Enabled and one of ObjectEnabled make
    // two.
    EXPECT_EQ(onChanged.Count(), 2u);
    EXPECT_FALSE(component->ObjectEnabled());
}

TEST(KComponent, InitComponentEmitsOnlyForTheSwitchesThatChange) {
    Recorder onChanged;
    auto subscriber = KObject::Make<objecttest::MockKObject>();
    auto component = KObject::Make<KComponent>(Key("Component"));
    component->Connect(subscriber.get(), ChangedSignal(), onChanged.Slot());
    // Both switches start on, so only the first argument changes anything and one signal goes out.
    component->InitComponent(false, true);
    ASSERT_EQ(onChanged.Count(), 1u);
    EXPECT_FALSE(component->Enabled());
    EXPECT_TRUE(component->ObjectEnabled());
}

TEST(KComponent, EqualityIsByIdAcrossKindsAndNeverWithOtherObjects) {
    // a and b are separate objects with one id: they compare equal below, yet their hash codes
    // differ.
    auto a = KObject::Make<KComponent>(Key("Component1"));
    auto b = KObject::Make<KComponent>(Key("Component1"));
    auto item = KObject::Make<Item>(Key("Component1"));
    auto d = KObject::Make<KComponent>(Key("Component3"));
    auto plain = KObject::Make<objecttest::MockKObject>();
    // Each row is compared with a. The last two show that a foreign object and null give false
    // instead of failing.
    struct Case {
        const char* what;
        const kel::basic::IKELType* other;
        bool equal;
    } cases[] = {
        {"itself", a.get(), true},
        {"a component with an equal id", b.get(), true},
        {"an item with an equal id", item.get(), true},
        {"a component with another id", d.get(), false},
        {"an object that is no component", plain.get(), false},
        {"nothing", nullptr, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(a->Equals(c.other), c.equal) << c.what;
    }
    // Equality holds in both directions, although one side is of a derived kind.
    EXPECT_TRUE(item->Equals(a.get()));
    // Hashed tables keep distinct components apart.
    EXPECT_NE(a->GetHashCode(), b->GetHashCode());
}

TEST(KComponent, TheIdIsReadOnly) {
    auto component = KObject::Make<KComponent>(Key("Component"));
    // True here does not mean the id was changed: it still reads Component below. TrySetProperty
    // reports the refusal with false.
    EXPECT_TRUE(component->SetProperty<Key>(Keys().Id, Key("Other")));
    EXPECT_FALSE(component->TrySetProperty(Keys().Id, Box(Key("Other"))));
    EXPECT_EQ(component->Id(), Key("Component"));
}

TEST(KComponent, AddedSignalizingPropertiesRepeatOnChangedSignalUntilRemoved) {
    Recorder onChanged;
    Recorder onProperty;
    auto owner = KObject::Make<KComponent>(Key("Component"));
    const auto property = std::make_shared<SignalizingProperty<int>>(Key("Prop"), 1, owner.get());
    EXPECT_TRUE(owner->AddProperty(property));
    // The key is taken, so this second property is turned away and the first stays in use, as the
    // set further down shows.
    EXPECT_FALSE(
        owner->AddProperty(std::make_shared<SignalizingProperty<int>>(Key("Prop"), 1, nullptr)));
    EXPECT_TRUE(
        stattest::LogHasExactly("cant add property Prop to Component; Property already present"));
    auto subscriber = KObject::Make<objecttest::MockKObject>();
    // The recorder is connected after the additions, so only the later changes of the value are
    // counted.
    owner->Connect(subscriber.get(), ChangedSignal(), onChanged.Slot());
    // Here the owner acts as subscriber to the property itself. One set is thus seen once at the
    // property and once repeated by the owner.
    property->Connect(owner.get(), ChangedSignal(), onProperty.Slot());

    owner->SetProperty<int>(Key("Prop"), 2);
    EXPECT_EQ(onChanged.Count(), 1u);
    EXPECT_EQ(onProperty.Count(), 1u);
    EXPECT_EQ(onChanged.ValueAt<int>(0), 2);

    // The test still holds the property, so it can change to 3 after its removal; the owner no
    // longer repeats it and the count stays at 1.
    EXPECT_TRUE(owner->RemoveProperty(Key("Prop")));
    property->SetValue(3);
    EXPECT_EQ(onChanged.Count(), 1u);
}

TEST(KComponent, OtherChangesAreAnnouncedWithAPlainArgument) {
    Recorder onChanged;
    auto subscriber = KObject::Make<objecttest::MockKObject>();
    auto component = KObject::Make<Announcing>(Key("Component"));
    component->Connect(subscriber.get(), ChangedSignal(), onChanged.Slot());
    component->Announce();
    ASSERT_EQ(onChanged.Count(), 1u);
    // No property is involved, but a listener can still learn from the argument who announced the
    // change.
    EXPECT_EQ(onChanged.arguments[0]->Sender(),
              static_cast<kel::basic::ISignalPublisher*>(component.get()));
}

TEST(KComponent, DestroyAnnouncesTheEndAndLeavesTheComponentUsable) {
    Recorder onDestroyed;
    auto subscriber = KObject::Make<objecttest::MockKObject>();
    auto component = KObject::Make<KComponent>(Key("Component"));
    component->Connect(subscriber.get(), Keys().ObjectDestroyed, onDestroyed.Slot());
    // Destroy sends the signal but does not free the object; its memory still belongs to the
    // shared pointer.
    component->Destroy();
    ASSERT_EQ(onDestroyed.Count(), 1u);
    EXPECT_EQ(onDestroyed.arguments[0]->Sender(),
              static_cast<kel::basic::ISignalPublisher*>(component.get()));
    component->SetEnabled(false);
    EXPECT_FALSE(component->Enabled());
    component->Destroy();
    // Each call announces again, so a listener must cope with hearing of the same component's end
    // more than once.
    EXPECT_EQ(onDestroyed.Count(), 2u);
}
