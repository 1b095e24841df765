/*
 * Checks how int stats add up, how stat sets hold them, and how a change travels from a stat
 * through its set to a component or an adapting set. The tests link their objects first, then
 * write to a stat and either compare a running signal count or read the value that arrived at the
 * far end. Counts are cumulative within a function, so an extra or a missing signal also upsets
 * the checks after it. The last suite chains the pieces that the earlier ones test singly.
 */
#include "selftest/suites/StatSuites.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/stats/IStat.h"
#include "core/stats/StatComponent.h"
#include "core/stats/StatSet.h"
#include "selftest/TestAbort.h"
#include "selftest/mocks/MockObjects.h"
#include "selftest/mocks/SlotHelpers.h"

namespace kel::testing {

using basic::KObject;
using stats::IStatPtr;
using stats::StatComponent;
using stats::StatInt;
using stats::StatSet;
using structure::Key;

namespace {

// name = value: a StatInt without owner.
std::shared_ptr<StatInt> Stat(const char* a_name, int a_value) {
    return std::make_shared<StatInt>(Key(a_name), a_value);
}

std::shared_ptr<StatSet> NewStatSet() {
    return KObject::Make<StatSet>(Key("StatSet"));
}

// Searches by pointer, so another stat with the same key and value does not count as contained.
bool Contains(const std::vector<IStatPtr>& a_stats, const IStatPtr& a_stat) {
    return std::find(a_stats.begin(), a_stats.end(), a_stat) != a_stats.end();
}

// The int value of the object's property under the key (a TestAbort when it has none).
int Value(const basic::IPropertyAccess& a_object, const Key& a_key) {
    // The full path of the key goes into the message, so an aborted test tells which property was
    // absent.
    return Checked(a_object.Property<int>(a_key), "The property " + a_key.FullPath()).Value();
}

}  // namespace

// --- TestStatUnitTest ---------------------------------------------------------------------

void TestStatUnitTest::Init() {
    using S = TestStatUnitTest;
    addTest(&S::testStatValue, "Test setting and retrieving values");
    addTest(&S::testAddAndRemoveSubStats, "Test adding and removing stats");
    addTest(&S::testChangedSignal, "Test changed signal after SetValue and Add- and RemoveSubStat");
}

void TestStatUnitTest::testStatValue(TestResult& a_result) {
    const auto s = Stat("Value", 100);
    a_result.Compare(100, s->Value(), "Values are not equal");
}

void TestStatUnitTest::testAddAndRemoveSubStats(TestResult& a_result) {
    const auto s = Stat("Value", 100);
    const auto a = Stat("Value", 50);
    const auto b = Stat("Value", 25);
    // Sub stats add to the stat's own 100: 100 + 50 = 150, then 150 + 25 = 175. They share the key
    // "Value" with each other and with their parent, which is no obstacle here, unlike in a
    // StatSet.
    s->AddSubStat(a);
    a_result.Compare(s->Value(), 150, "Values of summed (2) stats are not equal");
    s->AddSubStat(b);
    a_result.Compare(s->Value(), 175, "Values of summed (3) stats are not equal");
    a_result.Verify(s->HasSubStats(), "Has no substats");
    s->RemoveSubStat(b);
    a_result.Compare(s->Value(), 150, "Values of summed (2)[after remove] stats are not equal");
    // Only a is still attached at this point, and dropping it must bring back the stat's own 100.
    s->RemoveAllSubStats();
    a_result.Compare(s->Value(), 100, "Value of stats is not correct");
}

void TestStatUnitTest::testChangedSignal(TestResult& a_result) {
    const auto s = Stat("Value", 100);
    const auto a = Stat("Value", 100);
    const Counter count = NewCounter();
    // Connected before the first write, with no subscriber object. Each of the three steps must
    // add exactly one signal: the stat's own value, the added sub stat, and the later change of
    // that sub stat, which the parent has to pass on.
    s->Connect(nullptr, Key(), CountSlot(count));
    s->SetValue(200);
    a_result.Compare(*count, 1, "Changed signal of SetValue not received");
    s->AddSubStat(a);
    a_result.Compare(*count, 2, "Changed signal of AddSubStat not received");
    a->SetValue(200);
    a_result.Compare(*count, 3, "Changed signal of SetValue of AddSubStat not received");
}

// --- TestStatSetUnitTest ------------------------------------------------------------------

void TestStatSetUnitTest::Init() {
    using S = TestStatSetUnitTest;
    addTest(&S::testAddAndRemoveStats, "Test adding and removing stats");
    addTest(&S::testChangedSignal, "Test changed signal after SetValue and Add- and RemoveSubStat");
}

void TestStatSetUnitTest::testAddAndRemoveStats(TestResult& a_result) {
    const auto set = NewStatSet();
    const auto valueStat1 = Stat("Value", 0);
    const auto valueStat2 = Stat("Value2", 0);
    const auto valueStat3 = Stat("Value3", 0);
    const auto duplicateValueStat = Stat("Value", 0);
    set->AddStat(valueStat1);
    set->AddStat(valueStat2);
    set->AddStat(valueStat3);
    // Refused because of the key: the object is new, but "Value" is already taken by valueStat1.
    // The next line tries the very same object again. Neither attempt may change the count of 3
    // checked below.
    a_result.VerifyNot(set->AddStat(duplicateValueStat), "Duplicate should not be added");
    a_result.VerifyNot(set->AddStat(valueStat1), "Second add should not be successful");
    a_result.Verify(Contains(set->Stats(), valueStat1), "Stat not added");
    a_result.Compare(set->Stats().size(), std::size_t{3}, "Stat count is not correct");
    // Removing one stat must leave the others in place, so the size drops from 3 to 2 and
    // valueStat2 is looked up again at the end.
    set->RemoveStat(IStatPtr(valueStat1));
    a_result.VerifyNot(Contains(set->Stats(), valueStat1), "Stat not removed");
    a_result.Compare(set->Stats().size(), std::size_t{2}, "Stat count is not correct");
    a_result.Verify(Contains(set->Stats(), valueStat2), "Stat not available anymore");
}

void TestStatSetUnitTest::testChangedSignal(TestResult& a_result) {
    const auto mock = KObject::Make<MockKObject>();
    const auto set = NewStatSet();
    const auto valueStat1 = Stat("Value", 0);
    const auto valueStat2 = Stat("Value2", 0);
    const auto duplicateValueStat = Stat("Value2", 0);
    const Counter count = NewCounter();
    const basic::SlotDelegate slot = CountSlot(count);
    // Both signals of the set lead to one slot and one counter. An AddStat or a SetValue that
    // reached the slot through both would count twice and fail the checks below, which expect
    // single steps.
    set->Connect(mock.get(), basic::Keys::Signal().ChangedSignal, slot);
    set->Connect(mock.get(), basic::Keys::Signal().CountChanged, slot);

    set->AddStat(valueStat1);
    a_result.Compare(*count, 1, "Changed signal of AddStat of valueStat1 not received");
    set->AddStat(valueStat2);
    a_result.Compare(*count, 2, "Changed signal of AddStat of valueStat2 not received");
    // The key "Value2" is taken, so the stat is refused, and a refused add must stay silent.
    set->AddStat(duplicateValueStat);
    a_result.Compare(*count, 2,
                     "Changed signal of AddStat of duplicateValueStat should not be received");
    valueStat1->SetValue(1);
    a_result.Compare(*count, 3, "Changed signal of SetValue not received");
    valueStat1->SetValue(2);
    a_result.Compare(*count, 4, "Changed signal of SetValue not received");
    valueStat2->SetValue(1);
    a_result.Compare(*count, 5, "Changed signal of SetValue not received");
    // The removal itself is signalled, taking the count from 5 to 6. After it the set must no
    // longer pass on changes of valueStat1, while valueStat2 still gets through and brings the
    // count to 7.
    set->RemoveStat(IStatPtr(valueStat1));
    a_result.Compare(*count, 6, "Changed signal of RemoveStat not received");
    valueStat1->SetValue(4);
    a_result.Compare(*count, 6, "Changed signal of RemoveStat should not be received");
    valueStat2->SetValue(3);
    a_result.Compare(*count, 7, "Changed signal of SetValue not received");
}

// --- TestStatObjectUnitTest ---------------------------------------------------------------

namespace {

// The stat object suite's fixture: a set holding "Value", "Value2" and "Value3" (0, in
// that order) and a stat component with an empty key.
struct StatObjectFixture {
    std::shared_ptr<StatInt> valueStat1 = Stat("Value", 0);
    std::shared_ptr<StatInt> valueStat2 = Stat("Value2", 0);
    std::shared_ptr<StatInt> valueStat3 = Stat("Value3", 0);
    std::shared_ptr<StatSet> set = NewStatSet();
    std::shared_ptr<StatComponent> c = KObject::Make<StatComponent>(Key(""));

    // The set is filled before a test hands it to the component, so a single AddStatSet brings in
    // three stats at once.
    StatObjectFixture() {
        set->AddStat(valueStat1);
        set->AddStat(valueStat2);
        set->AddStat(valueStat3);
    }
};

}  // namespace

void TestStatObjectUnitTest::Init() {
    using S = TestStatObjectUnitTest;
    addTest(&S::testAddAndRemoveStatSets, "Test adding and removing stats");
    addTest(&S::testAddAndRemoveStatSetsWithPropertyRemove,
            "Test adding and removing stats with removing of property");
    addTest(&S::testChangedSignal, "Test changed signal after adding and removing StatSet");
}

void TestStatObjectUnitTest::testAddAndRemoveStatSets(TestResult& a_result) {
    const StatObjectFixture f;
    // Both calls are made before the first check, so the property checks below also show that the
    // refused second call did no harm to what the first had added.
    const bool added = f.c->AddStatSet(f.set);
    const bool addedTwice = f.c->AddStatSet(f.set);
    a_result.Verify(added, "StatSet was not added");
    a_result.VerifyNot(addedTwice, "StatSet should not be added twice");
    // The component offers the stats of an added set as properties under their own ids, and
    // RemoveStatSet must take these properties away again.
    a_result.Verify(f.c->HasProperty(f.valueStat1->Id()), "Stat valueStat1 was not added");
    a_result.Verify(f.c->HasProperty(f.valueStat2->Id()), "Stat valueStat2 was not added");
    a_result.Verify(f.c->HasProperty(f.valueStat3->Id()), "Stat valueStat2 was not added");
    a_result.Verify(f.c->RemoveStatSet(f.set), "StatSet was not removed");
    a_result.VerifyNot(f.c->HasProperty(f.valueStat1->Id()), "Stat valueStat1 was not removed");
    a_result.VerifyNot(f.c->HasProperty(f.valueStat2->Id()), "Stat valueStat2 was not removed");
    a_result.VerifyNot(f.c->HasProperty(f.valueStat3->Id()), "Stat valueStat2 was not removed");
}

void TestStatObjectUnitTest::testAddAndRemoveStatSetsWithPropertyRemove(TestResult& a_result) {
    const StatObjectFixture f;
    a_result.Verify(f.c->AddStatSet(f.set), "StatSet was not added");
    // Takes one property away behind the back of the set. RemoveStatSet must still succeed
    // afterwards, although one of the properties it would remove is already gone.
    f.c->RemoveProperty(f.valueStat1->Id());
    a_result.VerifyNot(f.c->HasProperty(f.valueStat1->Id()), "Stat valueStat1 was not removed");
    a_result.Verify(f.c->RemoveStatSet(f.set), "StatSet was not removed");
}

void TestStatObjectUnitTest::testChangedSignal(TestResult& a_result) {
    const auto mock = KObject::Make<MockKObject>();
    const StatObjectFixture f;
    const Counter count = NewCounter();
    // The set is added before connecting, so the property for valueStat1 is there to connect to
    // and the adding is not counted.
    f.c->AddStatSet(f.set);
    f.c->Connect(mock.get(), f.valueStat1->Id(), CountSlot(count));
    f.valueStat1->SetValue(10);
    a_result.Compare(*count, 1, "Changed (SetValue) signal of SetValue of valueStat1 not received");
    // Losing the set's contribution is itself a change of the component's property, which takes
    // the count from 1 to 2. The write of 100 that follows reaches a stat no longer linked to the
    // component and must not be counted.
    f.c->RemoveStatSet(f.set);
    a_result.Compare(*count, 2,
                     "Changed (RemoveSubStat) signal of SetValue of valueStat1 not received");
    f.valueStat1->SetValue(100);
    a_result.Compare(*count, 2, "Changed signal of SetValue of valueStat1 should not be received");
    f.c->AddStatSet(f.set);
    // The stat already holds 100 from the write before the set was added again, so this write
    // changes nothing. The count of 2 has to hold across both the adding and the write.
    f.valueStat1->SetValue(100);
    a_result.Compare(*count, 2, "Changed signal of SetValue of valueStat1 should not be received");
}

// --- TestAdaptingStatSetUnitTest ----------------------------------------------------------

TestAdaptingStatSetUnitTest::MockAdaptingStatSet::MockAdaptingStatSet(
    basic::SlotDelegate a_updateCall)
    : AbstractAdaptingStatSet(Key("StatSet")), m_updateCall(std::move(a_updateCall)) {}

// Hands the signal on to the slot given at construction, so a counting slot counts the calls of
// updateStats.
void TestAdaptingStatSetUnitTest::MockAdaptingStatSet::updateStats(
    const basic::BasicSignalParameterPtr& a_parameter) {
    m_updateCall(a_parameter);
}

void TestAdaptingStatSetUnitTest::Init() {
    using S = TestAdaptingStatSetUnitTest;
    addTest(&S::testChangeSignalStatSet, "Test is updateSignal received of StatSet");
    addTest(&S::testChangeSignalPublisher, "Test is updateSignal received of SignalPublisher");
}

void TestAdaptingStatSetUnitTest::testChangeSignalStatSet(TestResult& a_result) {
    const auto valueStat1 = Stat("Value", 0);
    const auto set = NewStatSet();
    set->AddStat(valueStat1);
    const Counter count = NewCounter();
    const auto mock = KObject::Make<MockAdaptingStatSet>(CountSlot(count));
    // The stat was added before this link was made, so the count covers just the write below. One
    // changed stat must lead to exactly one updateStats call.
    mock->ConnectToKObject(set.get());
    valueStat1->SetValue(100);
    a_result.Compare(*count, 1, "Stat valueStat1 was changed but no changed signal received");
}

void TestAdaptingStatSetUnitTest::testChangeSignalPublisher(TestResult& a_result) {
    const auto valueStat1 = Stat("Value", 0);
    const auto set = NewStatSet();
    set->AddStat(valueStat1);
    const Counter count = NewCounter();
    const auto mock = KObject::Make<MockAdaptingStatSet>(CountSlot(count));
    // The same expectation as in testChangeSignalStatSet, but the link is made to one named signal
    // of the set instead of to the object as a whole.
    mock->ConnectToPublisher(set.get(), basic::Keys::Signal().ChangedSignal);
    valueStat1->SetValue(100);
    a_result.Compare(*count, 1, "Stat valueStat1 was changed but no changed signal received");
}

// --- TestStatSystemTest -------------------------------------------------------------------

TestStatSystemTest::MockAdaptingStatSet::MockAdaptingStatSet()
    : AbstractAdaptingStatSet(Key("MockAdaptingStatSet")),
      m_adaptingValueStat1(std::make_shared<StatInt>(k_value(), 0, this)),
      m_adaptingValueStat2(std::make_shared<StatInt>(k_value2(), 0, this)) {
    // The two stats were created in the initializer list with this set as their owner and a value
    // of 0. Adding them here makes them readable as properties of the set, which Value(*mock, ...)
    // in the tests depends on.
    AddStat(m_adaptingValueStat1);
    AddStat(m_adaptingValueStat2);
}

void TestStatSystemTest::MockAdaptingStatSet::updateStats(
    const basic::BasicSignalParameterPtr& a_parameter) {
    // A null parameter, a null sender and a sender that is not a KObject all end up as a null
    // pointer here. The update is then skipped and the stats keep their last values.
    const auto* sender =
        a_parameter != nullptr ? dynamic_cast<const KObject*>(a_parameter->Sender()) : nullptr;
    if (sender == nullptr) {
        return;
    }
    // Both values are copied on each update, whichever of them changed. The sender must therefore
    // have both properties, or Value aborts the test. SetValue replaces the old number and does
    // not add to it.
    m_adaptingValueStat1->SetValue(Value(*sender, m_adaptingValueStat1->Id()));
    m_adaptingValueStat2->SetValue(Value(*sender, m_adaptingValueStat2->Id()));
}

void TestStatSystemTest::Init() {
    using S = TestStatSystemTest;
    addTest(&S::testSimpleStatConnection, "Test StatSet > StatComponent > AdaptingStatSet");
    addTest(&S::testAdvancedStatConnection, "Test StatSet > AdaptingStatSet > StatComponent");
}

namespace {

// A set with id "StatSet" holding "Value" and "Value2" with the given values, owned by it.
struct OwnedStatSet {
    // Declared before the stats because their initializers call set.get(); moved below them, the
    // pointer would be read before it exists.
    std::shared_ptr<StatSet> set = NewStatSet();
    std::shared_ptr<StatInt> s1;
    std::shared_ptr<StatInt> s2;

    OwnedStatSet(int a_value, int a_value2)
        : s1(std::make_shared<StatInt>(TestStatSystemTest::k_value(), a_value, set.get())),
          s2(std::make_shared<StatInt>(TestStatSystemTest::k_value2(), a_value2, set.get())) {
        // Being owned does not put a stat into the set: the owner pointer is given at
        // construction, and AddStat is still needed.
        set->AddStat(s1);
        set->AddStat(s2);
    }
};

}  // namespace

void TestStatSystemTest::testSimpleStatConnection(TestResult& a_result) {
    const OwnedStatSet a(10, 20);
    const auto c = KObject::Make<StatComponent>(Key(""));
    c->AddStatSet(a.set);
    const auto mock = KObject::Make<MockAdaptingStatSet>();
    // One link per key, since ConnectToPublisher listens to a single key. The sender is meant to
    // be the component, which has both properties because the set was added before.
    mock->ConnectToPublisher(c.get(), k_value());
    mock->ConnectToPublisher(c.get(), k_value2());
    a.s1->SetValue(1000);
    a.s2->SetValue(2000);
    // The starting values 10 and 20 play no part in the result: the adapting set copies the
    // component's current numbers and ends at 1000 and 2000.
    a_result.Compare(Value(*mock, k_value()), 1000,
                     "Stat valueStat1 was changed but no changed signal received");
    a_result.Compare(Value(*mock, k_value2()), 2000,
                     "Stat valueStat1 was changed but no changed signal received");
}

void TestStatSystemTest::testAdvancedStatConnection(TestResult& a_result) {
    const OwnedStatSet a(10, 20);
    const OwnedStatSet b(100, 200);
    const auto mock = KObject::Make<MockAdaptingStatSet>();
    // The adapting set follows a, while b is never linked to it. Its own stats are what the
    // component receives below, so a reaches the component by way of the mock alone.
    mock->ConnectToKObject(a.set.get());
    const auto c = KObject::Make<StatComponent>(Key(""));
    c->AddStatSet(b.set);
    // The component now has two sets with the same stat ids, and it must sum them under one
    // property instead of refusing the second set.
    c->AddStatSet(mock);
    a.s1->SetValue(1000);
    a.s2->SetValue(2000);
    // The component adds b's share to what the mock copied from a: 100 + 1000 = 1100, and for the
    // second key 200 + 2000 = 2200. A result of 1110 would mean that a's old 10 had been added and
    // not replaced.
    a_result.Compare(Value(*c, k_value()), 1100,
                     "Stat valueStat1 was changed but no changed signal received");
    a_result.Compare(Value(*c, k_value2()), 2200,
                     "Stat valueStat1 was changed but no changed signal received");
}

}  // namespace kel::testing
