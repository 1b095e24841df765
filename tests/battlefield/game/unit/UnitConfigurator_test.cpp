// The unit configurator's save points and restore, the persister's save and load over the
// player's store, and the comparison of a unit with its configuration.

#include "battlefield/game/unit/UnitConfigurator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/configuration/UnitConfigurationDB.h"
#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/unit/UnitConfigurationHelper.h"
#include "battlefield/game/unit/UnitConfigurationLoader.h"
#include "battlefield/game/unit/UnitConfigurationPersister.h"
#include "battlefield/support/ConfigurationFixture.h"
#include "battlefield/support/CraftingFixture.h"
#include "battlefield/support/UnitSceneFixture.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "support/TestEnvironment.h"

namespace {

using kel::game::crafting::MakeSlotId;
using kel::game::crafting::SlotIdPtr;
using kel::game::unit::ActorPtr;
using kel::game::unit::UnitConfigurationHelper;
using kel::game::unit::UnitConfigurationPersister;
using kel::structure::Key;

// Listens to the configurator and counts two of its signals, confirmed slots and changed mounts.
// The counts run on through a test, so a test takes a snapshot or sets them to zero before the
// step it measures.
class UnitConfiguratorTest : public battlefieldtest::UnitSceneTest {
protected:
    UnitConfiguratorTest() {
        m_confirms = std::make_shared<int>(0);
        m_mounts = std::make_shared<int>(0);
        // Each lambda holds its counter by shared pointer, so the count stays valid as long as the
        // connection does. The capture is written with an initializer because a structured binding
        // cannot be captured by its plain name before C++20.
        for (const auto& [key, counter] :
             {std::pair{kel::game::crafting::Keys::Equipment().ConfirmSignal, m_confirms},
              std::pair{kel::game::crafting::Keys::Equipment().MountChangedSignal, m_mounts}}) {
            (void)Configurator()->Connect(
                m_listener.get(), key,
                kel::basic::SlotDelegate(m_listener,
                                         [counter = counter](const auto&) { ++*counter; }));
        }
    }
    // The unit gets the id "Crafted" and becomes the configurator's current one, which the
    // mounting helper works on. A failed load is reported without stopping the test, so callers
    // check the result for null.
    ActorPtr LoadBestia() {
        EXPECT_TRUE(Configurator()->LoadUnit(Key("Crafted"), CellOf(m_unitModel, "Vuzu.Bestia")));
        return Configurator()->Current();
    }
    // Mounts into the current unit, so load or create the unit you mean first.
    bool MountIn(const char* a_slot, const char* a_equipment) {
        return Configurator()->MountEquipment(Slot(a_slot), CellOf(m_equipmentModel, a_equipment));
    }
    static SlotIdPtr Slot(const char* a_slot) { return MakeSlotId(Key(a_slot)); }

    // Initialized here and not in the constructor's body, because the body already connects with
    // it.
    std::shared_ptr<battlefieldtest::StubListener> m_listener =
        kel::basic::KObject::Make<battlefieldtest::StubListener>();
    std::shared_ptr<int> m_confirms;
    std::shared_ptr<int> m_mounts;
};

}  // namespace

TEST_F(UnitConfiguratorTest, SavePointsAreStoredOnConfirmAndRestoredPerSlot) {
    const ActorPtr unit = LoadBestia();
    ASSERT_NE(unit, nullptr);
    ASSERT_TRUE(MountIn("Arm", "Gun"));
    // Kept to compare identity later: a restore must bring back this very object, not an equal
    // gun.
    const auto gun = unit->Slot(Slot("Arm"));

    // Confirming an empty slot sends the signal and leaves a null save point. That is what lets
    // the restore further down empty the slot again.
    Configurator()->ConfirmSlot(Slot("Back"));
    EXPECT_EQ(*m_confirms, 1) << "an empty slot is confirmed too";
    EXPECT_EQ(Configurator()->SavePoint(Slot("Back")), nullptr);
    Configurator()->ConfirmSlot(Slot("Arm"));
    EXPECT_EQ(Configurator()->SavePoint(Slot("Arm")), gun);

    // A restore that finds the saved gun in place reports success but sends no mount signal.
    const int mounts = *m_mounts;
    EXPECT_TRUE(Configurator()->RestoreSlotSavePoint(Slot("Arm")));
    EXPECT_EQ(*m_mounts, mounts) << "the saved equipment in place changes nothing";

    // The gun is swapped for a plate, so the restore has to take the plate out before it can put
    // the gun back.
    ASSERT_TRUE(Configurator()->UnmountEquipment(Slot("Arm")));
    ASSERT_TRUE(MountIn("Arm", "Plate"));
    EXPECT_TRUE(Configurator()->RestoreSlotSavePoint(Slot("Arm")));
    EXPECT_EQ(unit->Slot(Slot("Arm")), gun);

    ASSERT_TRUE(MountIn("Back", "Plate"));
    EXPECT_TRUE(Configurator()->RestoreSlotSavePoint(Slot("Back"))) << "no save point: emptied";
    EXPECT_EQ(unit->Slot(Slot("Back")), nullptr);
    // The slot is empty already and there is nothing to put in, so this restore returns false. The
    // one before returned true because it had a plate to remove.
    EXPECT_FALSE(Configurator()->RestoreSlotSavePoint(Slot("Back")));
    EXPECT_FALSE(Configurator()->UnmountEquipment(Slot("Back")));

    // Another unit has no save points: its empty slot stays empty, never takes the first unit's
    // gun.
    ASSERT_TRUE(Configurator()->LoadUnit(Key("Other"), CellOf(m_unitModel, "Vuzu.Bestia")));
    const ActorPtr other = Configurator()->Current();
    ASSERT_NE(other, unit);
    // "Arm" was confirmed for the first unit. The same slot name finds nothing here, so save
    // points belong to a unit and not to a slot name alone.
    EXPECT_EQ(Configurator()->SavePoint(Slot("Arm")), nullptr);
    EXPECT_FALSE(Configurator()->RestoreSlotSavePoint(Slot("Arm")));
    EXPECT_EQ(other->Slot(Slot("Arm")), nullptr);
    EXPECT_EQ(unit->Slot(Slot("Arm")), gun);
}

TEST_F(UnitConfiguratorTest, RestoreConfigurationReplacesOnlyTheSlotsThatDiffer) {
    const auto design = Design("Bruiser", "Vuzu.Bestia", {{"Arm", "Gun"}, {"Back", "Plate"}}, {});
    const ActorPtr unit = Loader()->Create(Key("Crafted"), design);
    ASSERT_NE(unit, nullptr);
    // Creating through the loader makes the unit the configurator's current one. The restore takes
    // no argument and works on that unit, so this must hold first.
    ASSERT_EQ(Configurator()->Current(), unit);
    const int mounts = *m_mounts;
    // Both slots match the design, so nothing is mounted or confirmed. The zero also shows that
    // creating the unit confirmed nothing.
    Configurator()->RestoreConfiguration();
    EXPECT_EQ(*m_mounts, mounts);
    EXPECT_EQ(*m_confirms, 0);

    // Just Back differs now, so the restore confirms once. The gun in Arm must stay the same
    // object, which rules out a restore that strips and remounts everything.
    ASSERT_TRUE(Configurator()->UnmountEquipment(Slot("Back")));
    const auto gun = unit->Slot(Slot("Arm"));
    Configurator()->RestoreConfiguration();
    EXPECT_EQ(*m_confirms, 1);
    EXPECT_EQ(unit->Slot(Slot("Arm")), gun);
    ASSERT_NE(unit->Slot(Slot("Back")), nullptr);
    // Checked by category, as the plate may be a new object.
    EXPECT_EQ(unit->Slot(Slot("Back"))->Resources()->Category(), Key("Plate"));
}

TEST_F(UnitConfiguratorTest, TheLoaderMountsEveryConfiguredSlotWithoutConfirming) {
    // This loader alone mounts without confirming. The persister's load, tested below, does
    // confirm each slot.
    kel::game::unit::UnitConfigurationLoader loader(Configurator());
    const ActorPtr unit =
        loader.Load(Key("Crafted"), Design("Bruiser", "Vuzu.Bestia", {{"Arm", "Gun"}}, {}));
    ASSERT_NE(unit, nullptr);
    EXPECT_NE(unit->Slot(Slot("Arm")), nullptr);
    EXPECT_EQ(*m_confirms, 0);
    // No unit can be loaded for this type, and the caller gets null.
    EXPECT_EQ(loader.Load(Key("Other"), Design("Ghost", "Vuzu.Unknown", {}, {})), nullptr);
}

TEST_F(UnitConfiguratorTest, EqualsComparesIdsSlotsAndAbilities) {
    const auto design = Design("Bruiser", "Vuzu.Bestia", {{"Arm", "Gun"}}, {"Heal"});
    // Also makes the new unit the current one, which the mounting steps below rely on.
    const auto fresh = [&](const char* a_id) {
        const ActorPtr unit = Loader()->Create(Key(a_id), design);
        EXPECT_NE(unit, nullptr);
        return unit;
    };
    ActorPtr unit = fresh("Crafted.0");
    // The actor is called "Crafted.0" and the design "Bruiser", and they are still equal: the
    // actor's own id plays no part.
    EXPECT_TRUE(UnitConfigurationHelper::Equals(unit, design));
    EXPECT_FALSE(UnitConfigurationHelper::Equals(nullptr, design));
    // The content is the same and just the design's id and name differ, so equal slots and
    // abilities are not enough.
    EXPECT_FALSE(UnitConfigurationHelper::Equals(
        unit, Design("Other", "Vuzu.Bestia", {{"Arm", "Gun"}}, {"Heal"})));

    ASSERT_TRUE(unit->AddAbility(Loader()->CreateAbility(Key("Boost"))));
    EXPECT_FALSE(UnitConfigurationHelper::Equals(unit, design)) << "an extra ability";

    // A new unit, because the extra ability stays on the old one and would hide what the slots do
    // to the result.
    unit = fresh("Crafted.1");
    ASSERT_TRUE(MountIn("Back", "Plate"));
    EXPECT_FALSE(UnitConfigurationHelper::Equals(unit, design)) << "an extra filled slot";
    ASSERT_TRUE(Configurator()->UnmountEquipment(Slot("Back")));
    ASSERT_TRUE(Configurator()->UnmountEquipment(Slot("Arm")));
    EXPECT_FALSE(UnitConfigurationHelper::Equals(unit, design)) << "an empty configured slot";
    // Mounted on the unit directly, past the configurator. The piece is not the design's gun, but
    // it has no links to be compared by, so a filled slot is enough for equality.
    ASSERT_TRUE(
        unit->Mount(battlefieldtest::MakeEquipment("Bare", {Slot("Arm")}, nullptr), Slot("Arm")));
    EXPECT_TRUE(UnitConfigurationHelper::Equals(unit, design)) << "equipment without links";

    const ActorPtr copy = UnitConfigurationHelper::CopyActor(unit);
    EXPECT_EQ(copy->Id(), unit->Id());
    // The copy refers to the same equipment object, so a change to that equipment shows in both
    // actors.
    EXPECT_EQ(copy->Slot(Slot("Arm")), unit->Slot(Slot("Arm")));
}

namespace {

// Adds a store in a database file of its own, and a persister over it that shares the fixture's
// configurator and loader.
class PersisterTest : public UnitConfiguratorTest {
protected:
    PersisterTest() {
        // The file has to exist with its tables before the store opens it, and the store before
        // the persister takes it.
        datatest::BuildImage(m_path, configurationtest::kSchema);
        m_store = std::make_shared<kel::game::configuration::UnitConfigurationDB>(
            std::make_shared<kel::db::sqlite::SqliteDatabase>(m_path), m_unitModel,
            m_equipmentModel, m_abilityModel, Key("UnitConfiguration"));
        m_persister =
            std::make_unique<UnitConfigurationPersister>(Configurator(), Loader(), m_store);
    }

    std::string m_path = datatest::DataPath("UserConfiguration.db");
    std::shared_ptr<kel::game::configuration::UnitConfigurationDB> m_store;
    std::unique_ptr<UnitConfigurationPersister> m_persister;
};

}  // namespace

TEST_F(PersisterTest, SaveWritesSlotsInTheUnitsOrderAndAbilitiesInTheirsThenRewritesTheSameDesign) {
    // With an empty store the load gives null and logs the unit's id, even though the last
    // argument asks for a new design.
    const ActorPtr unit = m_persister->Load(Key("Crafted"), Key("Vuzu.Bestia"), true);
    EXPECT_EQ(unit, nullptr) << "the store has no design yet";
    EXPECT_TRUE(testsupport::EngineLogContains("Configuration for Crafted not found"));

    const ActorPtr crafted = LoadBestia();
    // Mounted Back first and then Arm, yet saved as Arm, Back: the unit's slot order counts, not
    // the order of mounting. The abilities keep the order in which they were added.
    ASSERT_TRUE(MountIn("Back", "Plate"));
    ASSERT_TRUE(MountIn("Arm", "Gun"));
    ASSERT_TRUE(crafted->AddAbility(Loader()->CreateAbility(Key("Boost"))));
    ASSERT_TRUE(crafted->AddAbility(Loader()->CreateAbility(Key("Heal"))));
    const auto saved = m_persister->Save(crafted, "Bruiser");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(configurationtest::SlotPaths(saved->EquipmentsIds()),
              (std::vector<std::string>{"Arm", "Back"}));
    EXPECT_EQ(configurationtest::Hashes(saved->AbilityIds()),
              (std::vector<std::uint32_t>{Key("Boost").Hash(), Key("Heal").Hash()}));
    // Saving also writes the design and its id back to the unit. The id is what makes the next
    // save rewrite this entry instead of adding one.
    EXPECT_EQ(crafted->UnitConfiguration(), saved);
    EXPECT_EQ(UnitConfigurationPersister::ConfigurationIdOf(*crafted), saved->ConfigId());
    EXPECT_TRUE(UnitConfigurationHelper::Equals(crafted, saved));

    // A template read before the save is built anew after it.
    const auto before = Loader()->Template(saved, Key());
    // Gives the second save something different to write: one slot instead of two, under the same
    // id and with the store still holding one design.
    ASSERT_TRUE(Configurator()->UnmountEquipment(Slot("Back")));
    const auto rewritten = m_persister->Save(crafted, "Bruiser");
    ASSERT_NE(rewritten, nullptr);
    EXPECT_EQ(rewritten->ConfigId(), saved->ConfigId());
    EXPECT_EQ(m_store->UnitConfigurations().Count(), 1u);
    EXPECT_EQ(rewritten->EquipmentsIds().Count(), 1u);
    // The old template is still held by this test, so a different pointer means that a new one was
    // really built.
    EXPECT_NE(Loader()->Template(rewritten, Key()), before);
}

TEST_F(PersisterTest, LoadMountsAndConfirmsEverySlotAndTagsUnlessANewDesignIsWanted) {
    const ActorPtr crafted = LoadBestia();
    ASSERT_TRUE(MountIn("Arm", "Gun"));
    ASSERT_TRUE(MountIn("Back", "Plate"));
    const auto saved = m_persister->Save(crafted, "Bruiser");
    ASSERT_NE(saved, nullptr);
    *m_confirms = 0;

    // The design is asked for by unit type, and the unit gets the id passed first. False keeps the
    // tie to the stored design, so the loaded unit carries its id.
    const ActorPtr loaded = m_persister->Load(Key("Again"), Key("Vuzu.Bestia"), false);
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded, crafted);
    EXPECT_EQ(Configurator()->Current(), loaded);
    EXPECT_EQ(*m_confirms, 2) << "one confirm per slot";
    // The confirms leave save points behind, so a freshly loaded unit can be restored slot by
    // slot.
    EXPECT_NE(Configurator()->SavePoint(Slot("Arm")), nullptr);
    EXPECT_EQ(UnitConfigurationPersister::ConfigurationIdOf(*loaded), saved->ConfigId());
    EXPECT_TRUE(UnitConfigurationHelper::Equals(loaded, saved));

    // The same request with true leaves the unit without a configuration id, so its first save
    // inserts a design.
    const ActorPtr draft = m_persister->Load(Key("Draft"), Key("Vuzu.Bestia"), true);
    ASSERT_NE(draft, nullptr);
    EXPECT_FALSE(UnitConfigurationPersister::ConfigurationIdOf(*draft).HasValue());
    const auto inserted = m_persister->Save(draft, "Draft");
    ASSERT_NE(inserted, nullptr);
    EXPECT_NE(inserted->ConfigId(), saved->ConfigId()) << "a new design";
    // The insert gave the draft its id, so saving again finds that entry. Three saves in this test
    // leave two designs.
    EXPECT_EQ(m_persister->Save(draft, "Draft")->ConfigId(), inserted->ConfigId())
        << "then rewritten";
    EXPECT_EQ(m_store->UnitConfigurations().Count(), 2u);
}
