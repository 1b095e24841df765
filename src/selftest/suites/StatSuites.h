#pragma once
// The suites of the stat model: integer stats with sub-stats (StatInt), stat sets,
// stat components aggregating several sets, and adapting stat sets that recompute
// themselves when other objects change. Each registers plain test functions and has no
// hooks; every function builds its own stats, sets and mocks, and its counting slots
// count on a counter of that function.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/SlotDelegate.h"
#include "core/stats/AbstractAdaptingStatSet.h"
#include "core/stats/StatInt.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "selftest/Test.h"
#include "selftest/TestResult.h"
#include "selftest/suites/PlainSuite.h"

namespace kel::testing {

class TestStatUnitTest : public PlainSuite<UnitTest> {
public:
    void Init() override;

private:
    void testStatValue(TestResult& a_result);
    void testAddAndRemoveSubStats(TestResult& a_result);
    void testChangedSignal(TestResult& a_result);
};

class TestStatSetUnitTest : public PlainSuite<UnitTest> {
public:
    void Init() override;

private:
    void testAddAndRemoveStats(TestResult& a_result);
    // Additions and removals are announced on "CountChanged", stat changes on
    // "ChangedSignal": one counting slot listens to both.
    void testChangedSignal(TestResult& a_result);
};

class TestStatObjectUnitTest : public PlainSuite<UnitTest> {
public:
    void Init() override;

private:
    void testAddAndRemoveStatSets(TestResult& a_result);
    void testAddAndRemoveStatSetsWithPropertyRemove(TestResult& a_result);
    void testChangedSignal(TestResult& a_result);
};

class TestAdaptingStatSetUnitTest : public PlainSuite<UnitTest> {
public:
    // An adapting set (id "StatSet") whose updateStats calls the slot it was made with.
    class MockAdaptingStatSet : public stats::AbstractAdaptingStatSet {
    public:
        explicit MockAdaptingStatSet(basic::SlotDelegate a_updateCall);

    protected:
        void updateStats(const basic::BasicSignalParameterPtr& a_parameter) override;

    private:
        basic::SlotDelegate m_updateCall;
    };

    void Init() override;

private:
    void testChangeSignalStatSet(TestResult& a_result);
    void testChangeSignalPublisher(TestResult& a_result);
};

class TestStatSystemTest : public PlainSuite<SystemTest> {
public:
    // "Value" and "Value2".
    static const structure::Key& k_value() { return structure::StaticKey<"Value">(); }
    static const structure::Key& k_value2() { return structure::StaticKey<"Value2">(); }

    // An adapting set (id "MockAdaptingStatSet") with the stats "Value" and "Value2" (0,
    // owned by the set); on a change whose Sender is a KObject it copies that sender's
    // int properties of the two ids into them (a missing one aborts the test function).
    class MockAdaptingStatSet : public stats::AbstractAdaptingStatSet {
    public:
        MockAdaptingStatSet();

    protected:
        void updateStats(const basic::BasicSignalParameterPtr& a_parameter) override;

    private:
        std::shared_ptr<stats::StatInt> m_adaptingValueStat1;
        std::shared_ptr<stats::StatInt> m_adaptingValueStat2;
    };

    void Init() override;

private:
    void testSimpleStatConnection(TestResult& a_result);
    void testAdvancedStatConnection(TestResult& a_result);
};

}  // namespace kel::testing

KEL_TYPE_NAME(kel::testing::TestAdaptingStatSetUnitTest::MockAdaptingStatSet,
              "KEL.Lib.Testing.TestAdaptingStatSetUnitTest.MockAdaptingStatSet")
KEL_TYPE_NAME(kel::testing::TestStatSystemTest::MockAdaptingStatSet,
              "KEL.Lib.Testing.TestStatSystemTest.MockAdaptingStatSet")
