/*
 * Exercises behaviours that act as signal and property objects by passing the work to an object
 * they carry. Connections made through a behaviour are recorded on the carried object, and its
 * signals and properties are reachable through the behaviour. A behaviour that carries nothing
 * refuses such operations. The remaining tests destroy the engine object that owns the behaviour
 * and check what is left: connections and slots must end with it, Shared() must expire, and a
 * property binding must still find the carried object if that lives longer.
 */
#include "core/basic/KObjectBehavior.h"

#include <gtest/gtest.h>

#include <memory>

#include "ObjectMocks.h"
#include "core/basic/DefaultKObjectBehavior.h"
#include "core/basic/IPropertyBinding.h"
#include "core/basic/OneDirectionalBinding.h"
#include "core/basic/Signal.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/TwoDirectionalBinding.h"
#include "core/structure/StaticKey.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

using kel::Box;
using kel::basic::BasicSignalParameterPtr;
using kel::basic::DefaultKObjectBehavior;
using kel::basic::IKELObject;
using kel::basic::KObject;
using kel::basic::KObjectBehavior;
using kel::basic::Signal;
using kel::basic::SignalizingProperty;
using kel::basic::SlotDelegate;
using kel::structure::Key;
using objecttest::Counter;
using objecttest::HealthKey;
using objecttest::MockKObject;

namespace {

// A behaviour that carries nothing.
class EmptyBehavior : public KObjectBehavior {
public:
    [[nodiscard]] std::shared_ptr<IKELObject> KObject() const override { return nullptr; }
};

// A behaviour that carries an object made elsewhere, which may outlive it.
class CarryingBehavior : public KObjectBehavior {
public:
    explicit CarryingBehavior(std::shared_ptr<IKELObject> a_carried)
        : m_carried(std::move(a_carried)) {}
    [[nodiscard]] std::shared_ptr<IKELObject> KObject() const override { return m_carried; }

private:
    std::shared_ptr<IKELObject> m_carried;
};

// A default behaviour with a signal of its own (shared with the carried object, so it
// lives as long as that) and a slot that counts its calls.
class SignalBehavior : public DefaultKObjectBehavior {
public:
    // The base class has already made m_kObject when this runs. The signal is given that object as
    // its publisher, so listeners see the carried object as sender and not the behaviour.
    SignalBehavior() : m_fired(std::make_shared<Signal>(m_kObject.get())) {
        m_kObject->AddSignal(FiredKey(), m_fired);
    }
    static const Key& FiredKey() { return kel::structure::StaticKey<"BehaviorFired">(); }
    void Fire() { m_fired->Emit(); }
    void OnSignal(const BasicSignalParameterPtr&) { ++calls; }
    int calls = 0;

private:
    std::shared_ptr<Signal> m_fired;
};

class KObjectBehaviorTest : public testsupport::EngineTest {};

}  // namespace

TEST_F(KObjectBehaviorTest, SubscribingThroughTheBehaviorRecordsTheCarriedObject) {
    auto publisher = KObject::Make<MockKObject>(10, 2);
    // The engine object owns the behaviour; the raw pointer is good until that object is
    // destroyed.
    auto* behaviour = Engine().CreateObject("View")->AddBehavior<SignalBehavior>();
    // Kept in a variable because Disconnect needs the same subscriber, key and slot as Connect to
    // find the record.
    const SlotDelegate slot(behaviour, &SignalBehavior::OnSignal);

    ASSERT_TRUE(publisher->Connect(behaviour, MockKObject::FiredKey(), slot));
    const auto records =
        publisher->PublishingBookkeeper().ConnectionsToSignal(MockKObject::FiredKey());
    ASSERT_EQ(records.size(), 1u);
    // Compared by identity because the record and the behaviour may hand out the object as
    // pointers to different bases.
    EXPECT_EQ(kel::basic::ObjectIdentity(records[0].Subscriber()),
              kel::basic::ObjectIdentity(behaviour->KObject().get()));
    // The subscribing side of the connection is on the carried object as well, so either end can
    // take it down.
    EXPECT_FALSE(behaviour->DefaultObject()->SignalSubscribingBookkeeper().IsEmpty());
    publisher->Fire();
    EXPECT_EQ(behaviour->calls, 1);

    // Disconnecting through the behaviour finds the same record.
    EXPECT_TRUE(publisher->Disconnect(behaviour, MockKObject::FiredKey(), slot));
    EXPECT_TRUE(publisher->PublishingBookkeeper().IsEmpty());
    EXPECT_TRUE(behaviour->DefaultObject()->SignalSubscribingBookkeeper().IsEmpty());
    publisher->Fire();
    // The count stays at 1, so the second Fire no longer reached the slot.
    EXPECT_EQ(behaviour->calls, 1);
}

TEST_F(KObjectBehaviorTest, ConnectingToTheBehaviorReachesTheCarriedObjectsSignalsAndProperties) {
    auto* behaviour = Engine().CreateObject("View")->AddBehavior<SignalBehavior>();
    auto subscriber = KObject::Make<MockKObject>();
    ASSERT_TRUE(behaviour->HasSignal(SignalBehavior::FiredKey()));
    ASSERT_TRUE(behaviour->Connect(subscriber.get(), SignalBehavior::FiredKey(),
                                   SlotDelegate(subscriber.get(), &MockKObject::OnSignal)));
    behaviour->Fire();
    EXPECT_EQ(subscriber->calls, 1);
    // The sender is the carried object, cast to the base type in which the parameter returns it.
    EXPECT_EQ(subscriber->lastParameter->Sender(),
              static_cast<kel::basic::ISignalPublisher*>(behaviour->DefaultObject().get()));

    // The property is built with the carried object as its owner but added through the behaviour,
    // and the next check finds it on the carried object.
    ASSERT_TRUE(behaviour->AddProperty(std::make_shared<SignalizingProperty<int>>(
        HealthKey(), 3, behaviour->DefaultObject().get())));
    EXPECT_TRUE(behaviour->DefaultObject()->HasProperty(HealthKey()));
    EXPECT_TRUE(behaviour->SetProperty<int>(HealthKey(), 4));
    EXPECT_EQ(behaviour->Property<int>(HealthKey())->Value(), 4);
    // The untyped way to set a value: the Box holds an int, the exact type of the property.
    EXPECT_TRUE(behaviour->TrySetProperty(HealthKey(), Box(5)));
    EXPECT_TRUE(behaviour->RemoveProperty(HealthKey()));
    EXPECT_FALSE(behaviour->HasProperty(HealthKey()));
}

TEST_F(KObjectBehaviorTest, TypeDescriptions) {
    auto* object = Engine().CreateObject("View");
    EXPECT_EQ(object->AddBehavior<DefaultKObjectBehavior>()->Type().Type().FullPath(),
              "DefaultKObjectBehavior");
    // The carried default object reports the key "KObjectBehavior", while the behaviour around it
    // reports "DefaultKObjectBehavior". EmptyBehavior has no type of its own and so reports the
    // base key too.
    EXPECT_EQ(
        object->AddBehavior<DefaultKObjectBehavior>()->DefaultObject()->Type().Type().FullPath(),
        "KObjectBehavior");
    EXPECT_EQ(object->AddBehavior<EmptyBehavior>()->Type().Type().FullPath(), "KObjectBehavior");
}

TEST_F(KObjectBehaviorTest, WithoutACarriedObjectEveryOperationRefuses) {
    auto* behaviour = Engine().CreateObject("Empty")->AddBehavior<EmptyBehavior>();
    auto other = KObject::Make<MockKObject>(1, 1);
    // Supplies a valid slot, so the refusals below come from the absent object and not from an
    // empty slot.
    Counter counter;
    EXPECT_FALSE(behaviour->HasSignal(MockKObject::FiredKey()));
    EXPECT_FALSE(behaviour->Connect(other.get(), MockKObject::FiredKey(), counter.Slot()));
    EXPECT_FALSE(behaviour->Disconnect(other.get(), MockKObject::FiredKey(), counter.Slot()));
    EXPECT_FALSE(behaviour->ConnectedTo(other.get(), MockKObject::FiredKey(), counter.Slot()));
    EXPECT_FALSE(behaviour->DisconnectedFrom(other.get(), MockKObject::FiredKey(), counter.Slot()));
    EXPECT_FALSE(behaviour->HasProperty(HealthKey()));
    EXPECT_EQ(behaviour->Property(HealthKey()), nullptr);
    EXPECT_FALSE(behaviour->SetProperty<int>(HealthKey(), 1));
    EXPECT_FALSE(behaviour->TrySetProperty(HealthKey(), Box(1)));
    EXPECT_FALSE(behaviour->AddProperty(
        std::make_shared<SignalizingProperty<int>>(HealthKey(), 3, nullptr)));
    EXPECT_FALSE(behaviour->RemoveProperty(HealthKey()));
    // Returns nothing to check; it has to cope with having no object to pass the call to.
    behaviour->DisconnectEstablishedConnections();
    // Subscribing with it fails in the publisher (no object to record).
    EXPECT_FALSE(other->Connect(behaviour, MockKObject::FiredKey(), counter.Slot()));
}

TEST_F(KObjectBehaviorTest, DestroyingTheObjectEndsTheCarriedObjectsConnectionsAndItsSlots) {
    auto publisher = KObject::Make<MockKObject>(10, 2);
    Signal plain;
    auto* object = Engine().CreateObject("View");
    auto* behaviour = object->AddBehavior<SignalBehavior>();
    ASSERT_TRUE(publisher->Connect(behaviour, MockKObject::FiredKey(),
                                   SlotDelegate(behaviour, &SignalBehavior::OnSignal)));
    // There is no subscriber here, so no bookkeeper knows of this connection. It can end only
    // through the slot's own tie to the behaviour, which the last Emit relies on.
    plain.Connect(nullptr, Key("Any"), SlotDelegate(behaviour, &SignalBehavior::OnSignal));
    auto subscriber = KObject::Make<MockKObject>();
    ASSERT_TRUE(behaviour->Connect(subscriber.get(), SignalBehavior::FiredKey(),
                                   SlotDelegate(subscriber.get(), &MockKObject::OnSignal)));

    Engine().DestroyImmediate(object);
    StepFrames(1);  // memory released

    // Both directions are checked: the behaviour as subscriber of the publisher, and the
    // subscriber that listened to the behaviour's own signal.
    EXPECT_TRUE(publisher->PublishingBookkeeper().IsEmpty());
    EXPECT_TRUE(subscriber->SubscribingBookkeeper().IsEmpty());
    publisher->Fire();  // no slot of the gone behaviour runs (the sanitizer would see it)
    plain.Emit();
}

TEST_F(KObjectBehaviorTest, SharedOwnsNothingAndExpiresWithTheBehavior) {
    auto* object = Engine().CreateObject("View");
    auto* behaviour = object->AddBehavior<DefaultKObjectBehavior>();
    // The shared pointer returned is a temporary, so from here on only the behaviour itself
    // decides whether the weak pointer can be locked.
    std::weak_ptr<IKELObject> weak = behaviour->Shared();
    ASSERT_FALSE(weak.expired());
    EXPECT_EQ(weak.lock().get(), static_cast<IKELObject*>(behaviour));

    Engine().DestroyImmediate(object);
    // Expired directly after the destruction, without waiting for a frame to pass.
    EXPECT_TRUE(weak.expired());
}

// A binding made with a behaviour is recorded on the carried object; when the carried
// object outlives the behaviour, the binding must still find it to end its connection,
// or the object keeps a record of a binding that is gone.
TEST_F(KObjectBehaviorTest, ABindingMadeWithABehaviorItOutlivesLeavesNoRecordOnTheCarriedObject) {
    struct Case {
        const char* what;
        bool twoWay;
        bool endByTearDown;  // DisconnectEstablishedConnections before the binding goes
    };
    // Each kind of binding is ended in both ways, by its destructor alone and by an explicit
    // tear-down first, since either path has to clear the record.
    for (const Case& c :
         {Case{"one-way, destroyed", false, false}, Case{"one-way, torn down", false, true},
          Case{"two-way, destroyed", true, false}, Case{"two-way, torn down", true, true}}) {
        SCOPED_TRACE(c.what);
        // The test holds its own reference, so the carried object survives the behaviour that
        // carries it.
        auto carried = KObject::Make<MockKObject>(1, 1);
        auto other = KObject::Make<MockKObject>(2, 2);
        auto* object = Engine().CreateObject("View");
        auto* behaviour = object->AddBehavior<CarryingBehavior>(carried);
        std::unique_ptr<kel::basic::IPropertyBinding> binding;
        if (c.twoWay) {
            // Shared() owns nothing, so the binding does not keep the behaviour alive and finds
            // its pointer expired later.
            binding = std::make_unique<kel::basic::TwoDirectionalBinding>(behaviour->Shared(),
                                                                          other, HealthKey());
        } else {
            binding = std::make_unique<kel::basic::OneDirectionalBinding>(behaviour->Shared(),
                                                                          other, HealthKey());
        }
        // Makes sure there is a record to clear; without one the checks at the end would prove
        // nothing.
        ASSERT_FALSE(carried->PublishingBookkeeper().IsEmpty());

        Engine().DestroyImmediate(object);  // the carried object lives on
        if (c.endByTearDown) {
            binding->DisconnectEstablishedConnections();
        }
        // After a tear-down the destructor runs as well, so ending the connections twice must do
        // no harm.
        binding.reset();

        EXPECT_TRUE(carried->PublishingBookkeeper().IsEmpty());
        EXPECT_TRUE(other->PublishingBookkeeper().IsEmpty());
        carried->SetHealth(5);
        // The new health of 5 is not passed on, so the other object still has the 2 it was made
        // with.
        EXPECT_EQ(other->Health(), 2);
        carried->DisconnectEstablishedConnections();  // must not reach the gone binding
    }
}
