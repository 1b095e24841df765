#pragma once
// The suites of the equipment factories and the equipment configurator: the mock equipment
// factory and the part factory building from a load id (and refusing a wrong kind, links
// without resources and a load id without links), and the configurator driven with mock
// factories and mock list models of its own (loading, mounting and unmounting a part,
// deselecting).
//
// The factory suites find their factory on their own scene object. Their entity's resources
// come with the scene data (SetEntity): the suite fills its three-link set with them, the
// parameters and stats under the links' own category (where the factories look), the
// template in the template link of the entity (where the factory's view table looks).

#include <memory>

#include "core/basic/PropertyCollection.h"
#include "core/basic/TypeName.h"
#include "core/mvc/IComponentFactory.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/TableId.h"
#include "core/structure/Key.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/ResourceLinksListModel.h"
#include "platform/engine/Template.h"
#include "selftest/Test.h"
#include "selftest/TestResult.h"
#include "selftest/suites/PlainSuite.h"

namespace kel::testing {

// The resources of a factory suite's entity, set in the scene data.
struct FactorySuiteEntity {
    basic::PropertyCollection parameters;
    basic::PropertyCollection stats;
    std::shared_ptr<platform::Template> view;
};

// The links of the factory suites: the three-link set (filled with the entity's resources)
// and the one-link set of an entity.
class FactorySuiteLinks {
public:
    void SetEntity(FactorySuiteEntity a_entity) { m_entity = std::move(a_entity); }

protected:
    // Links of the category "Category" with the ids ("Parameter", e), ("Stat", e) and
    // (template key, e), filled as the class comment says.
    [[nodiscard]] resource::ResourceLinksPtr threeLinkSet(
        const structure::Key& a_entity, const structure::Key& a_templateKey) const;
    // Links of the category "Category" with only the id ("Parameter", e), unfilled.
    [[nodiscard]] static resource::ResourceLinksPtr oneLinkSet(const structure::Key& a_entity);

private:
    FactorySuiteEntity m_entity;
};

class TestEquipmentFactoryUnitTest : public PlainSuite<UnitTest>, public FactorySuiteLinks {
public:
    void Init() override;

private:
    void testCreate(TestResult& a_result);
    void testCreateWrongType(TestResult& a_result);
    void testCreateWrongResources(TestResult& a_result);
    void testCreateWrongLoadId(TestResult& a_result);
    [[nodiscard]] mvc::IComponentFactory& factory();

    const structure::Key k_equipmentId{"equipmentId"};
    const structure::Key k_templateKey{"TemplateResourceKey"};
};

class TestEquipmentStatSetFactoryUnitTest : public PlainSuite<UnitTest>, public FactorySuiteLinks {
public:
    void Init() override;

private:
    void testCreate(TestResult& a_result);
    void testCreateWrongResources(TestResult& a_result);
    void testCreateWrongLoadId(TestResult& a_result);
    [[nodiscard]] mvc::IComponentFactory& factory();

    const structure::Key k_equipmentStatSetId{"equipmentStatSetId"};
    const structure::Key k_templateKey{"TemplateResourceKey"};
};

class TestEquipmentConfiguratorUnitTest : public UnitTest {
public:
    // Hands out NextReturned, when it is of the kind asked for, whatever the id; binds every
    // view.
    class MockFactory : public mvc::IComponentFactory {
    public:
        using IComponentFactory::Create;
        using IComponentFactory::CreateComponent;
        void Init() override {}
        mvc::KComponentPtr Create(const RuntimeType& a_type,
                                  const basic::IncrementalIdPtr& a_id) override;
        mvc::KComponentPtr CreateComponent(const RuntimeType& a_type,
                                           const basic::IncrementalIdPtr& a_id) override;
        bool CreateBehavior(const basic::IncrementalIdPtr&, const mvc::KComponentPtr&) override {
            return true;
        }

        mvc::KComponentPtr NextReturned;
    };
    // Gives NextReturned for every table id.
    class MockResourceLinksListModel : public resource::ResourceLinksListModel {
    public:
        [[nodiscard]] resource::ResourceLinksPtr Value(const mvc::TableIdPtr&) const override {
            return NextReturned;
        }

        resource::ResourceLinksPtr NextReturned;
    };

    void Init() override;
    void Prepare() override {}
    // Fresh mock models and factories for every function.
    void PrepareTest() override;
    void CleanupTest() override {}
    void Cleanup() override {}

private:
    void testCreate(TestResult& a_result);
    void testMountUnmountPart(TestResult& a_result);
    void testDeselectCurrentEquipment(TestResult& a_result);

    const structure::Key k_equipmentId{"equipmentId"};
    const structure::Key k_part1{"Part1"};
    const structure::Key k_slot1{"Slot1"};
    const structure::Key k_statId{"Stat"};

    std::shared_ptr<MockResourceLinksListModel> equipmentModel;
    std::shared_ptr<MockResourceLinksListModel> partModel;
    std::shared_ptr<MockResourceLinksListModel> modifierModel;
    std::shared_ptr<MockFactory> equipmentFactory;
    std::shared_ptr<MockFactory> partFactory;
    std::shared_ptr<MockFactory> modifierFactory;
};

}  // namespace kel::testing

KEL_TYPE_NAME(kel::testing::TestEquipmentConfiguratorUnitTest::MockFactory,
              "KEL.Lib.Testing.TestEquipmentConfiguratorUnitTest.MockFactory")
KEL_TYPE_NAME(kel::testing::TestEquipmentConfiguratorUnitTest::MockResourceLinksListModel,
              "KEL.Lib.Testing.TestEquipmentConfiguratorUnitTest.MockResourceLinksListModel")
