/*
 * Checks how an adapting stat set listens to other objects and recomputes when they change.
 * Setting a stat makes its set, and a component holding that set, send signals; a connection turns
 * such a signal into a call of updateStats, with the sender in the parameter. A connection covers
 * either a whole object, which is then listed in ConnectedKObjects, or one named signal, which is
 * not. One test set counts these calls, the other copies the sender's values, and the last test
 * routes the recomputation to a separate behaviour object.
 */
#include "core/stats/AbstractAdaptingStatSet.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>

#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/stats/AdaptingStatSetStrategy.h"
#include "core/stats/StatComponent.h"
#include "core/stats/StatInt.h"

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::stats::AbstractAdaptingStatSet;
using kel::stats::AdaptingStatSetBehavior;
using kel::stats::AdaptingStatSetStrategy;
using kel::stats::StatComponent;
using kel::stats::StatInt;
using kel::stats::StatSet;
using kel::structure::Key;

namespace {

// Counts its recomputations and keeps the last argument.
class CountingAdaptingSet : public AbstractAdaptingStatSet {
public:
    CountingAdaptingSet() : AbstractAdaptingStatSet(Key("StatSet")) {}
    int updates = 0;
    BasicSignalParameterPtr last;

protected:
    // Reached only through connections, so the count equals the number of signals that arrived.
    void updateStats(const BasicSignalParameterPtr& a_parameter) override {
        ++updates;
        last = a_parameter;
    }
};

// Holds "Value" and "Value2" and copies them from the integer properties of whatever
// object sent the change.
class CopyingAdaptingSet : public AbstractAdaptingStatSet {
public:
    CopyingAdaptingSet() : AbstractAdaptingStatSet(Key("MockAdaptingStatSet")) {
        // The members point to the same stats that are handed to AddStat, so a value written
        // through them is what the set shows under "Value" and "Value2".
        m_value = std::make_shared<StatInt>(Key("Value"), 0, this);
        m_value2 = std::make_shared<StatInt>(Key("Value2"), 0, this);
        AddStat(m_value);
        AddStat(m_value2);
    }

protected:
    void updateStats(const BasicSignalParameterPtr& a_parameter) override {
        // A sender that is not a KObject has no properties to copy from, so its change is ignored.
        const auto* sender = dynamic_cast<const KObject*>(a_parameter->Sender());
        if (sender == nullptr) {
            return;
        }
        // Both values are copied whichever one changed. The sender must have an integer property
        // under each id, because the lookup results are dereferenced directly.
        m_value->SetValue(sender->Property<int>(m_value->Id())->Value());
        m_value2->SetValue(sender->Property<int>(m_value2->Id())->Value());
    }

private:
    std::shared_ptr<StatInt> m_value;
    std::shared_ptr<StatInt> m_value2;
};

// One stat of 0 inside a plain set, and an adapting set that is not connected yet, so each test
// chooses its own connection.
struct Fixture {
    std::shared_ptr<StatInt> value = std::make_shared<StatInt>(Key("Value"), 0);
    std::shared_ptr<StatSet> set = KObject::Make<StatSet>(Key("StatSet"));
    std::shared_ptr<CountingAdaptingSet> adapting = KObject::Make<CountingAdaptingSet>();
    Fixture() { set->AddStat(value); }
};

}  // namespace

TEST(AdaptingStatSet, ConnectToKObjectRecomputesOncePerChangeAndRefusesASecondConnection) {
    Fixture f;
    EXPECT_TRUE(f.adapting->ConnectToKObject(f.set.get()));
    // The refused second call must not add a listener either: the list keeps one entry, and the
    // change below counts once.
    EXPECT_FALSE(f.adapting->ConnectToKObject(f.set.get()));
    ASSERT_EQ(f.adapting->ConnectedKObjects().size(), 1u);
    EXPECT_EQ(f.adapting->ConnectedKObjects()[0], f.set.get());

    f.value->SetValue(100);
    EXPECT_EQ(f.adapting->updates, 1);
    // The sender is the connected set, not the stat that was changed. The cast brings both sides
    // to the same base pointer type before they are compared.
    EXPECT_EQ(f.adapting->last->Sender(), static_cast<kel::basic::ISignalPublisher*>(f.set.get()));
}

namespace {

// A stat set that is always made in one place, so a new one takes the address of the one
// destroyed before it.
class Recycled : public StatSet {
public:
    // The stat is declared further down but already exists here, since member initialisers run
    // before the constructor body.
    Recycled() : StatSet(Key("Recycled")) { AddStat(value); }
    static void* operator new(std::size_t a_size);
    // The storage is static, so there is nothing to release; the destructor still runs before
    // this. Only one instance may be alive at a time, because each allocation gets the same place.
    static void operator delete(void*) noexcept {}
    std::shared_ptr<StatInt> value = std::make_shared<StatInt>(Key("Value"), 0);
};
// sizeof needs the complete class, so the buffer, and the operator new that uses it, come after
// the class definition.
alignas(std::max_align_t) unsigned char g_recycledPlace[sizeof(Recycled)];
void* Recycled::operator new(std::size_t a_size) {
    EXPECT_EQ(a_size, sizeof g_recycledPlace);
    return g_recycledPlace;
}

}  // namespace

TEST(AdaptingStatSet, AnObjectThatWentAwayIsForgottenSoANewOneAtItsAddressConnects) {
    const auto adapting = KObject::Make<CountingAdaptingSet>();
    auto first = KObject::Make<Recycled>();
    const void* place = first.get();
    ASSERT_TRUE(adapting->ConnectToKObject(first.get()));
    // Drops the last reference. The adapting set must remove its entry when the object dies, or
    // the dead address would stay in its list.
    first.reset();
    EXPECT_TRUE(adapting->ConnectedKObjects().empty());

    const auto second = KObject::Make<Recycled>();
    // Proves that the address really is reused. Without that the test would pass even if stale
    // entries were kept; with it, a stale entry would make the next connection look like a
    // repeated one.
    ASSERT_EQ(static_cast<const void*>(second.get()), place);
    EXPECT_TRUE(adapting->ConnectToKObject(second.get()));
    ASSERT_EQ(adapting->ConnectedKObjects().size(), 1u);
    second->value->SetValue(7);
    EXPECT_EQ(adapting->updates, 1);
    EXPECT_TRUE(adapting->DisconnectFromKObject(second.get()));
}

TEST(AdaptingStatSet, DisconnectFromKObjectStopsTheRecomputationOnce) {
    Fixture f;
    f.adapting->ConnectToKObject(f.set.get());
    // Disconnecting succeeds once and is false when repeated below, and afterwards the same object
    // can be connected again.
    EXPECT_TRUE(f.adapting->DisconnectFromKObject(f.set.get()));
    EXPECT_TRUE(f.adapting->ConnectedKObjects().empty());
    f.value->SetValue(100);
    EXPECT_EQ(f.adapting->updates, 0);
    EXPECT_FALSE(f.adapting->DisconnectFromKObject(f.set.get()));
    EXPECT_TRUE(f.adapting->ConnectToKObject(f.set.get()));
}

TEST(AdaptingStatSet, ConnectToPublisherListensToOneSignalUntilDisconnected) {
    Fixture f;
    const auto other = std::make_shared<StatInt>(Key("Value2"), 0);
    f.set->AddStat(other);
    EXPECT_TRUE(f.adapting->ConnectToPublisher(f.set.get(), Key("Value")));
    EXPECT_FALSE(f.adapting->ConnectToPublisher(f.set.get(), Key("Value")));
    // Listening to a single signal does not count as a connection to the whole object.
    EXPECT_TRUE(f.adapting->ConnectedKObjects().empty());

    f.value->SetValue(100);
    // This stat is in the same set, but its signal was not asked for, so the count stays at 1
    // after both changes.
    other->SetValue(5);
    EXPECT_EQ(f.adapting->updates, 1);

    EXPECT_TRUE(f.adapting->DisconnectFromPublisher(f.set.get(), Key("Value")));
    f.value->SetValue(200);
    EXPECT_EQ(f.adapting->updates, 1);
    EXPECT_FALSE(f.adapting->DisconnectFromPublisher(f.set.get(), Key("Value")));
}

TEST(AdaptingStatSet, ConnectToPublisherTakesTheChangedSignalOfASetOrAStatItself) {
    Fixture f;
    EXPECT_TRUE(
        f.adapting->ConnectToPublisher(f.set.get(), kel::basic::Keys::Signal().ChangedSignal));
    // A stat publishes its own change under its id. With both connections in place one change
    // arrives twice, giving 2; once this one is gone, the next change adds only the set's signal,
    // giving 3.
    EXPECT_TRUE(f.adapting->ConnectToPublisher(f.value.get(), Key("Value")));
    f.value->SetValue(100);
    EXPECT_EQ(f.adapting->updates, 2);
    EXPECT_TRUE(f.adapting->DisconnectFromPublisher(f.value.get(), Key("Value")));
    f.value->SetValue(200);
    EXPECT_EQ(f.adapting->updates, 3);
}

TEST(AdaptingStatSet, RefusalsOfThePublisherAreFalse) {
    Fixture f;
    // An unknown signal name and a null object or publisher are answered with false, not with an
    // exception.
    EXPECT_FALSE(f.adapting->ConnectToPublisher(f.set.get(), Key("NoSuchSignal")));
    EXPECT_FALSE(f.adapting->ConnectToKObject(nullptr));
    EXPECT_FALSE(f.adapting->ConnectToPublisher(nullptr, Key("Value")));
    EXPECT_FALSE(f.adapting->DisconnectFromPublisher(f.set.get(), Key("NoSuchSignal")));
}

TEST(AdaptingStatSet, AStatComponentsAggregateChangeReachesTheAdaptingSetWithTheComponentAsSender) {
    const auto s1 = std::make_shared<StatInt>(Key("Value"), 10);
    const auto s2 = std::make_shared<StatInt>(Key("Value2"), 20);
    auto a = KObject::Make<StatSet>(Key("StatSet"));
    a->AddStat(s1);
    a->AddStat(s2);
    auto c = KObject::Make<StatComponent>(Key(""));
    c->AddStatSet(a);
    auto mock = KObject::Make<CopyingAdaptingSet>();
    // The component has a signal for each aggregated property, so each needs its own connection.
    EXPECT_TRUE(mock->ConnectToPublisher(c.get(), Key("Value")));
    EXPECT_TRUE(mock->ConnectToPublisher(c.get(), Key("Value2")));

    s1->SetValue(1000);
    // The first change copied 1000 and the still unchanged 20; this one brings the second value to
    // 2000. With only one set in the component, its sums equal the stats.
    s2->SetValue(2000);
    EXPECT_EQ(mock->Property<int>(Key("Value"))->Value(), 1000);
    EXPECT_EQ(mock->Property<int>(Key("Value2"))->Value(), 2000);
}

TEST(AdaptingStatSet, AnAdaptingSetCanBeAMemberOfAStatComponent) {
    const auto s1 = std::make_shared<StatInt>(Key("Value"), 10);
    const auto s2 = std::make_shared<StatInt>(Key("Value2"), 20);
    auto a = KObject::Make<StatSet>(Key("StatSet"));
    a->AddStat(s1);
    a->AddStat(s2);
    auto b = KObject::Make<StatSet>(Key("StatSet"));
    b->AddStat(std::make_shared<StatInt>(Key("Value"), 100));
    b->AddStat(std::make_shared<StatInt>(Key("Value2"), 200));
    auto mock = KObject::Make<CopyingAdaptingSet>();
    // The first set is not added to the component; its values can get there only by way of the
    // adapting set.
    mock->ConnectToKObject(a.get());
    auto c = KObject::Make<StatComponent>(Key(""));
    c->AddStatSet(b);
    c->AddStatSet(mock);

    s1->SetValue(1000);
    s2->SetValue(2000);
    // The component adds up its members: 100 from the plain set and 1000 copied by the adapting
    // set give 1100, and likewise 200 and 2000 give 2200.
    EXPECT_EQ(c->Property<int>(Key("Value"))->Value(), 1100);
    EXPECT_EQ(c->Property<int>(Key("Value2"))->Value(), 2200);
}

TEST(AdaptingStatSet, AStrategyHandsItsRecomputationToItsBehavior) {
    struct Calls {
        int init = 0;
        int updates = 0;
        AdaptingStatSetStrategy* strategy = nullptr;
    } calls;
    class Behavior : public AdaptingStatSetBehavior {
    public:
        explicit Behavior(Calls& a_calls) : m_calls(a_calls) {}
        void Init() override {
            ++m_calls.init;
            // Records the strategy as seen inside Init, to show that the behaviour already has its
            // link to the strategy at that point.
            m_calls.strategy = m_statSetStrategy;
        }
        void UpdateStats() override { ++m_calls.updates; }

    private:
        Calls& m_calls;
    };
    Fixture f;
    // The strategy owns the behaviour, which holds only a reference to the counters. They are
    // declared earlier, so they outlive it.
    auto strategy =
        KObject::Make<AdaptingStatSetStrategy>(Key("Strategy"), std::make_unique<Behavior>(calls));
    EXPECT_EQ(calls.init, 1);
    EXPECT_EQ(calls.strategy, strategy.get());
    strategy->ConnectToKObject(f.set.get());
    f.value->SetValue(3);
    EXPECT_EQ(calls.updates, 1);
}
