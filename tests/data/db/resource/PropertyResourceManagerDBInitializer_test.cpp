#include "data/db/resource/PropertyResourceManagerDBInitializer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "core/basic/KObject.h"
#include "core/basic/PropertyCollection.h"
#include "data/db/generic/EntryDB.h"
#include "data/db/generic/TableFixture.h"
#include "data/db/resource/AbilityPropertyResourceManagerDBInitializer.h"
#include "data/resource/Keys.h"

using kel::basic::KObject;
using kel::basic::PropertyCollection;
using kel::db::generic::EntryDB;
using kel::db::resource::AbilityPropertyResourceManagerDBInitializer;
using kel::db::resource::IResourceLinksDBController;
using kel::db::resource::PropertyResourceManagerDBInitializer;
using kel::resource::MakeResourceId;
using kel::resource::PropertyResource;
using kel::resource::PropertyResourceManager;
using kel::resource::PropertyResourcePtr;
using kel::structure::Key;

namespace {

// A controller like the game's: it reads the "Parameter" resources of the units from the
// entry table Unit (one resource per unit, holding its type), and closes the database once
// more than it opened.
class UnitController : public IResourceLinksDBController {
public:
    // The parameter is moved away into m_db, so m_units has to be built from the member. That
    // works because m_db is declared before m_units; swapping the two declarations would hand over
    // an unset pointer.
    explicit UnitController(std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db)
        : m_db(std::move(a_db)), m_units(m_db, Key("Unit"), Key("IdKey"), Key("TypeKey")) {}

    // Tells whether Read ran for the kind, not whether it found anything: a kind read without
    // result has an entry holding an empty vector.
    [[nodiscard]] bool IsRead(const Key& a_resourceId) const override {
        return m_read.contains(a_resourceId.Hash());
    }
    bool Read(const Key& a_resourceId) override {
        ++reads;
        // The entry is made before the kind is looked at, so a kind without resources also counts
        // as read from here on.
        auto& resources = m_read[a_resourceId.Hash()];
        if (a_resourceId == kel::resource::Keys::Entry().Parameter) {
            // The fixture's Unit table gives two passes here: A with type x and B with type y.
            // Each resource id joins the kind and the unit, which is how the tests look one up.
            for (const auto& [unit, type] : m_units.ReadAll()) {
                resources.push_back(std::make_shared<PropertyResource>(
                    MakeResourceId(a_resourceId, unit),
                    PropertyCollection{
                        std::make_shared<kel::basic::Property<Key>>(Key("TypeKey"), type)}));
            }
        }
        (void)m_db->Close();  // one Close too many
        return true;
    }
    [[nodiscard]] std::optional<std::vector<PropertyResourcePtr>> Resources(
        const Key& a_resourceId) const override {
        // A kind not yet read and a kind read without result both give nullopt, so the caller has
        // one missing case to handle.
        const auto found = m_read.find(a_resourceId.Hash());
        if (found == m_read.end() || found->second.empty()) {
            return std::nullopt;
        }
        return found->second;
    }

    int reads = 0;

private:
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> m_db;
    EntryDB m_units;
    std::map<std::uint32_t, std::vector<PropertyResourcePtr>> m_read;
};

// The base class members exist before these, so m_db can be passed on. SetUp builds the tables
// later still, so the first read has to wait for the test body.
class InitializerTest : public datatest::TableTest {
protected:
    std::shared_ptr<UnitController> m_controller = std::make_shared<UnitController>(m_db);
    std::shared_ptr<PropertyResourceManager> m_manager =
        KObject::Make<PropertyResourceManager>(Key("Parameters"));
    const Key m_parameter = kel::resource::Keys::Entry().Parameter;
    const Key m_stat = kel::resource::Keys::Entry().Stat;
};

}  // namespace

TEST_F(InitializerTest, FillsTheManagerWithTheResourcesTheControllerReads) {
    (void)m_db->Open();
    PropertyResourceManagerDBInitializer(m_parameter, m_controller, m_manager).Init();
    (void)m_db->Close();
    ASSERT_EQ(m_manager->TypedResources().size(), 2u);
    const auto unitA = m_manager->Resource(MakeResourceId(m_parameter, Key("A")));
    ASSERT_NE(unitA, nullptr);
    EXPECT_EQ(unitA->Properties().Value<Key>(Key("TypeKey")), Key("x"));

    // A second initializer finds the kind read and does not read it again.
    PropertyResourceManagerDBInitializer(m_parameter, m_controller,
                                         KObject::Make<PropertyResourceManager>(Key("Again")))
        .Init();
    // The second initializer has a manager of its own, yet the count stays at 1, because IsRead
    // answers from the entry the first one left.
    EXPECT_EQ(m_controller->reads, 1);
    EXPECT_FALSE(testsupport::EngineLogContains("can not be found"));
}

TEST_F(InitializerTest, AControllerClosingOnceTooOftenLeavesTheOpenCountSound) {
    (void)m_db->Open();
    PropertyResourceManagerDBInitializer(m_parameter, m_controller, m_manager).Init();
    (void)m_db->Close();  // the caller's bracket ends after the controller's extra Close
    // The count is unsigned, so a Close carried below zero would show up as a huge number instead
    // of 0.
    EXPECT_EQ(m_db->OpenCount(), 0u);
    EXPECT_TRUE(testsupport::EngineLogContains("closed more often than opened"));
    // A new reader on the same database still gets both units and leaves the count at 0, so the
    // surplus Close did not spoil later use.
    EntryDB units(m_db, Key("Unit"), Key("IdKey"), Key("TypeKey"));
    EXPECT_EQ(units.ReadAll().Count(), 2u);
    EXPECT_EQ(m_db->OpenCount(), 0u);
}

TEST_F(InitializerTest, AKindWithoutResourcesLogsAndLeavesTheManagerAsItWas) {
    // Stat passes through Read without being filled, Resources gives nullopt, and the initializer
    // logs once instead of adding anything.
    PropertyResourceManagerDBInitializer(m_stat, m_controller, m_manager).Init();
    EXPECT_TRUE(m_manager->TypedResources().empty());
    EXPECT_EQ(testsupport::EngineLogCount(
                  "PropertyResourceManagerDBInitializer resource Stat can not be found "),
              1u);
}

TEST_F(InitializerTest, TheAbilityVariantFillsEachKindInOrderAndGoesOnPastAMissingOne) {
    // The missing kind stands first on purpose: the two units can arrive only if the initializer
    // carries on after it. Two kinds make two reads.
    AbilityPropertyResourceManagerDBInitializer({m_stat, m_parameter}, m_controller, m_manager)
        .Init();
    EXPECT_EQ(m_manager->TypedResources().size(), 2u);
    EXPECT_EQ(testsupport::EngineLogCount("resource Stat can not be found"), 1u);
    EXPECT_EQ(m_controller->reads, 2);

    // The constructor taking a single kind fills a fresh manager from resources the controller
    // already holds.
    auto single = KObject::Make<PropertyResourceManager>(Key("Single"));
    AbilityPropertyResourceManagerDBInitializer(m_parameter, m_controller, single).Init();
    EXPECT_EQ(single->TypedResources().size(), 2u);
}
