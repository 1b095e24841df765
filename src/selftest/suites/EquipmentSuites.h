#pragma once
// The suites of the equipment model: slots and slot ids, parts and other mountable stat
// sets, the mount bookkeeper of an equipment, mounting and unmounting with the change
// signal, the summing of part stats into the equipment, and the requirement that follows an
// equipment. Each registers plain test functions and has no hooks; every function builds its
// own equipment, parts and counters.

#include <functional>
#include <memory>

#include "battlefield/game/crafting/EquipmentStatSet.h"
#include "battlefield/game/crafting/Requirement.h"
#include "battlefield/game/crafting/SlotId.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/stats/AdaptingStatSetBehavior.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "selftest/Test.h"
#include "selftest/TestResult.h"
#include "selftest/suites/PlainSuite.h"

namespace kel::testing {

// The keys of the equipment suites, made with each suite.
struct EquipmentSuiteKeys {
    const structure::Key k_slot1{"Slot1"};
    const structure::Key k_slot2{"Slot2"};
    const structure::Key k_equipment{"Equipment"};
    const structure::Key k_part1{"Part1"};
    const structure::Key k_part2{"Part2"};
};

class TestEquipmentUnitTest : public PlainSuite<UnitTest>, private EquipmentSuiteKeys {
public:
    void Init() override;

private:
    void testSlots(TestResult& a_result);
    void testParts(TestResult& a_result);
};

class TestPartUnitTest : public PlainSuite<UnitTest> {
public:
    void Init() override;

private:
    void testGenerel(TestResult& a_result);

    const structure::Key k_part1{"Part1"};
    const structure::Key k_slot1{"Slot1"};
    const structure::Key k_slot2{"Slot2"};
};

class TestEquipmentStatSetUnitTest : public PlainSuite<UnitTest> {
public:
    // A part kind that adds nothing, without resource links.
    class EquipmentStatSetSpecial : public game::crafting::EquipmentStatSet {
    public:
        EquipmentStatSetSpecial(structure::Key a_id, std::vector<game::crafting::SlotIdPtr> a_slots)
            : EquipmentStatSet(std::move(a_id), std::move(a_slots), nullptr) {}
        EquipmentStatSetSpecial(structure::Key a_id, game::crafting::SlotIdPtr a_slot)
            : EquipmentStatSet(std::move(a_id), std::move(a_slot), nullptr) {}
    };

    void Init() override;

private:
    void testSlots(TestResult& a_result);
    void testMounting(TestResult& a_result);

    const structure::Key k_slot1{"Slot1"};
    const structure::Key k_slot2{"Slot2"};
    const structure::Key k_equipment{"Equipment"};
    const structure::Key k_equipmentStatset{"EquipmentStatSet"};
};

class TestEquipmentMountBookkeeperUnitTest : public PlainSuite<UnitTest>,
                                             private EquipmentSuiteKeys {
public:
    void Init() override;

private:
    void testSlots(TestResult& a_result);
    void testParts(TestResult& a_result);
};

class TestRequirementUnitTest : public PlainSuite<UnitTest>, private EquipmentSuiteKeys {
public:
    // A behaviour whose UpdateStats runs the callback it was made with.
    class MockBehavior : public stats::AdaptingStatSetBehavior {
    public:
        explicit MockBehavior(std::function<void()> a_update) : m_update(std::move(a_update)) {}
        void UpdateStats() override { m_update(); }

    private:
        std::function<void()> m_update;
    };

    // A requirement that keeps a behaviour and lets it recompute; the suite binds it to its
    // equipment with Init.
    class RequirementSpecialization : public game::crafting::Requirement {
    public:
        explicit RequirementSpecialization(
            std::unique_ptr<stats::AdaptingStatSetBehavior> a_behavior)
            : m_behavior(std::move(a_behavior)) {}

    protected:
        void updateStats(const basic::BasicSignalParameterPtr&) override {
            m_behavior->UpdateStats();
        }

    private:
        std::unique_ptr<stats::AdaptingStatSetBehavior> m_behavior;
    };

    void Init() override;

private:
    void testGenerel(TestResult& a_result);
};

class TestEquipmentSystemTest : public PlainSuite<SystemTest>, private EquipmentSuiteKeys {
public:
    // "Value" and "Value2".
    static const structure::Key& k_value() { return structure::StaticKey<"Value">(); }
    static const structure::Key& k_value2() { return structure::StaticKey<"Value2">(); }

    // A requirement that computes nothing.
    class RequirementSpecialization : public game::crafting::Requirement {
    protected:
        void updateStats(const basic::BasicSignalParameterPtr&) override {}
    };

    void Init() override;

private:
    void testEquipmentPartModifierStats(TestResult& a_result);
};

}  // namespace kel::testing

KEL_TYPE_NAME(kel::testing::TestEquipmentStatSetUnitTest::EquipmentStatSetSpecial,
              "KEL.Lib.Testing.TestEquipmentStatSetUnitTest.EquipmentStatSetSpecial")
KEL_TYPE_NAME(kel::testing::TestRequirementUnitTest::RequirementSpecialization,
              "KEL.Lib.Testing.TestRequirementUnitTest.RequirementSpecialization")
KEL_TYPE_NAME(kel::testing::TestEquipmentSystemTest::RequirementSpecialization,
              "KEL.Lib.Testing.TestEquipmentSystemTest.RequirementSpecialization")
